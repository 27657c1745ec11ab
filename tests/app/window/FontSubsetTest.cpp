#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/DataFolder.h"
#include "app/window/FontAtlas.h"
#include "app/window/GlyphWarmup.h"
#include "content/SceneLoader.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "support/GameTestContext.h"

namespace font_subset_test {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// The fonts the window draws with are cut at build time to the letters the game
// can show; a text that gains a letter they lack would be drawn as '?'.
class FontSubsetTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(atlas.Load(app::DataFolder::FontFile(app::FontWeight::Bold).string(),
                               app::DataFolder::FontFile(app::FontWeight::Regular).string(), error))
            << error;
        content::SceneLoader::FromFile(SKYPUTT_ASSETS_DIR "/scene.json").LoadInto(game.engine());
    }

    support::GameTestContext game;
    app::FontAtlas atlas{game.log()};
};

TEST_F(FontSubsetTest, EveryTextOfTheSceneHasItsLettersInItsFace) {
    app::GlyphWarmup texts = app::GlyphWarmup::Of(game.scene());
    EXPECT_GT(texts.texts(), 20u) << "the scene's texts were not found";
    EXPECT_EQ(Joined(texts.MissingIn(atlas)), "");
}

TEST_F(FontSubsetTest, NumbersAsTheGameWritesThemAndAllOfLatin1AreKept) {
    app::GlyphWarmup written;
    // Counters and scores are integers; the multiplier is "%.7g" and an "x".
    for (int value : {0, 1234567890, -75, INT_MIN}) {
        written.Add(0, std::to_string(value));
        written.Add(1, std::to_string(value));
    }
    for (double m : {1.0, 1.5, 12.25, 1e7, 0.0001}) {
        char text[32];
        std::snprintf(text, sizeof text, "%.7gx", m);
        written.Add(0, text);
        written.Add(1, text);
    }
    // Texts the code writes (advert cards, unit names, stick names) stay in Latin-1.
    std::string latin1;
    for (unsigned c = 0x20; c < 0x7F; ++c) latin1 += static_cast<char>(c);
    for (unsigned c = 0xA0; c < 0x100; ++c) {
        latin1 += static_cast<char>(0xC0 | (c >> 6));
        latin1 += static_cast<char>(0x80 | (c & 0x3F));
    }
    written.Add(0, latin1);
    written.Add(1, latin1);
    EXPECT_EQ(Joined(written.MissingIn(atlas)), "");
}

TEST_F(FontSubsetTest, ALetterTheSubsetLacksIsNamedWithItsText) {
    app::GlyphWarmup written;
    written.Add(0, "Snow \xE2\x98\x83");  // U+2603, in DejaVu but in no game text
    EXPECT_EQ(Joined(written.MissingIn(atlas)), "U+2603 in bold, of \"Snow \xE2\x98\x83\"\n");
}

TEST_F(FontSubsetTest, TheFontsAreCutDown) {
    // DejaVu's faces are 700 KB each whole; the game's letters take a few dozen KB.
    for (const std::string& path : {app::DataFolder::FontFile(app::FontWeight::Bold).string(),
                                    app::DataFolder::FontFile(app::FontWeight::Regular).string()})
        EXPECT_LT(std::filesystem::file_size(path), 100u * 1024) << path;
}

// On one thread the first frame waits only for the letters it shows; the rest
// follow in later frames, a time budget at a time.
TEST(GlyphWarmupTest, TheShownTextsComeFirstAndTheRestFollowInSteps) {
    support::GameTestContext game;
    game.Build([](platform::Scene& scene) {
        auto text = [&](const char* name, const char* letters, bool shown) {
            platform::SceneObject* object = scene.CreateObject(name);
            platform::Text* t = object->AddComponent<platform::Text>();
            t->text = letters;
            t->bold = true;
            object->SetActive(shown);
        };
        text("Shown", "AB", true);
        text("Hidden", "CD", false);
        text("Later", "EF", false);
    });
    app::FontAtlas atlas(game.log());
    std::string error;
    ASSERT_TRUE(atlas.Load(app::DataFolder::FontFile(app::FontWeight::Bold).string(),
                           app::DataFolder::FontFile(app::FontWeight::Regular).string(), error))
        << error;
    app::GlyphWarmup warmup = app::GlyphWarmup::Of(game.scene());

    warmup.ShownInto(atlas);
    EXPECT_EQ(atlas.glyphs(), 2u) << "only A and B are on screen";
    int steps = 0;
    while (warmup.RestInto(atlas, 0.0)) ++steps;  // no time to spare: one text a step
    EXPECT_GE(steps, 3) << "the figures (twice) and two hidden texts, in steps";
    size_t all = atlas.glyphs();
    app::FontAtlas whole(game.log());
    ASSERT_TRUE(whole.Load(app::DataFolder::FontFile(app::FontWeight::Bold).string(),
                           app::DataFolder::FontFile(app::FontWeight::Regular).string(), error))
        << error;
    app::GlyphWarmup::Of(game.scene()).Into(whole);
    EXPECT_EQ(all, whole.glyphs()) << "in the end the same letters as all at once";
    EXPECT_FALSE(warmup.RestInto(atlas, 1.0));
}

}  // namespace
}  // namespace font_subset_test
