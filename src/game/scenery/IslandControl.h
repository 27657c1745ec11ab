#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"

namespace game {

/// An island of the scenery. It keeps the course clear: every two to three
/// seconds it looks for platforms within its reach and, on finding one, spins
/// up and away and is removed. After a forward jump it grows in again.
class IslandControl : public platform::Component {
public:
    SKYPUTT_COMPONENT(IslandControl)

    /// Radius of the platform test around the island.
    float _radius = 4.0f;

    /// Starts the repeated platform test and hears its object's forward jumps.
    void Start() override;
    /// The island's size; the test reaches 1.6 times its largest side.
    void SetScale(const glm::vec3& scale);
    /// Removes the island when a platform lies within its reach.
    void CheckPlatform();
    /// The removal: a fast spin, a rise and a shrink; the object goes 2 s later.
    void CoolDestroy();
    /// After a forward jump: from nothing back to its size over 1 s.
    void OnJumpForward();

    static void Describe(platform::TypeBuilder<IslandControl>& t);

private:
    platform::Sequence CheckRepeatedly(float every);
};

}  // namespace game
