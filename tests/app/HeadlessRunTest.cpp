#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/ErrorLogCheck.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

// POSIX leaves it to the program to declare this variable; it is handed to RunProgram as the
// child's environment.
extern char** environ;

namespace headless_run_test {
namespace {

namespace fs = std::filesystem;

using Outcome = support::ProgramOutcome;

// A file that can't be opened gives an empty string, which then fails in the caller's parse or
// comparison.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A temporary directory for one test (saves, scripts, scenes), removed after it.
class HeadlessRun : public testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("SKYPUTT_BIN");
        if (!bin) GTEST_SKIP() << "SKYPUTT_BIN is not set (run through ctest)";
        _bin = bin;
    }
    void TearDown() override { _errors.CheckPrinted(_printed, "the program"); }
    /// A run provokes an error whose line contains `part`.
    void ExpectErrorLog(std::string part) { _errors.Expect(std::move(part)); }

    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(_dir / name) << text;
        return _dir / name;
    }

    /// Runs the program with these arguments (no shell), saves in the test's directory.
    Outcome Start(std::vector<std::string> args) {
        args.insert(args.begin(), {_bin, "--save-dir", (_dir / "save").string()});
        Outcome run = support::RunProgram(std::move(args), environ, _dir.path());
        _printed += run.err;
        return run;
    }

    /// A run that must end well: its report, less the wall time (the one figure of the
    /// machine, not the game), so that two plays of the same game compare equal.
    nlohmann::json Played(std::vector<std::string> args) {
        Outcome run = Start(std::move(args));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Parsing with exceptions off yields a discarded value instead of throwing when the output
        // is not JSON. The check for an object comes before erase, which throws on other types.
        nlohmann::json json = nlohmann::json::parse(run.out, nullptr, false);
        if (json.is_object()) json.erase("wallTime");
        return json;
    }

    // Counts newline characters, so text after the last newline is not counted.
    static size_t Lines(const std::string& text) {
        size_t n = 0;
        for (char c : text) n += c == '\n';
        return n;
    }

    std::string _bin;
    support::TempFolder _dir{"run"};
    support::ErrorLogCheck _errors;
    std::string _printed;  // what every run wrote to its standard error
};

TEST_F(HeadlessRun, PlaysTheSceneAndPrintsTheReport) {
    Outcome run = Start({"--headless", "--frames", "300", "--seed", "7", "--report", "-"});
    // Stops here on failure, because parsing the output of a failed run would throw and hide the
    // error text.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["frames"], 300);
    // A headless frame is 1/60 s of game time: 300 frames make 5 seconds.
    EXPECT_NEAR(report["gameTime"].get<double>(), 5.0, 1e-6);
    EXPECT_EQ(report["seed"], 7);
    EXPECT_TRUE(report["wallTime"].is_number());
    for (const char* key :
         {"state", "mode", "level", "money", "landings", "allScores", "multiplier", "difficulty",
          "shots", "ball", "gamesEnded", "wins", "losses", "runtime"})
        EXPECT_TRUE(report.contains(key)) << key;
    // What the scene holds, so a long run can show that nothing piles up.
    for (const char* key : {"objects", "components", "tweens", "sequences"})
        EXPECT_TRUE(report["runtime"][key].is_number_unsigned()) << key;
    EXPECT_GT(report["runtime"]["objects"].get<int>(), 100);
    // Every object counts for at least one component on average, so the total can't fall below the
    // number of objects.
    EXPECT_GE(report["runtime"]["components"], report["runtime"]["objects"]);
}

