#pragma once
#include <string>
#include <string_view>

#include "platform/scene/Scene.h"

namespace content {

/// Resolves a reference written as a path in a scene file:
///   "/Root/Child"           absolute, from the scene's roots;
///   "."                     the object holding the component;
///   "Child/Grandchild", "../Sibling"
///                           relative to the object holding the component.
/// Without a holder only absolute paths resolve.
/// Inside a prefab copy relative paths may not leave the copy (`copyRoot`), so a
/// template's references always land inside the new copy.
class ObjectPath {
public:
    /// The object at `path` in the live scene, or null with `why` saying what went wrong.
    static platform::SceneObject* Resolve(const platform::Scene& scene,
                                          platform::SceneObject* holder,
                                          const platform::SceneObject* copyRoot,
                                          const std::string& path, std::string& why);

    /// The same walk over any tree of named objects, so the live scene and a plan
    /// still being read (a prefab instance's "set" paths) follow one grammar.
    /// `Tree` gives `Node` (a handle; `Tree::kRoots` stands for the level of the
    /// roots), `Parent(node)`, `ForEachChild(node, visit(child, name))` and
    /// `Path(node)` for messages; `copyRoot` compares with a node.
    template <class Tree, class Root>
    static typename Tree::Node Walk(const Tree& tree, typename Tree::Node holder, Root copyRoot,
                                    std::string_view path, std::string& why);

private:
    /// The one child of that name; kRoots (and `why`) for none or more than one.
    template <class Tree>
    static typename Tree::Node OnlyChild(const Tree& tree, typename Tree::Node parent,
                                         std::string_view name, std::string& why);
};

template <class Tree, class Root>
typename Tree::Node ObjectPath::Walk(const Tree& tree, typename Tree::Node holder, Root copyRoot,
                                     std::string_view path, std::string& why) {
    constexpr typename Tree::Node kRoots = Tree::kRoots;
    if (path.empty()) {
        why = "an empty path";
        return kRoots;
    }
    const bool absolute = path[0] == '/';
    if (!absolute && holder == kRoots) {
        why = "a relative path with no object to start from";
        return kRoots;
    }
    typename Tree::Node at = absolute ? kRoots : holder;
    // Split by hand, as cheaply as it reads: a load resolves thousands of
    // references. A slash at the very end names nothing more.
    std::string_view rest = path;
    if (absolute) rest.remove_prefix(1);
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty()) {
            why = "an empty name in the path";
            return kRoots;
        }
        if (part == ".") continue;
        if (part == "..") {
            if (at != kRoots && at == copyRoot) {
                why = "the path leaves the prefab copy";
                return kRoots;
            }
            if (at == kRoots) {
                why = "the path goes above the scene root";
                return kRoots;
            }
            at = tree.Parent(at);
            continue;
        }
        at = OnlyChild(tree, at, part, why);
        if (at == kRoots) return kRoots;
    }
    if (at == kRoots) why = "the path names the scene root, not an object";
    return at;
}

template <class Tree>
typename Tree::Node ObjectPath::OnlyChild(const Tree& tree, typename Tree::Node parent,
                                          std::string_view name, std::string& why) {
    constexpr typename Tree::Node kRoots = Tree::kRoots;
    typename Tree::Node found = kRoots;
    bool twice = false;
    tree.ForEachChild(parent, [&](typename Tree::Node child, std::string_view childName) {
        if (childName != name) return;
        twice = twice || found != kRoots;
        found = child;
    });
    if (!twice && found != kRoots) return found;
    // Two objects of one name: the reference could mean either.
    why = (twice ? "more than one object named \"" : "no object named \"") + std::string(name) +
          "\" under " + (parent == kRoots ? std::string("the root") : tree.Path(parent));
    return kRoots;
}

}  // namespace content
