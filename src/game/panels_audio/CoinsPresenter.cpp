#include "game/panels_audio/CoinsPresenter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "game/scoring/MoneyKeeper.h"
#include "platform/core/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Tweens.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

/// The label's number; 0 when the text is not a whole 32-bit number.
int32_t Shown(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) return 0;
    return value;
}

/// The nearest whole number, without group separators.
std::string Format(double value) {
    return std::to_string(static_cast<int64_t>(std::llround(value)));
}

}  // namespace

void CoinsPresenter::Describe(platform::TypeBuilder<CoinsPresenter>& t) {
    t.Field("text", &CoinsPresenter::text);
}

void CoinsPresenter::Start() {
    money = FindObjectOfType<MoneyKeeper>();
    Count();
    money->MoneyChange.Add(this, &CoinsPresenter::Count);
}

void CoinsPresenter::OnDestroy() {
    if (money) money->MoneyChange.Remove(this, &CoinsPresenter::Count);
}

void CoinsPresenter::Count() {
    // A count still running goes on; the newer one starts from what is shown now
    // and, being later, has the last word each frame.
    const double from = Shown(text->text);
    const double to = money->Money();
    platform::Ref<platform::Text> label = text;
    tweens()
        .Run(&object(), kCountSeconds, nullptr,
             [label, from, to](float t) {
                 if (label) label->text = Format(from + (to - from) * static_cast<double>(t));
             })
        .SetEase(platform::Ease::InCubic);
}

}  // namespace game
