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
    /// The object at `path`, or null with `why` saying what went wrong.
    static platform::SceneObject* Resolve(const platform::Scene& scene,
                                          platform::SceneObject* holder,
                                          const platform::SceneObject* copyRoot,
                                          const std::string& path, std::string& why);

private:
    /// The one child of that name; null (and `why`) for none or more than one.
    static platform::SceneObject* OnlyChild(const platform::Scene& scene,
                                            platform::SceneObject* parent, std::string_view name,
                                            std::string& why);
};

}  // namespace content
