#pragma once

namespace platform {

/// What the scene and its components may ask of the runtime that hosts them,
/// which sits above the scene: the scene only passes it on, never calls it.
class SceneHost {
public:
    /// Asks for the active scene to be loaded again; the current scene keeps
    /// running until the end of this frame.
    virtual void LoadScene() = 0;

protected:
    ~SceneHost() = default;
};

}  // namespace platform
