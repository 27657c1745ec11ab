#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/FileSettingsStore.h"
#include "support/TempFolder.h"

namespace file_settings_store_test {
namespace {

namespace fs = std::filesystem;
using platform::FileSettingsStore;
using platform::LogLevel;

struct FileSettingsStoreFixture : ::testing::Test {
    support::TempFolder folder{"settings"};
    fs::path dir = folder.path();
    platform::Log log;

    void SetUp() override { log.SetEchoLevel(static_cast<int>(LogLevel::Error) + 1); }

    fs::path File() const { return dir / "settings.json"; }
    void Write(const fs::path& path, const std::string& text) const { std::ofstream(path) << text; }
    std::string ReadText(const fs::path& path) const {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::set<std::string> Names() const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
        return out;
    }
};

TEST_F(FileSettingsStoreFixture, ValuesSurviveIntoANewStore) {
    {
        FileSettingsStore store(dir / "nested", log);  // made on the first save
        EXPECT_TRUE(store.values().empty());
        store.SetInt("Money", 2500);
        store.SetInt("Level", -3);
        store.SetInt("Max", INT32_MAX);
        store.SetInt("Min", INT32_MIN);
        store.Save();
        EXPECT_TRUE(store.lastSaveOk());
        EXPECT_EQ(store.saves(), 1);
        EXPECT_FALSE(store.dirty());
    }
    FileSettingsStore again(dir / "nested", log);
    EXPECT_EQ(again.GetInt("Money"), 2500);
    EXPECT_EQ(again.GetInt("Level"), -3);
    EXPECT_EQ(again.GetInt("Max"), INT32_MAX);
    EXPECT_EQ(again.GetInt("Min"), INT32_MIN);
    EXPECT_EQ(again.values().size(), 4u);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST_F(FileSettingsStoreFixture, UnsavedChangesAreWrittenWhenTheStoreCloses) {
    { FileSettingsStore(dir, log).SetInt("Sound", 1); }
    EXPECT_EQ(FileSettingsStore(dir, log).GetInt("Sound"), 1);
}

TEST_F(FileSettingsStoreFixture, SaveReplacesTheFileWholeAndLeavesNoTemporary) {
    FileSettingsStore store(dir, log);
    store.SetInt("A", 1);
    store.Save();
    store.DeleteAll();
    store.SetInt("B", 2);
    store.Save();
    EXPECT_EQ(Names(), std::set<std::string>{"settings.json"});
    EXPECT_EQ(nlohmann::json::parse(ReadText(File())), nlohmann::json({{"B", 2}}));
    EXPECT_EQ(store.saves(), 2);
    store.Save();  // nothing changed: nothing to write
    EXPECT_EQ(store.saves(), 2);
}

TEST_F(FileSettingsStoreFixture, TemporaryLeftByACrashDoesNotCount) {
    Write(File(), R"({"Level": 4})");
    Write(dir / "settings.json.tmp", R"({"Level": 9, "Mo)");
    FileSettingsStore store(dir, log);
    EXPECT_EQ(store.GetInt("Level"), 4);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(Names(), std::set<std::string>{"settings.json"});
}

TEST_F(FileSettingsStoreFixture, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"garbage", "\x01\x02 not json {", "not valid JSON"},
        {"empty", "", "not valid JSON"},
        {"cut short", R"({"Level": 2, "Mon)", "not valid JSON"},
        {"an array", "[1, 2, 3]", "not a JSON object"},
        {"a bare number", "7", "not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        platform::Log local;
        local.SetEchoLevel(static_cast<int>(LogLevel::Error) + 1);
        Write(File(), c.text);
        FileSettingsStore store(dir, local);
        EXPECT_TRUE(store.values().empty());
        EXPECT_EQ(ReadText(dir / "settings.json.unreadable-1"), c.text);
        EXPECT_FALSE(fs::exists(File()));
        ASSERT_EQ(local.Count(LogLevel::Warning), 1u);
        const std::string& line = local.Entries().back().text;
        EXPECT_NE(line.find(File().string()), std::string::npos) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    }
}

TEST_F(FileSettingsStoreFixture, BadValuesAreDroppedOneByOneAndTheRestLoads) {
    struct Case {
        const char* name;
        const char* text;
        std::map<std::string, int32_t> loaded;
        std::vector<std::string> dropped;  // as named in the warning lines
    };
    const Case cases[] = {
        {"coins as text",
         R"({"Level": 2, "Money": "lots", "BallOpen": 1001})",
         {{"Level", 2}, {"BallOpen", 1001}},
         {"\"Money\""}},
        {"too big", R"({"Money": 1099511627776, "Level": 3})", {{"Level", 3}}, {"\"Money\""}},
        {"too small", R"({"Money": -2147483649, "Sound": 0})", {{"Sound", 0}}, {"\"Money\""}},
        {"a fraction and a boolean",
         R"({"Money": 1.5, "Sound": true, "Level": 7, "Simplebuy": 1})",
         {{"Level", 7}, {"Simplebuy", 1}},
         {"\"Money\"", "\"Sound\""}},
        {"null, array and object",
         R"({"A": null, "B": [1], "C": {"x": 1}, "StickId": 2})",
         {{"StickId", 2}},
         {"\"A\"", "\"B\"", "\"C\""}},
        {"every value bad", R"({"Level": "4"})", {}, {"\"Level\""}},
        {"whole floats read as integers; a fraction or one past the range stays bad",
         R"({"Money": 1000.0, "Level": 7.25, "Restart": -3.0, "BallOpen": 1e3,)"
         R"( "StickId": 2147483648.0})",
         {{"Money", 1000}, {"Restart", -3}, {"BallOpen", 1000}},
         {"\"Level\"", "\"StickId\""}},
        {"a key with a control character",
         R"({"Mo\u0001ney": "x", "Level": 1})",
         {{"Level", 1}},
         {"\"Mo\\u0001ney\""}},
        {"a number past any type's range is one bad value",
         R"({"Money": 1e400, "Level": 2, "BallOpen": 101})",
         {{"Level", 2}, {"BallOpen", 101}},
         {"\"Money\""}},
        {"past the range below, among others, and as text inside a string",
         R"({"A": -1e999, "B\"1e400": 3, "C": "1e400", "D": [2e308], "Level": 4})",
         {{"B\"1e400", 3}, {"Level", 4}},
         {"\"A\"", "\"C\"", "\"D\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        platform::Log local;
        local.SetEchoLevel(static_cast<int>(LogLevel::Error) + 1);
        Write(File(), c.text);
        {
            FileSettingsStore store(dir, local);
            EXPECT_EQ(store.values(), c.loaded);
            EXPECT_TRUE(store.writable());
            // The file as it was is kept, and the file now holds what loaded.
            EXPECT_EQ(ReadText(dir / "settings.json.unreadable-1"), c.text);
            EXPECT_EQ(nlohmann::json::parse(ReadText(File())), nlohmann::json(c.loaded));
            EXPECT_EQ(Names(),
                      (std::set<std::string>{"settings.json", "settings.json.unreadable-1"}));
        }
        EXPECT_EQ(local.Count(LogLevel::Error), 0u);
        ASSERT_EQ(local.Count(LogLevel::Warning), c.dropped.size());
        for (size_t i = 0; i < c.dropped.size(); ++i) {
            const std::string& line = local.Entries()[i].text;
            EXPECT_NE(line.find(File().string()), std::string::npos) << line;
            EXPECT_NE(line.find(c.dropped[i]), std::string::npos) << line;
            EXPECT_NE(line.find("settings.json.unreadable-1"), std::string::npos) << line;
            EXPECT_EQ(line.find('\x01'), std::string::npos) << "raw control character";
        }
        // The next launch reads the cleaned file without a word.
        platform::Log next;
        next.SetEchoLevel(static_cast<int>(LogLevel::Error) + 1);
        EXPECT_EQ(FileSettingsStore(dir, next).values(), c.loaded);
        EXPECT_EQ(next.Count(LogLevel::Warning), 0u);
    }
}

TEST_F(FileSettingsStoreFixture, AValueOutsideItsKeysRangeIsABadValue) {
    const platform::ValueRule rules[] = {{"Money", 0, 2147483647}};
    struct Case {
        const char* text;
        std::map<std::string, int32_t> loaded;
        bool dropped;
    };
    const Case cases[] = {
        {R"({"Money": -5, "Level": 2})", {{"Level", 2}}, true},
        {R"({"Money": -1.0, "Level": 2})", {{"Level", 2}}, true},
        {R"({"Money": 0, "Level": -1})", {{"Money", 0}, {"Level", -1}}, false},
        {R"({"Money": 2147483647})", {{"Money", 2147483647}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        fs::remove_all(dir);
        fs::create_directories(dir);
        platform::Log local;
        local.SetEchoLevel(static_cast<int>(LogLevel::Error) + 1);
        Write(File(), c.text);
        FileSettingsStore store(dir, local, rules);
        EXPECT_EQ(store.values(), c.loaded);
        ASSERT_EQ(local.Count(LogLevel::Warning), c.dropped ? 1u : 0u);
        if (!c.dropped) continue;
        const std::string& line = local.Entries().back().text;
        EXPECT_NE(line.find("the value of \"Money\" is "), std::string::npos) << line;
        EXPECT_NE(line.find("outside its range 0 to 2147483647"), std::string::npos) << line;
        EXPECT_EQ(ReadText(dir / "settings.json.unreadable-1"), c.text);
    }
}

TEST_F(FileSettingsStoreFixture, WhatIsNoFileIsKeptAsideUnread) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a directory", [](const fs::path& p) { fs::create_directories(p / "inside"); },
         "it is a directory, not a file"},
        {"a link to an endless device",
         [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "it is a device, not a file"},
        {"a pipe with no writer",
         [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "it is a pipe, not a file"},
        {"a file past the size of any save",
         [](const fs::path& p) {
             std::ofstream(p) << "{\"Level\": 3, \"x\": \""
                              << std::string(FileSettingsStore::kMaxFileBytes, 'a') << "\"}";
         },
         "it is larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        platform::Log local;
        local.SetEchoLevel(static_cast<int>(LogLevel::Error) + 1);
        c.make(File());
        {
            FileSettingsStore store(dir, local);
            EXPECT_TRUE(store.values().empty());
            EXPECT_TRUE(store.writable());
            store.SetInt("Level", 1);
        }
        ASSERT_EQ(local.Count(LogLevel::Warning), 1u);
        const std::string& line = local.Entries().back().text;
        EXPECT_NE(line.find(File().string() + " cannot be read (" + c.reason + ")"),
                  std::string::npos)
            << line;
        EXPECT_TRUE(fs::exists(fs::symlink_status(dir / "settings.json.unreadable-1")));
        // What the game saves next is a plain file of its own, read back whole.
        EXPECT_EQ(FileSettingsStore(dir, log).GetInt("Level"), 1);
    }
}

TEST_F(FileSettingsStoreFixture, AWholeNumberWrittenAsAFloatLoadsQuietly) {
    // As another tool writes a coin count: nothing set aside, nothing dropped.
    Write(File(), R"({"Money": 1000.0, "Level": -2.0, "Sound": 0.0})");
    FileSettingsStore store(dir, log);
    EXPECT_EQ(store.values(),
              (std::map<std::string, int32_t>{{"Money", 1000}, {"Level", -2}, {"Sound", 0}}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(Names(), std::set<std::string>{"settings.json"});
}

TEST_F(FileSettingsStoreFixture, SecondUnreadableFileDoesNotReplaceTheFirst) {
    Write(File(), "first");
    { FileSettingsStore store(dir, log); }
    Write(File(), "second");
    FileSettingsStore store(dir, log);
    EXPECT_EQ(ReadText(dir / "settings.json.unreadable-1"), "first");
    EXPECT_EQ(ReadText(dir / "settings.json.unreadable-2"), "second");
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    // The fresh store saves beside them, touching neither.
    store.SetInt("Level", 1);
    store.Save();
    EXPECT_EQ(Names(), (std::set<std::string>{"settings.json", "settings.json.unreadable-1",
                                              "settings.json.unreadable-2"}));
}

TEST_F(FileSettingsStoreFixture, TickSavesSoonAfterAChangeButNotBefore) {
    FileSettingsStore store(dir, log);
    const double frame = 1.0 / 60.0;
    double now = 10.0;
    store.Tick(now);
    EXPECT_EQ(store.saves(), 0) << "nothing changed";
    store.SetInt("Money", 5);
    store.Tick(now);  // the frame of the change
    for (int i = 0; i < 29; ++i) {
        now += frame;
        store.SetInt("Money", 6 + i);  // later changes do not push the save back
        store.Tick(now);
    }
    EXPECT_EQ(store.saves(), 0);
    EXPECT_FALSE(fs::exists(File()));
    now += frame;
    store.Tick(now);
    EXPECT_EQ(store.saves(), 1);
    EXPECT_EQ(FileSettingsStore(dir, log).GetInt("Money"), 34);
    for (int i = 0; i < 120; ++i) store.Tick(now += frame);
    EXPECT_EQ(store.saves(), 1) << "no change, no save";
}

TEST_F(FileSettingsStoreFixture, FailedSaveIsReportedAndKeepsTheValues) {
    Write(dir / "plain-file", "x");
    FileSettingsStore store(dir / "plain-file" / "settings", log);
    store.SetInt("Money", 7);
    store.Save();
    EXPECT_FALSE(store.lastSaveOk());
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.saves(), 0);
    EXPECT_EQ(store.GetInt("Money"), 7);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_NE(log.Entries().back().text.find("plain-file"), std::string::npos);
    // Tick tries again, but not every frame.
    store.Tick(0.0);
    store.Tick(0.6);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    for (double t = 0.6; t < 5.5; t += 0.1) store.Tick(t);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

/// Runs `body` in a child process and reports whether it ended within `seconds`;
/// a child still running then is killed. A store that spins at launch shows up
/// as a failure instead of a test run that never ends.
bool EndsWithin(int seconds, const std::function<void()>& body) {
    pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(0);
    }
    for (int waited = 0; waited < seconds * 20; ++waited) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ::usleep(50 * 1000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return false;
}

/// A folder so deep that settings.json in it can be reached but the longer
/// set-aside names cannot (the path limit), even for root: every look-up of a
/// free name fails.
fs::path FolderAtThePathLimit(const fs::path& base) {
    const size_t target = PATH_MAX - 1 - std::string("settings.json.unreadable-").size();
    fs::path deep = base;
    while (deep.string().size() + 1 < target) {
        size_t room = target - deep.string().size() - 1;
        deep /= std::string(std::min<size_t>(room, 200), 'd');
    }
    return deep;
}

TEST_F(FileSettingsStoreFixture, FolderThatCannotBeReadEndsTheSetAsideWithOneError) {
    struct Case {
        const char* name;
        const char* text;
        std::map<std::string, int32_t> loaded;
    };
    const Case cases[] = {
        {"unreadable file", "not json", {}},
        {"one bad value", R"({"Level": 5, "Money": "lots"})", {{"Level", 5}}},
    };
    const fs::path deep = FolderAtThePathLimit(dir);
    ASSERT_TRUE(fs::create_directories(deep));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(deep / "settings.json", c.text);
        ASSERT_EQ(ReadText(deep / "settings.json"), c.text);
        ASSERT_TRUE(EndsWithin(30, [&] {
            platform::Log quiet;
            quiet.SetEchoLevel(static_cast<int>(LogLevel::Error) + 1);
            FileSettingsStore store(deep, quiet);
        })) << "the store never finished loading";
        platform::Log local;
        local.SetEchoLevel(static_cast<int>(LogLevel::Error) + 1);
        {
            FileSettingsStore store(deep, local);
            EXPECT_EQ(store.values(), c.loaded);
            EXPECT_FALSE(store.writable());
            store.SetInt("Money", 10);
            store.Save();
            store.Tick(0.0);
            store.Tick(10.0);
        }
        ASSERT_EQ(local.Count(LogLevel::Error), 1u);
        bool named = false;
        for (const auto& e : local.Entries())
            if (e.level == LogLevel::Error)
                named = e.text.find("cannot be kept aside") != std::string::npos;
        EXPECT_TRUE(named);
        // Nothing was written over the player's file.
        EXPECT_EQ(ReadText(deep / "settings.json"), c.text);
        // Until the player deletes the saves: then the file goes and saving goes on.
        {
            FileSettingsStore store(deep, local);
            ASSERT_FALSE(store.writable());
            store.DeleteAll();
            EXPECT_TRUE(store.writable());
            store.SetInt("Level", 2);
            store.Save();
            EXPECT_TRUE(store.lastSaveOk());
        }
        EXPECT_EQ(nlohmann::json::parse(ReadText(deep / "settings.json")),
                  nlohmann::json({{"Level", 2}}));
        Write(deep / "settings.json", c.text);
    }
}

}  // namespace
}  // namespace file_settings_store_test
