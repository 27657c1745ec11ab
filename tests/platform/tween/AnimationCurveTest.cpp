#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"
#include "platform/tween/AnimationCurve.h"

namespace animation_curve_test {
namespace {

using platform::AnimationCurve;
using Key = AnimationCurve::Key;

/// A field source over a JSON value; failures throw what was expected.
class JsonSource : public platform::FieldSource {
public:
    explicit JsonSource(nlohmann::json v) : _v(std::move(v)) {}
    bool IsNull() const override { return _v.is_null(); }
    bool IsArray() const override { return _v.is_array(); }
    bool IsObject() const override { return _v.is_object(); }
    int AsInt() const override { return Need(_v.is_number_integer(), "an integer").get<int>(); }
    float AsFloat() const override { return Need(_v.is_number(), "a number").get<float>(); }
    bool AsBool() const override { return Need(_v.is_boolean(), "true or false").get<bool>(); }
    std::string AsString() const override {
        return Need(_v.is_string(), "a string").get<std::string>();
    }
    size_t Size() const override { return _v.size(); }
    std::unique_ptr<FieldSource> At(size_t i) const override {
        return std::make_unique<JsonSource>(_v.at(i));
    }
    std::vector<std::string> Keys() const override { return {}; }
    std::unique_ptr<FieldSource> Member(const std::string& k) const override {
        return std::make_unique<JsonSource>(_v.at(k));
    }
    platform::SceneObject* AsObject() const override {
        throw std::runtime_error("no objects here");
    }
    platform::Prefab AsPrefab() const override { throw std::runtime_error("no prefabs here"); }
    [[noreturn]] void Fail(const std::string& expected) const override {
        throw std::runtime_error("expected " + expected);
    }

private:
    const nlohmann::json& Need(bool ok, const char* what) const {
        if (!ok) Fail(what);
        return _v;
    }
    nlohmann::json _v;
};

AnimationCurve Read(const char* text) {
    return platform::FieldReader<AnimationCurve>::Read(JsonSource(nlohmann::json::parse(text)));
}

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsOutside) {
    const AnimationCurve flatEnds({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // v = 2t written with its slope as tangents over a span of 2: a Hermite
    // segment reproduces the straight line only if tangents scale with the span.
    const AnimationCurve line({{0.0f, 0.0f, 2.0f, 2.0f}, {2.0f, 4.0f, 2.0f, 2.0f}});
    // The left key's out-tangent and the right key's in-tangent shape a segment;
    // the others belong to the neighbouring segments.
    const AnimationCurve sides({{0.0f, 0.0f, 99.0f, 0.0f}, {1.0f, 0.0f, 3.0f, -99.0f}});
    const AnimationCurve unsorted({{1.0f, 5.0f}, {0.0f, 1.0f}, {0.5f, 3.0f}});
    struct Case {
        const char* name;
        const AnimationCurve& curve;
        float time;
        float expected;
    };
    const Case cases[] = {
        {"flat ends, before", flatEnds, -1.0f, 0.0f},
        {"flat ends, middle", flatEnds, 0.5f, 0.5f},
        {"flat ends, smoothstep", flatEnds, 0.25f, 0.15625f},
        {"flat ends, after", flatEnds, 3.0f, 1.0f},
        {"line, inside", line, 0.5f, 1.0f},
        {"line, late", line, 1.7f, 3.4f},
        {"sides, middle", sides, 0.5f, -0.375f},  // h11(0.5) * 3
        {"unsorted, on a key", unsorted, 0.5f, 3.0f},
        {"unsorted, first segment", unsorted, 0.25f, 2.0f},
        {"unsorted, last", unsorted, 1.0f, 5.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurve, EmptyAndSingleKeyAndLinear) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    EXPECT_EQ(AnimationCurve({{2.0f, 7.0f, 1.0f, 1.0f}}).Evaluate(0.0f), 7.0f);
    EXPECT_EQ(AnimationCurve({{2.0f, 7.0f, 1.0f, 1.0f}}).Evaluate(9.0f), 7.0f);
    for (float t : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f})
        EXPECT_NEAR(AnimationCurve::Linear().Evaluate(t), t, 1e-6f);
}

TEST(AnimationCurve, KeysAtTheSameTimeMakeAStep) {
    const AnimationCurve step({{0.0f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}});
    EXPECT_EQ(step.Evaluate(0.49f), 0.0f);
    EXPECT_EQ(step.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(step.Evaluate(0.75f), 1.0f);
}

TEST(AnimationCurve, ReadsKeysWithOrWithoutTangents) {
    AnimationCurve c = Read("[[0, 0, 0, 2], [1, 1], [0.5, 0.25, 1, 1]]");
    ASSERT_EQ(c.keys().size(), 3u);
    EXPECT_EQ(c.keys()[0].outTangent, 2.0f);
    EXPECT_EQ(c.keys()[1].time, 0.5f) << "sorted by time";
    EXPECT_EQ(c.keys()[1].inTangent, 1.0f);
    EXPECT_EQ(c.keys()[2].inTangent, 0.0f);
    EXPECT_EQ(c.keys()[2].outTangent, 0.0f);
    EXPECT_TRUE(Read("[]").empty());
}

TEST(AnimationCurve, RejectsBadShapesSayingWhatWasExpected) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"keys": []})", "array of keys"},
        {"3", "array of keys"},
        {"[[0, 1, 2]]", "[time, value, inTangent, outTangent] or [time, value]"},
        {"[[0]]", "[time, value]"},
        {"[5]", "[time, value]"},
        {R"([[0, "one"]])", "a number"},
    };
    for (const auto& c : cases) {
        try {
            Read(c.text);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << c.text << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace animation_curve_test
