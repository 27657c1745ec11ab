#pragma once
#include "platform/scene/Component.h"

namespace game {

/// Starts the advertising SDK when the scene is created; every scene load asks
/// again and the SDK deals with repeated requests.
class AdInit : public platform::Component {
public:
    SKYPUTT_COMPONENT(AdInit)

    void Awake() override;

    static void Describe(platform::TypeBuilder<AdInit>& t);
};

}  // namespace game
