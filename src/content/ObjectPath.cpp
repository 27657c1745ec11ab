#include "content/ObjectPath.h"
#include "platform/scene/Scene.h"

namespace content {

namespace {

/// The live scene as a tree for the walk: null stands for the level of the roots.
struct LiveTree {
    using Node = platform::SceneObject*;
    static constexpr Node kRoots = nullptr;

    const platform::Scene& scene;

    Node Parent(Node node) const { return node->parent(); }
    template <class Visit>
    void ForEachChild(Node parent, Visit&& visit) const {
        for (const auto& child : parent ? parent->children() : scene.roots())
            visit(child.get(), std::string_view(child->name()));
    }
    std::string Path(Node node) const { return node->Path(); }
};

}  // namespace

platform::SceneObject* ObjectPath::Resolve(const platform::Scene& scene,
                                           platform::SceneObject* holder,
                                           const platform::SceneObject* copyRoot,
                                           const std::string& path, std::string& why) {
    return Walk(LiveTree{scene}, holder, copyRoot, path, why);
}

}  // namespace content
