#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/FileSettingsStore.h"
#include "platform/store/KeyValueStorage.h"
#include "platform/store/StorageSettingsStore.h"
#include "support/TempFolder.h"

namespace storage_settings_store_test {
namespace {

namespace fs = std::filesystem;
using platform::LogLevel;
using platform::StorageSettingsStore;

/// A browser's local storage in miniature: texts by key, shared by every store
/// made on it (as a reload shares the page's storage), and able to refuse writes.
struct FakeStorage {
    std::map<std::string, std::string> texts;
    bool refuse = false;
    int writes = 0;
    size_t quota = SIZE_MAX;  ///< the bytes of all texts together, as a browser's limit

    size_t UsedWithout(const std::string& key) const {
        size_t used = 0;
        for (const auto& [k, t] : texts)
            if (k != key) used += k.size() + t.size();
        return used;
    }
};

class FakeStorageView : public platform::KeyValueStorage {
public:
    explicit FakeStorageView(FakeStorage& storage) : _s(storage) {}
    std::optional<std::string> Get(const std::string& key) override {
        auto found = _s.texts.find(key);
        if (found == _s.texts.end()) return std::nullopt;
        return found->second;
    }
    bool Set(const std::string& key, const std::string& text) override {
        if (_s.refuse) return false;
        if (_s.UsedWithout(key) + key.size() + text.size() > _s.quota) return false;
        ++_s.writes;
        _s.texts[key] = text;
        return true;
    }
    void Remove(const std::string& key) override { _s.texts.erase(key); }

private:
    FakeStorage& _s;
};

struct StorageSettingsStoreFixture : ::testing::Test {
    FakeStorage storage;
    platform::Log log;
    const std::string key = StorageSettingsStore::kKey;

