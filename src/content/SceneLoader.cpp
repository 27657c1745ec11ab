#include "content/SceneLoader.h"

#include <optional>
#include <string_view>

#include "content/JsonPrefab.h"
#include "content/ObjectBuilder.h"
#include "content/PlanReader.h"
#include "platform/scene/Scene.h"

namespace content {

using nlohmann::json;

SceneLoader SceneLoader::FromFile(const std::filesystem::path& file,
                                  std::shared_ptr<const ComponentRegistry> registry) {
    return SceneLoader(SceneDocument::Read(file, std::move(registry)));
}

SceneLoader SceneLoader::FromText(const std::string& text, const std::string& name,
                                  std::shared_ptr<const ComponentRegistry> registry) {
    return SceneLoader(SceneDocument::Parse(text, name, std::move(registry)));
}

void SceneLoader::Build(platform::Scene& scene) const {
    constexpr std::string_view kObjects = "/objects";
    const BuildPlan* kept = _document->PlanOf(kObjects);
    std::optional<BuildPlan> read;  // the first build's, kept once it built
    ObjectBuilder builder(_document, scene);
    scene.BeginBuild();
    try {
        if (!kept) read = PlanReader::SceneObjects(_document);
        builder.Build(kept ? *kept : *read, nullptr);
        if (!*_prefabsChecked) {
            CheckPrefabs(scene);
            *_prefabsChecked = true;
        }
        if (read) _document->KeepPlan(kObjects, std::move(*read));
    } catch (...) {
        // Nothing was woken yet, so the half-built objects go without a sound.
        builder.Discard(true);
        scene.EndBuild({});
        throw;
    }
    scene.EndBuild(builder.built());
}

void SceneLoader::LoadInto(platform::Engine& engine) const {
    engine.SetSceneBuilder(Builder());
    try {
        engine.LoadSceneNow();
    } catch (...) {
        engine.SetSceneBuilder(nullptr);
        throw;
    }
}

platform::Engine::SceneBuilder SceneLoader::Builder() const {
    SceneLoader self = *this;  // shares the document, never re-reads the file
    return [self](platform::Scene& scene) { self.Build(scene); };
}

void SceneLoader::CheckPrefabs(platform::Scene& scene) const {
    const json& root = _document->root();
    auto prefabs = root.find("prefabs");
    if (prefabs == root.end()) return;
    for (const auto& item : prefabs->items()) {
        const std::string place = JsonPrefab(_document, item.key()).place();
        if (_document->PlanOf(place)) continue;  // a copy built already
        BuildPlan plan = PlanReader::PrefabCopy(_document, item.key());
        ObjectBuilder trial(_document, scene);
        try {
            trial.Build(plan, nullptr);
        } catch (...) {
            trial.Discard(true);
            throw;
        }
        trial.Discard(true);
        _document->KeepPlan(place, std::move(plan));  // the one the first copy in play replays
    }
}

}  // namespace content
