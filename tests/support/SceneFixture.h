#pragma once
#include <memory>
#include <string>

#include "content/ComponentRegistry.h"
#include "support/GameTestContext.h"

namespace support {

/// Builds the context's scene from scene-file text through the real loader (with
/// the game's registry, or one a test extends with its own types). Load errors
/// propagate as content::LoadError; reloads rebuild from the same text.
void LoadSceneJson(GameTestContext& context, const std::string& json,
                   std::shared_ptr<const content::ComponentRegistry> registry =
                       content::ComponentRegistry::Game());

}  // namespace support
