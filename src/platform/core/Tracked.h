#pragma once
#include <memory>

namespace platform {

/// Base of everything a weak handle can point at (scene objects, components).
/// The token is cleared when the object is destroyed, so handles read as null
/// instead of dangling. It is made at the first handle asked for: most of the
/// thousands of objects a scene builds never get one.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() {
        if (_token) *_token = nullptr;
    }

    /// A weak view of this object's liveness, for handles and callback lists.
    std::weak_ptr<Tracked*> Token() const {
        if (!_token) _token = std::make_shared<Tracked*>(const_cast<Tracked*>(this));
        return _token;
    }

private:
    mutable std::shared_ptr<Tracked*> _token;
};

}  // namespace platform
