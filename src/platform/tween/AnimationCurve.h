#pragma once
#include <vector>

namespace platform {

/// An authored curve: keys with tangents, evaluated as cubic Hermite segments.
/// Outside the keys it holds the first or last value.
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);
    /// A straight line from (0, 0) to (1, 1).
    static AnimationCurve Linear();

    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return _keys; }
    bool empty() const { return _keys.empty(); }

private:
    std::vector<Key> _keys;  // sorted by time
};

}  // namespace platform
