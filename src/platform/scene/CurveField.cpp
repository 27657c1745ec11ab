/*
 * Reads an animation curve from scene field data, given as an array of keys that are themselves
 * arrays of two or four numbers.
 */
#include <utility>
#include <vector>

#include "platform/scene/TypeInfo.h"
#include "platform/tween/AnimationCurve.h"

namespace platform {

AnimationCurve FieldReader<AnimationCurve>::Read(const FieldSource& s) {
    if (!s.IsArray()) s.Fail("an array of keys [time, value, inTangent, outTangent]");
    std::vector<AnimationCurve::Key> keys;
    keys.reserve(s.Size());
    for (size_t i = 0; i < s.Size(); ++i) {
        auto k = s.At(i);
        if (!k->IsArray() || (k->Size() != 2 && k->Size() != 4))
            k->Fail("a key [time, value, inTangent, outTangent] or [time, value]");
        AnimationCurve::Key key;
        key.time = k->At(0)->AsFloat();
        key.value = k->At(1)->AsFloat();
        // A short key such as [0, 1] sets time 0 and value 1 and leaves both tangents as Key
        // initializes them.
        if (k->Size() == 4) {
            key.inTangent = k->At(2)->AsFloat();
            key.outTangent = k->At(3)->AsFloat();
        }
        keys.push_back(key);
    }
    return AnimationCurve(std::move(keys));
}

}  // namespace platform
