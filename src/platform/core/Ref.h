#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Tracked.h"

namespace platform {

/// Thrown when game code reaches through a reference to nothing; the runtime
/// catches it like any other failure of a callback.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A non-owning handle to a scene object or component. It reads as null once its
/// target has been destroyed; reaching through a null handle throws MissingReference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT: implicit like a pointer
        if (target) {
            _token = target->Token();
            _target = target;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    /// The target, or null when there is none or it is gone.
    T* get() const {
        auto alive = _token.lock();
        return (alive && *alive) ? _target : nullptr;
    }
    T* operator->() const { return &operator*(); }
    T& operator*() const {
        T* target = get();
        if (!target) throw MissingReference("reference to a missing or destroyed object");
        return *target;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    std::weak_ptr<Tracked*> _token;
    T* _target = nullptr;
};

}  // namespace platform
