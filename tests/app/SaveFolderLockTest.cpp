#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/SaveFolderLock.h"
#include "app/author/AuthorTool.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

// POSIX leaves this declaration to the program. Through it the started games get this process's
// environment.
extern char** environ;

namespace save_folder_lock_test {
namespace {

namespace fs = std::filesystem;

/// A save folder (and a place for a run's output) for one test, removed after it.
class SaveFolderLockTest : public testing::Test {
protected:
    fs::path Save() const { return _dir / "save"; }
    /// Whether some process holds the folder's lock now (asked without keeping it).
    bool Locked() const {
        const int fd = ::open((Save() / app::SaveFolderLock::kFileName).c_str(), O_RDWR);
        // A lock file that is not there yet counts as not locked, so the caller can poll while the
        // game is still starting. Without O_CREAT the question leaves no file behind.
        if (fd < 0) return false;
        // LOCK_NB makes flock return at once instead of waiting, and a failure is read as held
        // elsewhere. On success this call holds the lock itself for a moment, until the close
        // below gives it back.
        const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        return taken;
    }

    support::TempFolder _dir{"lock"};
};

TEST_F(SaveFolderLockTest, ASecondLockOnTheFolderIsRefusedUntilTheFirstGoes) {
    {
        app::SaveFolderLock first(Save());
        EXPECT_TRUE(first.held());
        EXPECT_TRUE(fs::exists(Save() / "settings.lock")) << "the folder is made for it";
        try {
            // A refusal is thrown from the constructor, so the line after this is reached only if
            // both locks were granted.
            app::SaveFolderLock second(Save());
            ADD_FAILURE() << "a second lock on a held folder";
        } catch (const app::SaveFolderLock::Busy& busy) {
            const std::string line = busy.what();
            EXPECT_NE(line.find(Save().string()), std::string::npos) << line;
            EXPECT_NE(line.find("another game is using"), std::string::npos) << line;
        }
        app::SaveFolderLock elsewhere(_dir / "other");  // another folder is another lock
        EXPECT_TRUE(elsewhere.held());
    }
    app::SaveFolderLock again(Save());
    EXPECT_TRUE(again.held());
}

TEST_F(SaveFolderLockTest, ASecondGameOnTheFolderExitsWithOneLineAndAKilledFirstLeavesNoLock) {
    const char* bin = std::getenv("SKYPUTT_BIN");
    if (!bin) GTEST_SKIP() << "SKYPUTT_BIN is not set (run through ctest)";
    // A first game that plays for hours unless killed.
    std::vector<std::string> first = {bin,         "--headless", "--autoplay",
                                      "--mode",    "endless",    "--seconds",
                                      "100000000", "--save-dir", Save().string()};
    std::vector<char*> argv;
    for (auto& a : first) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!Locked() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(Locked()) << "the first game never took its lock";

    support::ProgramOutcome second = support::RunProgram(
        {bin, "--headless", "--frames", "5", "--save-dir", Save().string()}, environ, _dir.path());
    EXPECT_EQ(second.exitCode, 1) << second.err;
    EXPECT_EQ(second.err, "skyputt: another game is using the save folder " + Save().string() +
                              " (close it first, or give this one its own --save-dir)\n");

    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The system let go of the lock with the process: a new game starts at once.
    support::ProgramOutcome next = support::RunProgram(
        {bin, "--headless", "--frames", "5", "--save-dir", Save().string()}, environ, _dir.path());
    EXPECT_EQ(next.exitCode, 0) << next.err;
}

std::string TextOf(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The command that runs `args` as a user the folder's permissions hold back:
/// root writes anywhere, so a root test plays the game as nobody.
std::vector<std::string> AsAPlayer(std::vector<std::string> args) {
    if (::geteuid() != 0) return args;
    std::vector<std::string> command = {"setpriv", "--reuid=nobody", "--regid=nogroup",
                                        "--clear-groups"};
    command.insert(command.end(), args.begin(), args.end());
    return command;
}

/// Whether the player AsAPlayer runs as can start `bin` and reach `folder`
/// (a checkout in root's own home is closed to nobody).
bool PlayerReaches(const std::string& bin, const fs::path& folder, const fs::path& out) {
    support::ProgramOutcome probe = support::RunProgram(
        AsAPlayer({"sh", "-c", "test -x \"$0\" && test -x \"$1\"", bin, folder.string()}), environ,
        out);
    return probe.exitCode == 0;
}

TEST_F(SaveFolderLockTest, AFolderThatCannotBeLockedOrSavedInRefusesTheGame) {
    const char* bin = std::getenv("SKYPUTT_BIN");
    if (!bin) GTEST_SKIP() << "SKYPUTT_BIN is not set (run through ctest)";
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string error;      // the one line, after the save folder's path
        bool readOnly = false;  // a folder only the player's permissions hold back
    };
    const std::string lock = std::string("/") + app::SaveFolderLock::kFileName;
    const Case cases[] = {
        {"the lock file is a directory",
         [](const fs::path& save) { fs::create_directories(save / "settings.lock"); },
         lock + " is a directory, not a file"},
        {"the lock file is a link",
         [](const fs::path& save) {
             fs::create_directories(save);
             fs::create_symlink("/dev/null", save / "settings.lock");
         },
         lock + " is a link, not a file"},
        {"a read-only folder with no lock file",
         [](const fs::path& save) {
             fs::create_directories(save);
             std::ofstream(save / "settings.json") << R"({"Money": 9621, "Level": 4})";
             fs::permissions(save, fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
         },
         lock + " cannot be opened (Permission denied)", true},
        {"a read-only folder whose lock file takes a lock",
         [](const fs::path& save) {
             fs::create_directories(save);
             std::ofstream(save / "settings.json") << R"({"Money": 9621, "Level": 4})";
             std::ofstream(save / "settings.lock");
             fs::permissions(save / "settings.lock", fs::perms::all);
             fs::permissions(save, fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
         },
         ": no file can be made there (Permission denied)", true},
    };
    // The player the game runs as must reach the save folder, as in a home folder.
    fs::permissions(_dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
    const bool asPlayer = PlayerReaches(bin, _dir.path(), _dir.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.readOnly && !asPlayer) {
            std::cout << "[ SKIPPED  ] " << c.name << ": nobody cannot reach " << bin << "\n";
            continue;
        }
        fs::remove_all(Save());
        c.make(Save());
        const std::string before = TextOf(Save() / "settings.json");
        std::vector<std::string> command = {bin,  "--headless", "--autoplay",   "--frames",
                                            "60", "--save-dir", Save().string()};
        support::ProgramOutcome run =
            support::RunProgram(c.readOnly ? AsAPlayer(command) : command, environ, _dir.path());
        EXPECT_EQ(run.exitCode, 1) << run.err;
        const std::string head = c.error.front() == ':' ? "skyputt: cannot save progress in "
                                                        : "skyputt: cannot lock the save folder: ";
        EXPECT_EQ(run.err.rfind(head + Save().string() + c.error, 0), 0u) << run.err;
        EXPECT_NE(run.err.find("--save-dir"), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(TextOf(Save() / "settings.json"), before) << "the save is untouched";
        fs::permissions(Save(), fs::perms::owner_all);
        EXPECT_FALSE(fs::exists(Save() / app::SaveFolderLock::kProbeName));
    }
}

TEST_F(SaveFolderLockTest, TheAuthorsDecreaseLevelWaitsForNoGameOnTheFolder) {
    fs::create_directories(Save());
    std::ofstream(Save() / "settings.json") << R"({"Level": 3})";
    // Runs the tool inside this process with streams of its own, returns its exit code and
    // replaces err with what it wrote there.
    auto decrease = [&](std::string& err) {
        std::ostringstream out, errors;
        const int code =
            app::RunAuthor({"decrease-level", "--save-dir", Save().string()}, out, errors);
        err = errors.str();
        return code;
    };
    std::string err;
    {
        const app::SaveFolderLock game(Save());  // as a running game holds it
        EXPECT_EQ(decrease(err), 1);
        EXPECT_NE(err.find("another game is using the save folder " + Save().string()),
                  std::string::npos)
            << err;
    }
    // The same command passes once the lock is gone, so it was the lock that refused it before.
    EXPECT_EQ(decrease(err), 0) << err;
}

}  // namespace
}  // namespace save_folder_lock_test
