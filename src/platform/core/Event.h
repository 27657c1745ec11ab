#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Tracked.h"

namespace platform {

/// A callback list. Handlers are called in the order added; a handler added as
/// (owner, member function) is removed by the same pair, like a delegate. Raising
/// calls a snapshot of the list, so a handler may add or remove handlers while it
/// runs. Handlers whose owner (a scene object or component) is gone are skipped.
/// A failure in a handler ends the raise, as it ends the callback that raised it.
template <class... Args>
class Event {
public:
    template <class T>
    void Add(T* owner, void (T::*method)(Args...)) {
        Handler h;
        h.owner = owner;
        h.key = KeyOf(method);
        h.call = [owner, method](Args... args) { (owner->*method)(args...); };
        if constexpr (std::is_base_of_v<Tracked, T>) {
            h.alive = static_cast<const Tracked*>(owner)->Token();
            h.watched = true;
        }
        Append(std::move(h));
    }

    /// Adds a free handler; when `owner` (may be null) is given, the handler ends with it.
    void Add(std::function<void(Args...)> call, const Tracked* owner = nullptr) {
        Handler h;
        h.owner = owner;
        h.call = std::move(call);
        if (owner) {
            h.alive = owner->Token();
            h.watched = true;
        }
        Append(std::move(h));
    }

    /// Removes the most recently added handler that matches, like a delegate's `-=`.
    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        auto key = KeyOf(method);
        auto list = Current();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->owner == owner && it->key == key) {
                list.erase(std::next(it).base());
                Replace(std::move(list));
                return;
            }
        }
    }

    void Clear() { _handlers.reset(); }

    /// Calls a snapshot of the handlers in the order added.
    void Raise(Args... args) const {
        auto snapshot = _handlers;
        if (!snapshot) return;
        for (const Handler& h : *snapshot) {
            if (h.watched) {
                auto alive = h.alive.lock();
                if (!alive || !*alive) continue;
            }
            h.call(args...);
        }
    }

    bool HasHandlers() const { return _handlers && !_handlers->empty(); }
    size_t Count() const { return _handlers ? _handlers->size() : 0; }

private:
    struct Handler {
        const void* owner = nullptr;
        std::string key;
        std::function<void(Args...)> call;
        std::weak_ptr<Tracked*> alive;
        bool watched = false;
    };

    template <class M>
    static std::string KeyOf(M method) {
        std::string key(sizeof(M), '\0');
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    std::vector<Handler> Current() const { return _handlers ? *_handlers : std::vector<Handler>{}; }
    void Append(Handler h) {
        auto list = Current();
        list.push_back(std::move(h));
        Replace(std::move(list));
    }
    void Replace(std::vector<Handler> list) {
        _handlers = std::make_shared<const std::vector<Handler>>(std::move(list));
    }

    // Copy on write: a raise keeps its snapshot alive while the list changes.
    std::shared_ptr<const std::vector<Handler>> _handlers;
};

}  // namespace platform
