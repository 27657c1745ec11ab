#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/SaveFolderLock.h"
#include "app/author/AuthorCommand.h"
#include "content/LevelFile.h"
#include "game/course/Level.h"
#include "game/course/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/store/FileSettingsStore.h"
#include "platform/store/SettingsStore.h"

namespace app {

/// `skyputt author`: loads the whole scene through the game's own loader, runs
/// one authoring command on the live LevelManager or Level, and writes what it
/// changed into the file that holds the levels. Nothing runs a frame, so the
/// platforms stand where the file puts them. A fault of any kind leaves every
/// file as it was.
class AuthorTool {
public:
    explicit AuthorTool(AuthorCommand command);
    ~AuthorTool();
    AuthorTool(const AuthorTool&) = delete;
    AuthorTool& operator=(const AuthorTool&) = delete;

    /// Runs the command: what it did goes to `out`, faults to `err` as one line.
    /// Returns the exit code: 0 done, 1 a failure while running or writing, 2 a
    /// bad argument, a level out of range or a scene that does not load.
    int Run(std::ostream& out, std::ostream& err);
    /// The scene file the command reads: --scene, else the game's own.
    static std::filesystem::path SceneFile(const AuthorCommand& command);

private:
    void Load();
    void Execute(std::ostream& out);
    void List(std::ostream& out);
    void MakePlatform(std::ostream& out);
    void DeleteAll(std::ostream& out);
    void DecreaseLevel(std::ostream& out);
    void ActivateCurrentLevel(std::ostream& out);
    /// The level --level names, checked against the levels there are.
    game::Level& TargetLevel() const;
    nlohmann::ordered_json& DescriptionOf(const game::Level& level);
    void Save(std::ostream& out);
    void ReportLog(std::ostream& err) const;

    AuthorCommand _command;
    platform::Log _log;
    platform::MemorySettingsStore _store;  // what the scene reads and writes
    std::optional<SaveFolderLock> _lock;   // --save-dir: no game writes there meanwhile
    std::unique_ptr<platform::FileSettingsStore> _saved;  // --save-dir, read once
    std::unique_ptr<platform::Engine> _engine;
    std::optional<content::LevelFile> _file;
    game::LevelManager* _manager = nullptr;
};

/// `skyputt author <args>`: parses the arguments after "author", runs, and
/// returns the exit code.
int RunAuthor(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
