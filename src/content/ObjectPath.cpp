/*
 * Finds the object a path names by walking it part by part from the holder, or from the scene's
 * roots after a leading slash, and on failure returns null with the reason in `why`. Names must be
 * unique among siblings, which OnlyChild checks at each step down.
 */
#include "content/ObjectPath.h"
#include "platform/scene/Scene.h"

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
    // Split by hand, as cheaply as it reads: a load resolves thousands of
    // references. A slash at the very end names nothing more.
    std::string_view rest(path);
    if (absolute) rest.remove_prefix(1);
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty()) {
            why = "an empty name in the path";
            return nullptr;
        }
        if (part == ".") continue;
        if (part == "..") {
            // Tested before moving up, so a path cannot leave the copy even if it would come back
            // in. With a null copyRoot this never matches.
            if (at && at == copyRoot) {
                why = "the path leaves the prefab copy";
                return nullptr;
            }
            if (!at) {
                why = "the path goes above the scene root";
                return nullptr;
            }
            // A root's parent is null here, meaning the level of the roots, so "/A/../B" finds the
            // root B, while one more ".." fails.
            at = at->parent();
            continue;
        }
        at = OnlyChild(scene, at, part, why);
        if (!at) return nullptr;
    }
    // Reached by "/" or "/A/..", which end at that level.
    if (!at) why = "the path names the scene root, not an object";
    return at;
}

platform::SceneObject* ObjectPath::OnlyChild(const platform::Scene& scene, SceneObject* parent,
                                             std::string_view name, std::string& why) {
    // A null parent searches the scene's roots.
    const auto& siblings = parent ? parent->children() : scene.roots();
    SceneObject* found = nullptr;
    for (const auto& child : siblings) {
        if (child->name() != name) continue;
        if (found) {
            // Two objects of one name: the reference could mean either.
            why = "more than one object named \"" + std::string(name) + "\" under " +
                  (parent ? parent->Path() : "the root");
            return nullptr;
        }
        found = child.get();
    }
    if (!found)
        why = "no object named \"" + std::string(name) + "\" under " +
              (parent ? parent->Path() : "the root");
    return found;
}

}  // namespace content
