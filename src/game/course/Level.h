#pragma once
#include <memory>
#include <string>

#include "game/course/IModeVariations.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"

namespace game {

/// One story level: its platforms are child objects in the order the ball must
/// reach them, the last being the finish platform with a flag of its own
/// colour. It also carries the designer's layout commands, which are not part
/// of play; the stored levels are their result.
class Level : public platform::Component {
public:
    SKYPUTT_COMPONENT(Level)

    /// Builds the course: `firstPlatform`, then every active Platform of the
    /// level in hierarchy order.
    void Init(Platform* firstPlatform);
    /// The course; shared with the queue, which shortens it as the ball moves on.
    const std::shared_ptr<PlatformList>& Platforms() const { return _platforms; }
    /// The last platform of the course.
    Platform* FinishPlatform() const;

    /// "Make Platform": lays the level out to `platformCount` children by the
    /// random rule (removing surplus ones), then names the last platform
    /// "FinishPlatform" and gives its flag the material `mat`.
    void Spawn();
    /// "DeleteAll": removes every child of the level at once.
    void DestroyAll();

    /// Authoring: taken off each axis of the scale of every new platform.
    float scaleModify = 0.0f;
    /// Authoring: added to the forward gap of every new platform.
    int rangeModify = 0;
    /// Authoring: the number of children the level should have.
    int platformCount = 0;
    /// What a scene may ask the layout for.
    static constexpr platform::IntRange kPlatformCountRange{0, 1000};
    /// Authoring: the platform template the layout clones.
    platform::Prefab platformTemplate;
    /// Authoring: the finish flag's material.
    platform::Material mat;

    /// The name the layout gives the level's last platform.
    static constexpr const char* kFinishName = "FinishPlatform";

    static void Describe(platform::TypeBuilder<Level>& t);

private:
    void WarnMissingAuthoringValues();
    Platform* LastActivePlatform() const;
    void AddLayoutPlatform(glm::vec3& reference);
    void MarkFinish();

    std::shared_ptr<PlatformList> _platforms = std::make_shared<PlatformList>();
};

}  // namespace game
