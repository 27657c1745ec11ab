#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "entries/FuzzEntries.h"

namespace fuzz_regression_test {
namespace {

namespace fs = std::filesystem;

const char* const kTargets[] = {"scene_loader",   "settings_file", "input_script",
                                "author_command", "replay_link",   "submit_request"};

// Binary mode keeps the bytes as stored. A file that can't be opened gives an empty string, not an
// error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The kept inputs of a target: what the fuzzers found (tests/fuzz-regressions)
/// and the hand-made seeds (fuzz/seeds), in name order.
std::vector<fs::path> KeptInputs(const std::string& target) {
    std::vector<fs::path> files;
    for (const fs::path& dir : {fs::path("tests/fuzz-regressions") / target,
                                fs::path(SKYPUTT_FUZZ_DIR) / "seeds" / target})
        if (fs::is_directory(dir))
            for (const auto& entry : fs::directory_iterator(dir))
                if (entry.is_regular_file() && entry.path().filename() != ".keep")
                    files.push_back(entry.path());
    // A directory iterator promises no order. Whole paths are compared, so the directory counts
    // before the file name.
    std::sort(files.begin(), files.end());
    return files;
}

// The assertion on an unknown target leaves only this function, so the caller's loop goes on to
// its next input.
void Feed(const std::string& target, const std::string& input, const std::string& name) {
    SCOPED_TRACE(target + " <- " + name);
    fuzz::Entry entry = fuzz::EntryNamed(target);
    ASSERT_NE(entry, nullptr);
    try {
        entry(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

TEST(FuzzRegression, EveryKeptInputPassesItsTarget) {
    for (const char* target : kTargets) {
        ASSERT_TRUE(fs::is_directory(fs::path("tests/fuzz-regressions") / target)) << target;
        for (const fs::path& file : KeptInputs(target))
            Feed(target, ReadFile(file), file.filename().string());
    }
}

TEST(FuzzRegression, TheShippedSceneLoadsAndTakesEveryAuthorCommand) {
    const std::string scene = ReadFile("assets/scene.json");
    ASSERT_FALSE(scene.empty());
    Feed("scene_loader", scene, "assets/scene.json");
    Feed("advert_config", ReadFile("assets/adverts.json"), "assets/adverts.json");
    // The header picks the command (byte 0), the level, count, scale and range,
    // and which options are given (byte 5).
    const std::vector<std::vector<uint8_t>> headers = {
        {0, 0, 0, 0, 0, 0},  {1, 3, 10, 24, 2, 15}, {1, 30, 10, 24, 2, 15}, {1, 2, 2, 200, 250, 7},
        {2, 5, 0, 0, 0, 0},  {2, 0, 0, 0, 0, 0},    {3, 0, 7, 0, 0, 0},     {3, 0, 0, 0, 0, 0},
        {4, 0, 5, 0, 0, 16}, {4, 0, 5, 0, 0, 0},
    };
    for (const auto& header : headers) {
        std::string input(header.begin(), header.end());
        std::string name = "header";
        // Spells the bytes out so that a failure trace reads like "author_command <- header 1 3 10
        // 24 2 15".
        for (uint8_t b : header) name += " " + std::to_string(b);
        Feed("author_command", input + scene, name);
    }
}

TEST(FuzzRegression, EntriesCatchBrokenPromises) {
    // The entries themselves must tell a fault from a bad input: a bad input of
    // every kind passes, since each reader answers it with its own error.
    const std::pair<const char*, std::string> cases[] = {
        {"scene_loader", "{"},
        {"scene_loader", std::string("{\"include\": [\"part1.json\"]}\0[1]", 31)},
        {"scene_loader", R"({"include": ["../x.json"]})"},
        {"settings_file", "\x01\x02"},
        {"settings_file", R"({"Money": "x"})"},
        {"input_script", "1 down 1"},
        {"input_script", "0.5 up 1 2"},
        {"advert_config", R"({"CoinAddAd": ""})"},
        {"advert_config", "[]"},
        {"replay_link", ""},
        {"replay_link", "https://skyputt.example/#run=AAAA"},
        {"replay_link", std::string("\xB5\x01\x05\x00\x00\x00\x00\x01", 8)},
        {"author_command", "\x01\x03"},
        {"author_command", std::string("\x01\x03\x00\x00\x00\x00{}", 8)},
        {"submit_request",
         R"({"player":"0123456789abcdef0123456789abcdef","name":"Sunny Otter","run":"x"})"},
        {"submit_request", std::string("{\"a\":\"\0\"}", 10)},
    };
    for (const auto& [target, input] : cases) Feed(target, input, "a bad input");
}

}  // namespace
}  // namespace fuzz_regression_test
