/*
 * Turns a parsed scene document into live objects, either by creating them from JSON and recording
 * a plan, or by replaying the plan kept in the document. Build brackets the work between
 * BeginBuild and EndBuild: settings first, then objects, then their fields, then a trial of the
 * prefabs. Loader copies and engine builders share one document, so a plan kept through one serves
 * the others.
 */
#include "content/SceneLoader.h"

#include <string_view>

#include "content/JsonFieldSource.h"
#include "content/JsonPrefab.h"
#include "content/ObjectBuilder.h"
#include "platform/scene/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"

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
    const json& root = _document->root();
    const BuildPlan* plan = _document->PlanOf(kObjects);
    ObjectBuilder builder(_document, scene, false);
    scene.BeginBuild();
    try {
        ApplySettings(scene);
        if (plan) {
            builder.Replay(*plan, nullptr);
        } else if (auto objects = root.find("objects"); objects != root.end()) {
            builder.Record();
            for (size_t i = 0; i < objects->size(); ++i)
                builder.Create((*objects)[i], "/objects/" + std::to_string(i), nullptr);
        }
        // Runs after the whole hierarchy is created or replayed, so a reference path can name an
        // object that stands later in the file.
        builder.SetFields();
        if (!*_prefabsChecked) {
            CheckPrefabs(scene);
            *_prefabsChecked = true;
        }
        // Reached only when fields and prefabs passed; after a throw no scene plan is kept, and
        // the next build creates from JSON again.
        if (!plan) _document->KeepPlan(kObjects, builder.TakePlan());
    } catch (...) {
        // Nothing was woken yet, so the half-built objects go without a sound.
        builder.Discard(true);
        // Closes the build opened above with an empty list, so a failed build hands over no
        // objects.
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

void SceneLoader::ApplySettings(platform::Scene& scene) const {
    const json& root = _document->root();
    auto settings = root.find("settings");
    if (settings == root.end()) return;
    // Every key is checked before any is applied: {"gravity": [0, -5, 0], "wind": 1} throws at
    // "/settings/wind" with gravity untouched.
    for (const auto& item : settings->items()) {
        std::string place = SceneDocument::Append("/settings", item.key());
        if (item.key() != "gravity")
            _document->Fail(place, "unknown setting (expected \"gravity\")");
    }
    if (auto gravity = settings->find("gravity"); gravity != settings->end()) {
        BuildContext context{_document, &scene, nullptr};
        JsonFieldSource source(context, nullptr, *gravity, "/settings/gravity");
        scene.physics().SetGravity(platform::FieldReader<glm::vec3>::Read(source));
    }
}

void SceneLoader::CheckPrefabs(platform::Scene& scene) const {
    const json& root = _document->root();
    auto prefabs = root.find("prefabs");
    if (prefabs == root.end()) return;
    for (const auto& item : prefabs->items()) {
        const std::string place = JsonPrefab(_document, item.key()).place();
        ObjectBuilder trial(_document, scene, true);
        try {
            trial.Record();  // the plan the first copy in play will make
            trial.Create(item.value(), place, nullptr);
            trial.SetFields();
            // If a later prefab throws, this plan stays but the checked flag remains false; the
            // next build tries every prefab again, and KeepPlan ignores the repeat.
            _document->KeepPlan(place, trial.TakePlan());
        } catch (...) {
            trial.Discard(true);
            throw;
        }
        // A passing trial is discarded too: only its plan is wanted.
        trial.Discard(true);
    }
}

}  // namespace content
