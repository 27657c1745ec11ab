#pragma once
#include <string>

#include "platform/scene/Scene.h"
#include "platform/ui/UiComponents.h"
#include "support/GameTestContext.h"

namespace shopscene {

/// A tap at the middle of the named object's button, through the canvas, then a frame.
inline void Tap(support::GameTestContext& ctx, const std::string& path) {
    platform::SceneObject* object = ctx.scene().Find(path);
    ASSERT_NE(object, nullptr) << path;
    ctx.TapMiddle(*ctx.scene().FindObjectOfType<platform::Canvas>(), *object);
}

/// The named object's button.
inline platform::Button& ButtonAt(support::GameTestContext& ctx, const std::string& path) {
    return *ctx.scene().Find(path)->GetComponent<platform::Button>();
}

}  // namespace shopscene
