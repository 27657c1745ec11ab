#pragma once
#include <exception>

namespace platform {

/// What a throw that is not a std::exception is logged as.
inline constexpr const char* kUnknownFailure = "unknown failure";

/// Runs one of the game's callbacks (a hook, a tween's step, a sequence's turn). A throw
/// ends only that callback: `failed` gets its message and the frame goes on. Anything
/// thrown counts, not only a std::exception; `unknown` names the rest. Returns whether
/// `body` ran to its end.
template <class Body, class Failed>
bool Guarded(Body&& body, Failed&& failed, const char* unknown = kUnknownFailure) {
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        failed(e.what());
    } catch (...) {
        failed(unknown);
    }
    return false;
}

}  // namespace platform
