/*
 * Builds three golf sticks and their holder in code, so that tests need no scene text. Sticks::Add
 * gives each item a model template and its own settings, then lists the items in the holder. The
 * pointers kept in Sticks own nothing and are good only while the scene they were made in lives.
 */
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/collection/GolfStickDataHolder.h"
#include "game/collection/GolfStickItem.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"

namespace stickfixture {

/// A template written in code: a root named `name` with one shape child.
class CodePrefab : public platform::PrefabSource {
public:
    CodePrefab(std::string name, std::string mesh)
        : _name(std::move(name)), _mesh(std::move(mesh)) {}
    // Every call creates a new root and child under `parent`, so copies made from one template
    // share no scene objects.
    platform::SceneObject* Build(platform::Scene& scene,
                                 platform::SceneObject* parent) const override {
        platform::SceneObject* root = scene.CreateObject(_name, parent);
        platform::SceneObject* part = scene.CreateObject("Part", root);
        part->AddComponent<platform::MeshRenderer>()->mesh = _mesh;
        return root;
    }
    const std::string& name() const override { return _name; }

private:
    std::string _name;
    std::string _mesh;
};

/// The three sticks on data objects under "/Sticks", and the holder that knows them.
struct Sticks {
    game::GolfStickDataHolder* holder = nullptr;
    std::array<game::GolfStickItem*, 3> items{};

    /// Points counts 12, 18 and 26, each model placed a little differently.
    void Add(platform::Scene& scene) {
        const std::array<const char*, 3> names{"StickSimple", "StickMedium", "StickUltra"};
        const std::array<const char*, 3> meshes{"cylinder", "box", "cone"};
        const std::array<int, 3> counts{12, 18, 26};
        platform::SceneObject* root = scene.CreateObject("Sticks");
        for (size_t i = 0; i < 3; ++i) {
            auto* item = scene.CreateObject(names[i], root)->AddComponent<game::GolfStickItem>();
            item->stick = platform::Prefab(std::make_shared<CodePrefab>(names[i], meshes[i]));
            item->stickSettings.trajectoryPointsCount = counts[i];
            // The x offsets come out as 0.1, 0.2 and 0.3, so a test can tell which stick's
            // settings were applied.
            item->stickSettings.stickPosition =
                glm::vec3(0.1f * static_cast<float>(i + 1), -0.5f, 0.0f);
            items[i] = item;
        }
        holder = root->AddComponent<game::GolfStickDataHolder>();
        // The order is part of the contract: a stick's id is its place here, with Simple 0, Medium
        // 1 and Ultra 2.
        holder->sticks = {items[0], items[1], items[2]};
    }
};

}  // namespace stickfixture