    void SetUp() override { log.SetEchoLevel(static_cast<int>(LogLevel::Error) + 1); }
    std::unique_ptr<StorageSettingsStore> Open() {
        return std::make_unique<StorageSettingsStore>(std::make_unique<FakeStorageView>(storage),
                                                      log);
    }
};

TEST_F(StorageSettingsStoreFixture, ValuesSurviveAReload) {
    {
        auto store = Open();
        EXPECT_TRUE(store->values().empty());
        store->SetInt("Money", 2500);
        store->SetInt("Level", -3);
        store->SetInt("Max", INT32_MAX);
        store->SetInt("Min", INT32_MIN);
        store->Save();
        EXPECT_EQ(store->saves(), 1);
    }
    auto reloaded = Open();
    EXPECT_EQ(reloaded->GetInt("Money"), 2500);
    EXPECT_EQ(reloaded->GetInt("Level"), -3);
    EXPECT_EQ(reloaded->GetInt("Max"), INT32_MAX);
    EXPECT_EQ(reloaded->GetInt("Min"), INT32_MIN);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(StorageSettingsStoreFixture, UnsavedChangesAreWrittenWhenTheStoreCloses) {
    Open()->SetInt("Coins", 12);
    EXPECT_EQ(Open()->GetInt("Coins"), 12);
}

TEST_F(StorageSettingsStoreFixture, KeepsTheSettingsFileFormatBothWays) {
    support::TempFolder folder("storage");
    const fs::path& dir = folder.path();
    const std::map<std::string, int32_t> values{{"Money", 90}, {"Level", 4}, {"Skin_2", 1}};
    {
        platform::FileSettingsStore file(dir, log);
        for (const auto& [k, v] : values) file.SetInt(k, v);
        file.Save();
    }
    std::stringstream fileText;
    fileText << std::ifstream(dir / "settings.json").rdbuf();
    {
        auto store = Open();
        for (const auto& [k, v] : values) store->SetInt(k, v);
    }
    EXPECT_EQ(storage.texts.at(key), fileText.str()) << "the same text as the settings file";

    // A settings file copied into the storage reads as it is.
    storage.texts[key] = fileText.str();
    EXPECT_EQ(Open()->values(), values);
    fs::remove_all(dir);
}

TEST_F(StorageSettingsStoreFixture, UnreadableTextIsKeptAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"garbage", "\x01\x02 not json {", "not valid JSON"},
        {"empty", "", "not valid JSON"},
        {"an array", "[1, 2, 3]", "not a JSON object"},
        {"a number", "42", "not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storage.texts = {{key, c.text}};
        log.ClearCapture();
        size_t warnings = log.Count(LogLevel::Warning);
        auto store = Open();
        EXPECT_TRUE(store->values().empty());
        EXPECT_EQ(storage.texts.count(key), 0u);
        EXPECT_EQ(storage.texts[key + ".unreadable-1"], c.text);
        ASSERT_EQ(log.Count(LogLevel::Warning), warnings + 1);
        const std::string& line = log.Entries().back().text;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        EXPECT_NE(line.find(key), std::string::npos) << line;
    }
}

TEST_F(StorageSettingsStoreFixture, SecondUnreadableTextDoesNotReplaceTheFirst) {
    storage.texts[key] = "first";
    Open();
    storage.texts[key] = "second";
    auto store = Open();
    EXPECT_EQ(storage.texts[key + ".unreadable-1"], "first");
    EXPECT_EQ(storage.texts[key + ".unreadable-2"], "second");
    store->SetInt("Level", 1);
    store->Save();
    EXPECT_EQ(storage.texts.size(), 3u);
    EXPECT_EQ(Open()->GetInt("Level"), 1);
}

TEST_F(StorageSettingsStoreFixture, BadValuesAreDroppedOneByOneAndTheRestLoads) {
    struct Case {
        const char* name;
        const char* text;
        const char* dropped;
    };
    const Case cases[] = {
        {"a string", R"({"Level": 2, "Money": "lots"})", "\"Money\""},
        {"too big", R"({"Level": 2, "Money": 1099511627776})", "\"Money\""},
        {"too small", R"({"Level": 2, "Money": -2147483649})", "\"Money\""},
        {"a fraction", R"({"Level": 2, "Money": 1.5})", "\"Money\""},
        {"a boolean", R"({"Level": 2, "Money": true})", "\"Money\""},
        {"a control character in the key", "{\"Level\": 2, \"Mo\\u0001\": null}", "\"Mo\\u0001\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storage.texts = {{key, c.text}};
        log.ClearCapture();
        auto store = Open();
        EXPECT_EQ(store->values(), (std::map<std::string, int32_t>{{"Level", 2}}));
        EXPECT_EQ(storage.texts[key + ".unreadable-1"], c.text) << "the whole text is kept";
        EXPECT_TRUE(log.Contains(std::string("the value of ") + c.dropped)) << c.dropped;
        // What read is saved at once, so the next visit loads it cleanly.
        EXPECT_EQ(storage.texts[key], "{\n  \"Level\": 2\n}\n");
        size_t warnings = log.Count(LogLevel::Warning);
        Open();
        EXPECT_EQ(log.Count(LogLevel::Warning), warnings);
    }
}

TEST_F(StorageSettingsStoreFixture, ATextTooLargeToCopyKeepsItsHeadAsideAndSavingGoesOn) {
    // A storage of 5 MB holding a 4 MB save has no room for its copy.
    struct Case {
        const char* name;
        std::string text;
        std::map<std::string, int32_t> loaded;
    };
    const std::string filler(4u << 20, 'x');
    const Case cases[] = {
        {"unreadable", "{\"Level\": 3, " + filler, {}},
        {"past the largest save", "{\"Level\": 3, \"x\": \"" + filler + "\"}", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storage.texts = {{key, c.text}};
        storage.quota = 5u << 20;
        log.ClearCapture();
        {
            auto store = Open();
            EXPECT_TRUE(store->writable());
            EXPECT_EQ(store->values(), c.loaded);
            EXPECT_EQ(storage.texts.count(key), 0u) << "the text is gone once its head is kept";
            EXPECT_EQ(storage.texts[key + ".unreadable-1"],
                      c.text.substr(0, StorageSettingsStore::kHeadChars));
            EXPECT_TRUE(log.Contains("its first 4096 characters")) << log.Entries().back().text;
            EXPECT_EQ(log.Count(LogLevel::Error), 0u);
            store->SetInt("Level", 1);
            store->Save();
            EXPECT_TRUE(store->lastSaveOk());
        }
        EXPECT_EQ(Open()->GetInt("Level"), 1);
    }
}

TEST_F(StorageSettingsStoreFixture, DeleteSavesClearsEvenATextThatCouldNotBeKeptAside) {
    storage.texts = {{key, "not json"}};
    storage.refuse = true;  // blocked at the visit's start
    auto store = Open();
    ASSERT_FALSE(store->writable());
    storage.refuse = false;
    store->SetInt("Money", 40);
    store->DeleteAll();  // the settings' Delete Saves, Yes
    EXPECT_EQ(storage.texts.count(key), 0u);
    EXPECT_TRUE(store->writable());
    store->SetInt("Level", 2);
    store->Save();
    EXPECT_EQ(Open()->values(), (std::map<std::string, int32_t>{{"Level", 2}}));
}

TEST_F(StorageSettingsStoreFixture, TextThatCannotBeKeptAsideIsNeverWrittenOver) {
    for (const char* text : {"not json", R"({"Level": 3, "Money": "lots"})"}) {
        SCOPED_TRACE(text);
        storage.texts = {{key, text}};
        storage.refuse = true;
        log.ClearCapture();
        size_t errors = log.Count(LogLevel::Error);
        {
            auto store = Open();
            EXPECT_FALSE(store->writable());
            EXPECT_EQ(log.Count(LogLevel::Error), errors + 1);
            EXPECT_TRUE(log.Contains("cannot be kept aside"));
            storage.refuse = false;  // even once the storage takes writes again
            store->SetInt("Level", 9);
            store->Save();
            store->Tick(100.0);
            store->Tick(200.0);
        }
        EXPECT_EQ(storage.texts[key], text);
        EXPECT_EQ(storage.texts.size(), 1u);
    }
}

TEST_F(StorageSettingsStoreFixture, TickSavesSoonAfterAChangeButNotBefore) {
    auto store = Open();
    double now = 3.0;
    store->SetInt("Money", 5);
    store->Tick(now);
    store->Tick(now += StorageSettingsStore::kSaveDelay * 0.9);
    EXPECT_EQ(storage.writes, 0);
    store->Tick(now += StorageSettingsStore::kSaveDelay * 0.2);
    EXPECT_EQ(storage.writes, 1);
    for (int i = 0; i < 60; ++i) store->Tick(now += 0.1);
    EXPECT_EQ(storage.writes, 1) << "no change, no save";
}

TEST_F(StorageSettingsStoreFixture, RefusedWriteIsReportedKeepsTheValuesAndIsTriedAgain) {
    auto store = Open();
    storage.refuse = true;
    store->SetInt("Money", 7);
    store->Save();
    EXPECT_FALSE(store->lastSaveOk());
    EXPECT_TRUE(store->dirty());
    EXPECT_EQ(store->GetInt("Money"), 7);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("refused"));

    storage.refuse = false;
    store->Tick(0.0);
    store->Tick(StorageSettingsStore::kSaveDelay);
    EXPECT_TRUE(store->lastSaveOk());
    EXPECT_FALSE(store->dirty());
    EXPECT_EQ(Open()->GetInt("Money"), 7);
}

}  // namespace
}  // namespace storage_settings_store_test
