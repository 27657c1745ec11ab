#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/replay/Base64Url.h"
#include "app/replay/Bytes.h"
#include "app/replay/Compressor.h"
#include "app/replay/RunCodec.h"

namespace run_codec_test {
namespace {

using app::replay::ByteWriter;
using app::replay::RecordedRun;
using app::replay::RunEvent;
using Type = platform::PointerEvent::Type;

/// A run with a bit of everything: whole and fractional pixels, every phase, a
/// clock, settings, a daily day and a seed past 63 bits.
RecordedRun Sample() {
    RecordedRun run;
    run.build = "1.0.0+abcdef12";
    run.seed = 0xFEDCBA9876543210ULL;
    run.mode = "daily";
    run.day = "2027-01-03";
    run.modePressed = true;
    run.clock = {12.5, 12.48, 0.0166666666666};
    run.settings = {{"DragSensitivity", 3}, {"Level", 4}, {"Money", -1}, {"StickId", 2}};
    run.events = {
        {0, {Type::Down, {540.0f, 300.0f}}},    {0, {Type::Move, {541.0f, 298.0f}}},
        {7, {Type::Move, {562.4f, 810.8733f}}}, {9, {Type::Up, {-3.0f, 1919.0f}}},
        {9, {Type::Down, {0.1f, 0.0f}}},        {4000, {Type::Cancel, {16777216.0f, -5.0f}}},
    };
    run.claim = {320, 45, 7, {100, 50, 30, 10, 1, 0}, 4100, "Lose"};
    return run;
}

uint32_t Fnv(const std::string& bytes) {
    uint32_t hash = 2166136261u;
    for (char c : bytes) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return hash;
}

/// The binary form around a body written by hand: a well-made wrapper, so only
/// the body's own faults are left for the decoder to find.
std::string Wrap(const std::string& body) {
    ByteWriter out;
    out.Byte(app::replay::kRunMagic);
    out.Byte(app::replay::kRunFormat);
    out.Varint(body.size());
    const uint32_t check = Fnv(body);
    for (int i = 0; i < 4; ++i) out.Byte(static_cast<uint8_t>(check >> (8 * i)));
    out.Raw(app::replay::Compressor::Pack(body));
    return out.Take();
}

/// A body up to its events, as the sample's start would be written.
void WriteStart(ByteWriter& out, uint8_t mode = 1, std::string_view day = "") {
    out.Text("v");
    out.Varint(1);
    out.Byte(mode);
    out.Varint(0);
    out.Text(day);
    out.Byte(0);
    out.Varint(0);  // settings
}

void WriteClaim(ByteWriter& out, uint64_t frames = 10) {
    out.Signed(0);
    out.Signed(0);
    out.Varint(0);
    out.Varint(0);
    out.Varint(frames);
    out.Byte(3);
}

std::string Body(const std::function<void(ByteWriter&)>& write) {
    ByteWriter out;
    write(out);
    return out.Take();
}

TEST(RunCodec, EveryFieldComesBack) {
    const RecordedRun runs[] = {Sample(),
                                RecordedRun{.mode = "story", .claim = {.state = "Start"}}};
    for (const RecordedRun& run : runs) {
        std::string error;
        auto back = app::replay::DecodeRun(app::replay::EncodeRun(run), error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, run);
        // Positions are kept to the bit, fractional or whole.
        for (size_t i = 0; i < run.events.size(); ++i)
            EXPECT_EQ(back->events[i].pointer.position, run.events[i].pointer.position);
    }
}

TEST(RunCodec, DamagedOrForeignFormsAreRefusedWithAReason) {
    const std::string good = app::replay::EncodeRun(Sample());
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    };
    // The check follows the magic, the format and the varint of the body's size.
    size_t checkAt = 2;
    while (good[checkAt] & 0x80) ++checkAt;
    ++checkAt;
    auto with = [&](size_t at, char byte) {
        std::string bytes = good;
        bytes[at] = byte;
        return bytes;
    };
    const Case cases[] = {
        {"empty", "", "this run is empty"},
        {"not a run", "{\"seed\": 1}", "not a Skyputt run"},
        {"newer format", with(1, 2), "newer version of the game"},
        {"older format", with(1, 0), "older version"},
        {"header only", good.substr(0, 3), "cut short"},
        {"a flipped byte in the packed body", with(good.size() - 3, good[good.size() - 3] ^ 0x20),
         "damaged"},
        {"a wrong check", with(checkAt, good[checkAt] ^ 1), "its check does not match"},
        {"too long a file", std::string(app::replay::kMaxEncodedSize + 1, 'x'), "too long"},
        {"an unpacked size past the bound", Body([](ByteWriter& out) {
             out.Byte(app::replay::kRunMagic);
             out.Byte(app::replay::kRunFormat);
             out.Varint(app::replay::kMaxBodySize + 1);
             out.Raw("abcd");
             out.Raw("x");
         }),
         "too long"},
        {"a mode of no kind", Wrap(Body([](ByteWriter& out) {
             WriteStart(out, 9);
             out.Varint(0);
             WriteClaim(out);
         })),
         "its mode"},
        {"a daily run without a day", Wrap(Body([](ByteWriter& out) {
             WriteStart(out, 2);
             out.Varint(0);
             WriteClaim(out);
         })),
         "its day"},
        {"a day of no calendar", Wrap(Body([](ByteWriter& out) {
             WriteStart(out, 2, "2027-13-01");
             out.Varint(0);
             WriteClaim(out);
         })),
         "its day"},
        {"settings out of order", Wrap(Body([](ByteWriter& out) {
             out.Text("v");
             out.Varint(1);
             out.Byte(0);
             out.Varint(0);
             out.Text("");
             out.Byte(0);
             out.Varint(2);
             out.Text("b");
             out.Signed(1);
             out.Text("a");
             out.Signed(1);
             out.Varint(0);
             WriteClaim(out);
         })),
         "its settings"},
        {"more touches than bytes", Wrap(Body([](ByteWriter& out) {
             WriteStart(out);
             out.Varint(app::replay::kMaxEvents);
             WriteClaim(out);
         })),
         "its touches"},
        {"more touches than the bound", Wrap(Body([](ByteWriter& out) {
             WriteStart(out);
             out.Varint(app::replay::kMaxEvents + 1);
         })),
         "its touches"},
        {"a touch after the run's end", Wrap(Body([](ByteWriter& out) {
             WriteStart(out);
             out.Varint(1);
             out.Varint(11 << 3);
             out.Signed(1);
             out.Signed(1);
             WriteClaim(out, 10);
         })),
         "its touches"},
        {"frame steps past the bound", Wrap(Body([](ByteWriter& out) {
             WriteStart(out);
             out.Varint(2);
             for (int i = 0; i < 2; ++i) {
                 out.Varint(static_cast<uint64_t>(app::replay::kMaxFrames) << 3);
                 out.Signed(0);
                 out.Signed(0);
             }
             WriteClaim(out);
         })),
         "its touches"},
        {"a touch off any screen", Wrap(Body([](ByteWriter& out) {
             WriteStart(out);
             out.Varint(1);
             out.Varint(0);
             out.Signed(std::numeric_limits<int64_t>::max());
             out.Signed(0);
             WriteClaim(out);
         })),
         "its touches"},
        {"a touch at no place", Wrap(Body([](ByteWriter& out) {
             WriteStart(out);
             out.Varint(1);
             out.Varint(4);
             out.Float(std::nanf(""));
             out.Float(1.5f);
             WriteClaim(out);
         })),
         "its touches"},
        {"points past 32 bits", Wrap(Body([](ByteWriter& out) {
             WriteStart(out);
             out.Varint(0);
             out.Signed(int64_t{1} << 40);
         })),
         "its points"},
        {"a ring of no zone", Wrap(Body([](ByteWriter& out) {
             WriteStart(out);
             out.Varint(0);
             out.Signed(0);
             out.Signed(0);
             out.Varint(1);
             out.Varint(1);
             out.Varint(5000);
         })),
         "its rings"},
        {"an end of no state", Wrap(Body([](ByteWriter& out) {
             WriteStart(out);
             out.Varint(0);
             out.Signed(0);
             out.Signed(0);
             out.Varint(0);
             out.Varint(0);
             out.Varint(10);
             out.Byte(9);
         })),
         "its end"},
        {"bytes after the end", Wrap(Body([](ByteWriter& out) {
             WriteStart(out);
             out.Varint(0);
             WriteClaim(out);
             out.Byte(0);
         })),
         "follows its end"},
        {"a varint of eleven bytes", Wrap(Body([](ByteWriter& out) {
             out.Text("v");
             out.Raw(std::string(10, '\xFF'));
             out.Byte(1);
         })),
         "its seed"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto run = app::replay::DecodeRun(c.bytes, error);
        EXPECT_FALSE(run) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
}

TEST(RunCodec, EveryCutOfARunIsRefused) {
    const std::string good = app::replay::EncodeRun(Sample());
    for (size_t length = 0; length < good.size(); ++length) {
        std::string error;
        EXPECT_FALSE(app::replay::DecodeRun(good.substr(0, length), error)) << length;
        EXPECT_FALSE(error.empty()) << length;
    }
}

TEST(RunCodec, RunsNoDecoderTakesAreNotWritten) {
    const std::vector<std::function<void(RecordedRun&)>> faults = {
        [](RecordedRun& r) { r.mode = "arcade"; },
        [](RecordedRun& r) { r.day = "yesterday"; },
        [](RecordedRun& r) { r.claim.state = "Paused"; },
        [](RecordedRun& r) { std::swap(r.events.front(), r.events.back()); },
        [](RecordedRun& r) { r.events.back().pointer.position.x = INFINITY; },
        [](RecordedRun& r) {
            r.settings.push_back({"Aardvark", 1});
        },
        [](RecordedRun& r) { r.clock.accumulator = -0.5; },
        [](RecordedRun& r) { r.build = "has space"; },
    };
    for (size_t i = 0; i < faults.size(); ++i) {
        RecordedRun run = Sample();
        faults[i](run);
        EXPECT_THROW(app::replay::EncodeRun(run), std::invalid_argument) << i;
    }
}

TEST(RunLink, TheRunTravelsInTheFragment) {
    const RecordedRun run = Sample();
    const std::string link = app::replay::RunLink(run, "https://skyputt.example/play/#old");
    ASSERT_EQ(link.rfind("https://skyputt.example/play/#run=", 0), 0u) << link;
    const std::string fragment = link.substr(link.find('#'));
    const std::string forms[] = {link, fragment, fragment.substr(1),
                                 "https://x.example/#seen=1&" + fragment.substr(1) + "&z=2",
                                 fragment.substr(5)};
    for (const std::string& form : forms) {
        std::string error;
        auto back = app::replay::RunFromLink(form, error);
        ASSERT_TRUE(back) << form << ": " << error;
        EXPECT_EQ(*back, run);
    }
    EXPECT_TRUE(app::replay::LooksLikeRunLink(link));
    EXPECT_FALSE(app::replay::LooksLikeRunLink("runs/endless.run"));
}

TEST(RunLink, BadLinksAreRefusedWithAReason) {
    const std::string link = app::replay::RunLink(Sample(), "https://skyputt.example/");
    struct Case {
        std::string link;
        const char* error;
    };
    std::string bytes = app::replay::EncodeRun(Sample());
    bytes[1] = 9;
    const Case cases[] = {
        {"https://skyputt.example/#run=" + std::string(app::replay::kMaxLinkLength, 'A'),
         "too long"},
        {"https://skyputt.example/#seen=1", "holds no run"},
        {"https://skyputt.example/#run=", "holds no run"},
        {link + "!", "characters"},
        {link.substr(0, link.size() - 7), "this link is damaged"},
        {"https://skyputt.example/#run=" + app::replay::Base64Url::Encode(bytes),
         "this link was made by a newer version of the game"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(app::replay::RunFromLink(c.link, error)) << c.link.substr(0, 80);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(Base64Url, KnownTextsBothWays) {
    struct Case {
        std::string bytes;
        const char* text;
    };
    const Case cases[] = {
        {"", ""},
        {"f", "Zg"},
        {"fo", "Zm8"},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg"},
        {"\xFB\xFF", "-_8"},
        {std::string("\0\0\0", 3), "AAAA"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::replay::Base64Url::Encode(c.bytes), c.text);
        EXPECT_EQ(app::replay::Base64Url::Decode(c.text), c.bytes) << c.text;
    }
    // A lone last character, one outside the alphabet, padding, unused bits set.
    for (const char* bad : {"Z", "Zm9vY", "Zm9v!", "Zg==", "Zh", "+/8"})
        EXPECT_FALSE(app::replay::Base64Url::Decode(bad)) << bad;
}

TEST(Compressor, PacksAndUnpacksToTheSameBytes) {
    std::string noise;
    uint32_t state = 1;
    for (int i = 0; i < 5000; ++i) {
        state = state * 1103515245u + 12345u;
        noise.push_back(static_cast<char>(state >> 24));
    }
    std::string pattern;
    for (int i = 0; i < 300; ++i) pattern += "down 540 300 move 541 " + std::to_string(i % 7);
    const std::string cases[] = {
        "", "a", "abc", "abcd", std::string(10000, 'z'), noise, pattern, noise + pattern + noise};
    for (const std::string& bytes : cases) {
        const std::string packed = app::replay::Compressor::Pack(bytes);
        EXPECT_EQ(app::replay::Compressor::Unpack(packed, bytes.size()), bytes) << bytes.size();
    }
    // Repeats pack small.
    EXPECT_LT(app::replay::Compressor::Pack(std::string(10000, 'z')).size(), 20u);
    EXPECT_LT(app::replay::Compressor::Pack(pattern).size(), pattern.size() / 4);
}

TEST(Compressor, DamagedPackedFormsUnpackToNothing) {
    struct Case {
        const char* name;
        std::string packed;
        size_t size;
    };
    auto steps = [](std::initializer_list<uint64_t> numbers, std::string literals) {
        ByteWriter out;
        bool first = true;
        for (uint64_t n : numbers) {
            out.Varint(n);
            if (first) out.Raw(literals);
            first = false;
        }
        return out.Take();
    };
    const Case cases[] = {
        {"a distance of none", steps({4, 0, 0}, "abcd"), 8},
        {"a distance before the start", steps({4, 0, 5}, "abcd"), 8},
        {"a match past the size", steps({4, 100, 1}, "abcd"), 8},
        {"literals past the size", steps({40}, std::string(40, 'a')), 8},
        {"literals cut short", steps({8}, "abcd"), 8},
        {"fewer bytes than said", steps({4}, "abcd"), 8},
        {"a match without a distance", steps({4, 0}, "abcd"), 8},
        {"nothing at all", "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(app::replay::Compressor::Unpack(c.packed, c.size)) << c.name;
    }
}

}  // namespace
}  // namespace run_codec_test
