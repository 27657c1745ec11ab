#pragma once
#include <string>

namespace platform {
class Button;
class Component;
class Scene;
}  // namespace platform

namespace content {

class ComponentRegistry;
class JsonFieldSource;

/// Binds a button's taps to operations named in the scene file:
/// `"onClick": ["GameController.SetGameModeEndless", ...]` (or one string).
/// Each name is checked against the registry when the scene loads; the component
/// it acts on is the scene's single instance of the type, looked up at each tap,
/// so the target may be built, replaced or reloaded after the button.
class ButtonBinding {
public:
    /// Adds one click handler per operation; an unknown type or operation throws LoadError.
    static void Bind(platform::Button& button, const JsonFieldSource& value,
                     const ComponentRegistry& registry);
    /// The scene's component of that exact type name: the first active one, else
    /// the first inactive one, else null.
    static platform::Component* FindInstance(const platform::Scene& scene,
                                             const std::string& typeName);

private:
    static void BindOne(platform::Button& button, const JsonFieldSource& entry,
                        const ComponentRegistry& registry);
};

}  // namespace content
