/*
 * Checks that floats, rotations and whole JSON trees are written so that a reader gets the same
 * content back. ValueWriter is held to the exact digits of single numbers and to the turn its
 * angles describe, JsonText to the line layout of a finished tree. The tests share no state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "content/JsonText.h"
#include "content/ValueWriter.h"

namespace value_writer_test {
namespace {

using content::JsonText;
using content::ValueWriter;
using nlohmann::ordered_json;

TEST(ValueWriter, NumbersTakeTheFewestDigitsThatReadBackAsTheSameFloat) {
    struct Case {
        float value;
        std::string text;
    };
    // Small whole values lose their fraction and minus zero its sign. 2.5f - 0.57f lands beside
    // the float nearest 1.93, so that shorter text would read back as another number and 1.9300001
    // is needed.
    const Case cases[] = {
        {6.0f, "6"},
        {-0.0f, "0"},
        {-8.0f, "-8"},
        {2.4f, "2.4"},
        {2.5f - 0.15f, "2.35"},
        {0.1f, "0.1"},
        {2.5f - 0.57f, "1.9300001"},
        {8.740987f, "8.740987"},
        {1e8f, "100000000.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ordered_json written = ValueWriter::Number(c.value);
        EXPECT_EQ(written.dump(), c.text);
        EXPECT_EQ(ordered_json::parse(written.dump()).get<float>(), c.value) << "reads back";
    }
    // JSON has no number for these and the library would dump them as null, so the writer must
    // refuse them.
    EXPECT_THROW(ValueWriter::Number(std::numeric_limits<float>::quiet_NaN()), std::domain_error);
    EXPECT_THROW(ValueWriter::Number(std::numeric_limits<float>::infinity()), std::domain_error);
}

TEST(ValueWriter, RotationsAreTheEulerAnglesTheFileIsReadWith) {
    const glm::vec3 cases[] = {{0, 0, 0}, {0, 45, 0}, {30, -60, 10}, {180, 0, 0}, {-90.5f, 20, 5}};
    for (const glm::vec3& degrees : cases) {
        SCOPED_TRACE(testing::Message() << degrees.x << " " << degrees.y << " " << degrees.z);
        glm::quat turn(glm::radians(degrees));
        ordered_json written = ValueWriter::Rotation(turn);
        glm::vec3 back(written[0].get<float>(), written[1].get<float>(), written[2].get<float>());
        // 180, 0, 0 and 0, 180, 180 are one turn, so angles can't be compared directly. A
        // quaternion and its negative are one turn too, hence the absolute dot product.
        glm::quat again(glm::radians(back));
        // The same turn, whichever of its Euler forms comes out.
        EXPECT_NEAR(std::abs(glm::dot(turn, again)), 1.0f, 1e-6f);
    }
    EXPECT_EQ(ValueWriter::Rotation(glm::quat(1, 0, 0, 0)).dump(), "[0,0,0]");
}

TEST(JsonText, KeepsWhatFitsOnALineAndOpensTheRest) {
    ordered_json value =
        ordered_json::parse(R"({"name": "Level01", "position": [1, 2.5, 3],
        "children": [], "list": [)" +
                            std::string(R"("a long enough entry", )") +
                            R"("another long enough entry", "and a third long enough entry",
        "and yet one more long enough entry", "so that the line is too wide"]})");
    std::string text = JsonText::Format(value);
    EXPECT_EQ(text, R"({
  "name": "Level01",
  "position": [1, 2.5, 3],
  "children": [],
  "list": [
    "a long enough entry",
    "another long enough entry",
    "and a third long enough entry",
    "and yet one more long enough entry",
    "so that the line is too wide"
  ]
}
)");
    EXPECT_EQ(ordered_json::parse(text), value) << "the same content, keys in their order";
    // The escaped letter comes out as itself, while the quote must stay escaped.
    EXPECT_EQ(JsonText::Format(ordered_json::parse(R"({"a": {"b": [1, {"c": "\u00e9/\""}]}})")),
              "{\"a\": {\"b\": [1, {\"c\": \"\u00e9/\\\"\"}]}}\n");
}

}  // namespace
}  // namespace value_writer_test
