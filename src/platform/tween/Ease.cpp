#include "platform/tween/Ease.h"
namespace platform {
float Evaluate(Ease, float t) { return t; }
bool ParseEase(const std::string&, Ease&) { return false; }
}  // namespace platform
