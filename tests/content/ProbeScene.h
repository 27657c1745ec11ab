#pragma once
#include <string>

#include "content/LoadError.h"
#include "content/LoaderProbe.h"
#include "platform/scene/SceneObject.h"
#include "support/GameTestContext.h"
#include "support/SceneFixture.h"

namespace probe {

/// A headless game whose scene comes from JSON text, with the probe registered.
struct Loaded {
    support::GameTestContext game;
    explicit Loaded(const std::string& json) { support::LoadSceneJson(game, json, Registry()); }
    platform::SceneObject* Find(const std::string& path) { return game.scene().Find(path); }
    LoaderProbe* Probe(const std::string& path) {
        platform::SceneObject* o = Find(path);
        return o ? o->GetComponent<LoaderProbe>() : nullptr;
    }
};

/// The message of the load error `json` gives, or "" when it loads.
inline std::string LoadErrorOf(const std::string& json) {
    support::GameTestContext game;
    try {
        support::LoadSceneJson(game, json, Registry());
    } catch (const content::LoadError& e) {
        return e.what();
    }
    return "";
}

}  // namespace probe
