#include <string_view>

#include "content/LoadError.h"
#include "content/SceneLoader.h"
#include "entries/FuzzEntries.h"
#include "entries/ScratchFolder.h"
#include "platform/runtime/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform/scene/Scene.h"

namespace fuzz {

namespace {
constexpr int kFrames = 5;
}  // namespace

void FeedSceneLoader(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto& folder = ScratchFolder::Fresh("scene");
    auto pieces = SplitPieces(input, 4);
    WriteParts(folder, pieces);

    platform::Log log;
    log.SetEchoLevel(static_cast<int>(platform::LogLevel::Error) + 1);
    platform::MemorySettingsStore store;
    platform::Engine engine(store, log);
    try {
        content::SceneLoader::FromText(pieces[0], (folder / "scene.json").string())
            .LoadInto(engine);
        // A scene that loads is played a little: a count it gives can make the
        // game allocate or loop at start (the fuzzer's memory limit finds that).
        for (int i = 0; i < kFrames; ++i) engine.Frame(1.0f / 60.0f);
    } catch (const content::LoadError& e) {
        // A scene that does not load says where and why, and leaves nothing behind.
        if (std::string_view(e.what()).empty()) throw Finding("a load error without a message");
        if (engine.HasScene() && !engine.scene().roots().empty())
            throw Finding("a scene that failed to load left objects behind");
    }
}

}  // namespace fuzz