TEST_F(HeadlessRun, StopsOnGameTimeAndWritesTheReportToAFile) {
    Outcome run =
        Start({"--headless", "--seconds", "1.5", "--report", (_dir / "report.json").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // With a file named for the report, standard output stays empty; only "-" sends it there.
    EXPECT_TRUE(run.out.empty()) << run.out;
    nlohmann::json report = nlohmann::json::parse(ReadFile(_dir / "report.json"));
    // 1.5 s at 60 frames a second.
    EXPECT_EQ(report["frames"], 90);
}

TEST_F(HeadlessRun, PlaysAnInputScript) {
    fs::path script = Write("touches.txt",
                            "# a short drag\n0.2 down 540 900\n0.3 move 540 700\n0.4 up 540 700\n");
    // 60 frames are one second, long enough to pass the last touch at 0.4 s.
    Outcome run =
        Start({"--headless", "--frames", "60", "--input-script", script.string(), "--report", "-"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(HeadlessRun, ABrokenSceneNamesTheFileAndRunsNothing) {
    fs::path scene =
        Write("broken.json", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    Outcome run = Start({"--headless", "--scene", scene.string(), "--report", "-"});
    // The exit codes tell failures apart: 3 for a scene that does not load, 2 for a bad option or
    // input script, 1 for a report or recording that can't be written.
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.err.find(scene.string() + ": /objects/0/components/0/type"), std::string::npos)
        << run.err;
    EXPECT_TRUE(run.out.empty()) << "no report after a failed load";
}

TEST_F(HeadlessRun, AReportThatCannotBeWrittenFailsTheRun) {
    // The parent directory is never created, so opening the file must fail.
    fs::path report = _dir / "no-such-dir" / "report.json";
    Outcome run = Start({"--headless", "--frames", "5", "--report", report.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(report.string()), std::string::npos) << run.err;
}

TEST_F(HeadlessRun, AMissingSceneFileIsNamed) {
    fs::path scene = _dir / "absent.json";
    Outcome run = Start({"--headless", "--scene", scene.string()});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find(scene.string()), std::string::npos) << run.err;
}

TEST_F(HeadlessRun, ASceneOrScriptThatIsNoFileIsNamedAndNeverRead) {
    // A link to an endless device, a directory, a pipe no one writes: each is
    // refused at once, by name, instead of read until the memory runs out.
    fs::create_symlink("/dev/zero", _dir / "zero.json");
    fs::create_directories(_dir / "folder.json");
    ASSERT_EQ(::mkfifo((_dir / "pipe.json").c_str(), 0644), 0);
    struct Case {
        const char* option;
        const char* file;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {"--scene", "zero.json", 3, "cannot read the file: it is a device, not a file"},
        {"--scene", "folder.json", 3, "cannot read the file: it is a directory, not a file"},
        {"--scene", "pipe.json", 3, "cannot read the file: it is a pipe, not a file"},
        {"--input-script", "zero.json", 2, "cannot read the input script: it is a device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.file);
        const std::string file = (_dir / c.file).string();
        Outcome run = Start({"--headless", "--frames", "5", c.option, file});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(file + ": " + c.says), std::string::npos) << run.err;
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
    }
}

TEST_F(HeadlessRun, ABadOptionIsOneLineAndExitCodeTwo) {
    const std::vector<std::vector<std::string>> lines = {
        {"--headless", "--frames", "many"},
        {"--headless", "--frames", "5", "--daily", "2027-02-30"},  // no such day
        {"--headless", "--frames", "5", "--daily", "9999-01-01"},  // not out yet
        {"--headless", "--frames", "5", "--daily", "03/01/2027"},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line[2]);
        Outcome run = Start(line);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
        EXPECT_NE(run.err.find(line.size() == 3 ? "--frames" : "--daily"), std::string::npos)
            << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

TEST_F(HeadlessRun, ABadInputScriptNamesTheLineAndRunsNothing) {
    fs::path script = Write("bad.txt", "0.5 down 10 10\n0.2 up 10 10\n");
    Outcome run = Start({"--headless", "--input-script", script.string(), "--report", "-"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(script.string() + ":2:"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
}

TEST_F(HeadlessRun, HelpListsTheOptions) {
    Outcome run = Start({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("--input-script FILE"), std::string::npos) << run.out;
}

TEST_F(HeadlessRun, SameSeedAndScriptGiveTheSameReport) {
    fs::path script = Write("touches.txt", "0.2 down 540 900\n0.3 move 500 600\n0.5 up 500 600\n");
    auto report = [&] {
        Outcome run = Start({"--headless", "--frames", "240", "--seed", "42", "--input-script",
                             script.string(), "--report", "-"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        nlohmann::json json = nlohmann::json::parse(run.out);
        json.erase("wallTime");  // the one figure of the machine, not the game
        return json;
    };
    // 240 frames are 4 seconds, so the game runs on well after the touch ends at 0.5 s and a
    // difference would have time to show.
    EXPECT_EQ(report(), report());
}

TEST_F(HeadlessRun, ARecordedBotGameReplaysToTheSameLandingsAndScore) {
    fs::path recording = _dir / "game.txt";
    nlohmann::json played =
        Played({"--headless", "--autoplay=0.3", "--mode", "story", "--seed", "11", "--seconds",
                "80", "--record", recording.string(), "--report", "-"});
    // 80 s: the bot watches the revive and x5 adverts on its way through a level.
    std::string text = ReadFile(recording);
    // rfind with position 0 matches only at the start of the text: the seed must be the first line
    // of the recording.
    EXPECT_EQ(text.rfind("seed 11\n", 0), 0u) << text;
    fs::remove_all(_dir / "save");  // the replay starts from the same (empty) progress
    // No --seed: the recording's own, and no bot: its touches are the recording's.
    nlohmann::json replayed = Played(
        {"--headless", "--input-script", recording.string(), "--seconds", "80", "--report", "-"});
    EXPECT_EQ(played, replayed);
    // Two runs in which nothing happened would compare equal as well, so the game must have had
    // landings and reached an end.
    EXPECT_GT(played["landings"].get<int>(), 0) << played.dump();
    EXPECT_GT(played["gamesEnded"].get<int>(), 0) << played.dump();
}

TEST_F(HeadlessRun, ARecordingKeepsTheAdvertNetworkItWasPlayedWith) {
    fs::path recording = _dir / "ads.txt";
    ExpectErrorLog("No fill.");  // the adverts that did not come, logged as the game does
    // Short adverts that half the time do not come: a replay on the default
    // network would play another game.
    nlohmann::json played = Played({"--headless", "--autoplay=0.1", "--mode", "endless", "--seed",
                                    "6", "--seconds", "60", "--ads", "fill=0.5,duration=2",
                                    "--record", recording.string(), "--report", "-"});
    std::string text = ReadFile(recording);
    EXPECT_NE(text.find("\nads fill=0.5,latency=0.5,duration=2,fail=0,repeat=0\n"),
              std::string::npos)
        << text;
    fs::remove_all(_dir / "save");
    nlohmann::json replayed = Played(
        {"--headless", "--input-script", recording.string(), "--seconds", "60", "--report", "-"});
    EXPECT_EQ(played, replayed);
    // Several games: some adverts came and were watched, some did not.
    EXPECT_GT(played["ads"]["playedToEnd"].get<int>(), 0) << played.dump();
    EXPECT_GT(played["ads"]["failed"].get<int>(), 0) << played.dump();
}

TEST_F(HeadlessRun, ARecordingThatCannotBeWrittenFailsBeforeAnyFrame) {
    fs::path recording = _dir / "no-such-dir" / "game.txt";
    Outcome run =
        Start({"--headless", "--frames", "5", "--record", recording.string(), "--report", "-"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(Lines(run.err), 1u) << run.err;
    EXPECT_NE(run.err.find(recording.string()), std::string::npos) << run.err;
    // An empty output shows that the recording is opened before play starts, not when the run
    // ends.
    EXPECT_TRUE(run.out.empty()) << "nothing played, so no report";
}

TEST_F(HeadlessRun, AnExplicitSeedPlaysARecordingWithAWarning) {
    fs::path script = Write("game.txt", "seed 3\n0.2 down 540 900\n0.4 up 500 600\n");
    // The option wins over the seed 3 in the script. The touches still play and the run succeeds,
    // but the warning on standard error names the seed they were recorded with.
    Outcome run = Start({"--headless", "--frames", "30", "--seed", "4", "--input-script",
                         script.string(), "--report", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["seed"], 4);
    EXPECT_NE(run.err.find("recorded with (3)"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace headless_run_test
