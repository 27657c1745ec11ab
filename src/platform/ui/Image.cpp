#include "platform/ui/Image.h"

#include "platform/scene/TypeInfo.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Image::Describe(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("fillMethod", &Image::fillMethod)
        .Custom("fillAmount", [](Image& i, const FieldSource& s) { i.SetFillAmount(s.AsFloat()); });
}

void Image::SetFillAmount(float value) {
    // A bar fed a ratio over zero (0 / 0) shows empty rather than keeping a NaN.
    _fill = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace platform
