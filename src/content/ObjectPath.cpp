#include "content/ObjectPath.h"

#include <sstream>

namespace content {

using platform::SceneObject;

platform::SceneObject* ObjectPath::Resolve(const platform::Scene& scene, SceneObject* holder,
                                           const SceneObject* copyRoot, const std::string& path,
                                           std::string& why) {
    if (path.empty()) {
        why = "an empty path";
        return nullptr;
    }
    bool absolute = path[0] == '/';
    if (!absolute && !holder) {
        why = "a relative path with no object to start from";
        return nullptr;
    }
    SceneObject* at = absolute ? nullptr : holder;  // null: the level of the roots
    std::stringstream parts(absolute ? path.substr(1) : path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.empty()) {
            why = "an empty name in the path";
            return nullptr;
        }
        if (part == ".") continue;
        if (part == "..") {
            if (at && at == copyRoot) {
                why = "the path leaves the prefab copy";
                return nullptr;
            }
            if (!at) {
                why = "the path goes above the scene root";
                return nullptr;
            }
            at = at->parent();
            continue;
        }
        at = OnlyChild(scene, at, part, why);
        if (!at) return nullptr;
    }
    if (!at) why = "the path names the scene root, not an object";
    return at;
}

platform::SceneObject* ObjectPath::OnlyChild(const platform::Scene& scene, SceneObject* parent,
                                             const std::string& name, std::string& why) {
    const auto& siblings = parent ? parent->children() : scene.roots();
    SceneObject* found = nullptr;
    for (const auto& child : siblings) {
        if (child->name() != name) continue;
        if (found) {
            // Two objects of one name: the reference could mean either.
            why = "more than one object named \"" + name + "\" under " +
                  (parent ? parent->Path() : "the root");
            return nullptr;
        }
        found = child.get();
    }
    if (!found)
        why = "no object named \"" + name + "\" under " + (parent ? parent->Path() : "the root");
    return found;
}

}  // namespace content
