#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/replay/RunShelf.h"
#include "platform/core/Log.h"
#include "platform/store/KeyValueStorage.h"

namespace run_shelf_test {
namespace {

using app::replay::RecordedRun;
using app::replay::RunShelf;

/// A storage in memory that holds so many characters and refuses a write past them,
/// as a browser's full local storage does.
class SmallStorage : public platform::KeyValueStorage {
public:
    explicit SmallStorage(std::map<std::string, std::string>& texts, size_t room = SIZE_MAX)
        : _texts(texts), _room(room) {}
    std::optional<std::string> Get(const std::string& key) override {
        auto it = _texts.find(key);
        if (it == _texts.end()) return std::nullopt;
        return it->second;
    }
    bool Set(const std::string& key, const std::string& text) override {
        size_t used = 0;
        for (const auto& [k, t] : _texts)
            if (k != key) used += t.size();
        if (used + text.size() > _room) return false;
        _texts[key] = text;
        return true;
    }
    void Remove(const std::string& key) override { _texts.erase(key); }

private:
    std::map<std::string, std::string>& _texts;
    size_t _room;
};

RecordedRun MadeRun(const std::string& mode, int32_t points, int level = 0, size_t touches = 0) {
    RecordedRun run;
    run.build = "test";
    run.mode = mode;
    run.level = level;
    if (mode == "daily") run.day = "2027-01-0" + std::to_string(level + 1);
    if (mode == "daily") run.level = 0;
    // Touches whose places vary, so the packer cannot fold them away.
    uint32_t state = static_cast<uint32_t>(points) + 1;
    for (size_t i = 0; i < touches; ++i) {
        state = state * 1103515245u + 12345u;
        run.events.push_back(
            {static_cast<uint32_t>(i),
             {platform::PointerEvent::Type::Move,
              {static_cast<float>(state % 1080), static_cast<float>(state % 1920)}}});
    }
    run.claim = {points, 0, 0, {}, static_cast<uint32_t>(touches), "Lose"};
    return run;
}

TEST(RunShelf, EachSlotKeepsItsBestRun) {
    std::map<std::string, std::string> texts;
    platform::Log log;
    RunShelf shelf(std::make_unique<SmallStorage>(texts), "skyputt/runs/", log);
    struct Step {
        RecordedRun run;
        bool kept;
    };
    const Step steps[] = {
        {MadeRun("endless", 100), true},  {MadeRun("endless", 90), false},
        {MadeRun("endless", 100), false}, {MadeRun("endless", 140), true},
        {MadeRun("story", 10, 2), true},  {MadeRun("story", 5, 3), true},
        {MadeRun("story", 8, 2), false},  {MadeRun("daily", 30, 0), true},
        {MadeRun("daily", 20, 1), true},  {MadeRun("daily", 25, 0), false},
    };
    for (const Step& step : steps)
        EXPECT_EQ(shelf.Offer(step.run), step.kept)
            << RunShelf::SlotOf(step.run) << " " << step.run.claim.points;
    const std::pair<const char*, int32_t> best[] = {{"endless", 140},
                                                    {"story-2", 10},
                                                    {"story-3", 5},
                                                    {"daily-2027-01-01", 30},
                                                    {"daily-2027-01-02", 20}};
    // A shelf made again over the same storage finds them all.
    RunShelf again(std::make_unique<SmallStorage>(texts), "skyputt/runs/", log);
    for (const auto& [slot, points] : best) {
        auto kept = again.Kept(slot);
        ASSERT_TRUE(kept) << slot;
        EXPECT_EQ(kept->claim.points, points) << slot;
    }
    EXPECT_EQ(again.entries().size(), 5u);
    for (const auto& [key, text] : texts) EXPECT_EQ(key.rfind("skyputt/runs/", 0), 0u) << key;
}

TEST(RunShelf, WhenRoomRunsOutTheOldestRunsGoAndTheSaveStays) {
    struct Case {
        const char* name;
        size_t room;  // what the storage holds, the save included
    };
    const Case cases[] = {
        {"the shelf's own bound", SIZE_MAX},
        {"a storage that is full first", 60 * 1024},
    };
    for (const Case& c : cases) {
        std::map<std::string, std::string> texts;
        const std::string save(20 * 1024, 's');
        texts["skyputt/settings.json"] = save;
        platform::Log log;
        RunShelf shelf(std::make_unique<SmallStorage>(texts, c.room), "skyputt/runs/", log);
        // Story levels one after another, each run some 9 KiB of text.
        for (int level = 0; level < 40; ++level)
            EXPECT_TRUE(shelf.Offer(MadeRun("story", 10, level, 2000))) << c.name << " " << level;
        EXPECT_EQ(texts["skyputt/settings.json"], save) << c.name;
        size_t total = 0;
        for (const auto& entry : shelf.entries()) total += entry.size;
        EXPECT_LE(total, RunShelf::kMaxTotal) << c.name;
        // The newest levels are kept, the first ones went.
        EXPECT_TRUE(shelf.Kept("story-39")) << c.name;
        EXPECT_FALSE(shelf.Kept("story-0")) << c.name;
        EXPECT_EQ(shelf.entries().back().slot, "story-39") << c.name;
    }
}

TEST(RunShelf, ATabThatDoesNotHoldTheSaveWritesNothing) {
    std::map<std::string, std::string> texts;
    platform::Log log;
    RunShelf shelf(std::make_unique<SmallStorage>(texts), "skyputt/runs/", log,
                   [] { return false; });
    EXPECT_FALSE(shelf.Offer(MadeRun("endless", 100)));
    EXPECT_TRUE(texts.empty());
}

TEST(RunShelf, ADamagedIndexOrRunIsPassedOver) {
    std::map<std::string, std::string> texts;
    texts["r/index.txt"] = "x y z\n1 ../../etc 10 5\n2 endless 10 50\n2 endless 10 70\n";
    texts["r/endless.run"] = "not a run";
    platform::Log log;
    RunShelf shelf(std::make_unique<SmallStorage>(texts), "r/", log);
    ASSERT_EQ(shelf.entries().size(), 1u);
    EXPECT_FALSE(shelf.Kept("endless"));
    EXPECT_FALSE(shelf.Kept("../settings"));
    // The index says 50: a better run takes the slot.
    EXPECT_FALSE(shelf.Offer(MadeRun("endless", 40)));
    EXPECT_TRUE(shelf.Offer(MadeRun("endless", 60)));
    EXPECT_EQ(shelf.Kept("endless")->claim.points, 60);
}

}  // namespace
}  // namespace run_shelf_test
