#pragma once
#include "platform/scene/Component.h"

namespace game {

/// A cloud drifting across the view from side to side, each crossing at a new
/// pace (bigger clouds slower), rolling slowly; after a forward jump it grows
/// in at its new place with a new size.
class CloudMove : public platform::Component {
public:
    SKYPUTT_COMPONENT(CloudMove)

    /// Half the width of the sideways path: the view's edge at the cloud's
    /// starting depth, plus 15.
    float edge = 0.0f;

    void Start() override;
    /// Clouds and props end every tween of the scene when they go.
    void OnDestroy() override;
    /// One more crossing from the left edge to the right one.
    void MoveCloud();
    /// Places the cloud sideways, keeping its height and depth.
    void MoveX(float x);
    /// After a forward jump: a new size of 3 to 5 across, grown in over 6 s.
    void OnJumpForward();

    static void Describe(platform::TypeBuilder<CloudMove>& t);

private:
    /// 5 to 10 s for each unit of the cloud's summed scale, drawn anew each time.
    float RandomTime();
    void Cross(float from);
};

}  // namespace game
