#pragma once
#include <memory>

namespace platform {

/// Base of everything a weak handle can point at (scene objects, components).
/// The token is cleared when the object is destroyed, so handles read as null
/// instead of dangling.
class Tracked {
public:
    Tracked() : _token(std::make_shared<Tracked*>(this)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *_token = nullptr; }

    /// A weak view of this object's liveness, for handles and callback lists.
    std::weak_ptr<Tracked*> Token() const { return _token; }

private:
    std::shared_ptr<Tracked*> _token;
};

}  // namespace platform
