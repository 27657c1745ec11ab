/*
 * Turns a two-element scene array into a height pair, with an infinite lowest value standing for
 * the text form.
 */
#include "game/scenery/HeightRange.h"

#include <limits>

#include "platform/scene/TypeInfo.h"

namespace game {

glm::vec2 ReadHeightRange(const platform::FieldSource& source) {
    if (!source.IsArray() || source.Size() != 2)
        source.Fail("an array of 2: the lowest (a number or \"-inf\") and the highest height");
    const auto lowest = source.At(0);
    float low = 0.0f;
    if (lowest->IsNull() || lowest->IsArray() || lowest->IsObject())
        lowest->Fail("a number or \"-inf\"");
    try {
        low = lowest->AsFloat();
    } catch (...) {
        // Reached when the value does not read as a number; the one text accepted is "-inf", and
        // other values are reported as errors.
        if (lowest->AsString() != "-inf") lowest->Fail("a number or \"-inf\"");
        low = -std::numeric_limits<float>::infinity();
    }
    return {low, source.At(1)->AsFloat()};
}

}  // namespace game
