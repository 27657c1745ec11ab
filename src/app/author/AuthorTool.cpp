#include "app/author/AuthorTool.h"

#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "app/DataFolder.h"
#include "app/HeadlessRunner.h"
#include "content/LevelWriter.h"
#include "content/LoadError.h"
#include "content/SceneLoader.h"
#include "game/common/SettingsKeys.h"
#include "game/course/Platform.h"
#include "platform/scene/Scene.h"

namespace app {

namespace {

/// A command that cannot run as asked: a level out of range, a folder that is
/// not there. Like a bad command line, it exits with code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The level's course as the game builds it once the level is shown: every
/// Platform on it and below it, skipping hidden objects, in hierarchy order.
void CollectPlatforms(const platform::SceneObject& object, std::vector<game::Platform*>& out) {
    if (auto* platform = object.GetComponent<game::Platform>()) out.push_back(platform);
    // The starting object's own active flag is not tested, so a level that is itself hidden can
    // still be summarised. A hidden child is left out with everything below it.
    for (const auto& child : object.children())
        if (child->activeSelf()) CollectPlatforms(*child, out);
}

std::string Place(const glm::vec3& at) {
    std::ostringstream text;
    text << "(" << at.x << ", " << at.y << ", " << at.z << ")";
    return text.str();
}

/// "Level03: 6 platforms, the finish FinishPlatform at (1, 6, 70)".
std::string Summary(const game::Level& level) {
    std::vector<game::Platform*> platforms;
    CollectPlatforms(level.object(), platforms);
    std::string text = level.object().name() + ": " + std::to_string(platforms.size()) +
                       (platforms.size() == 1 ? " platform" : " platforms");
    // Calling back() on an empty vector is undefined, so a level without platforms ends here, as
    // in "Level03: 0 platforms".
    if (platforms.empty()) return text;
    const platform::SceneObject& finish = platforms.back()->object();
    return text + ", the finish " + finish.name() + " at " + Place(finish.position());
}

}  // namespace

AuthorTool::AuthorTool(AuthorCommand command) : _command(std::move(command)) {
    // Lines are shown after the command, as warnings of the tool.
    _log.SetEchoLevel(static_cast<int>(platform::LogLevel::Error) + 1);
}

AuthorTool::~AuthorTool() {
    _engine.reset();  // the scene goes before the stores it reads
}

std::filesystem::path AuthorTool::SceneFile(const AuthorCommand& command) {
    return command.scene ? std::filesystem::path(*command.scene)
                         : DataFolder::File(DataFolder::kMarker);
}

int AuthorTool::Run(std::ostream& out, std::ostream& err) {
    // The order of the handlers matters: UsageError is also a std::exception, and the last handler
    // would give it kExitFailure instead of kExitUsage.
    try {
        Load();
        std::ostringstream done;  // shown only once everything has worked
        Execute(done);
        // Reached only when the command succeeded; if it throws, the error line is shown and the
        // collected warnings are not.
        ReportLog(err);
        out << done.str();
        return kExitOk;
    } catch (const UsageError& e) {
        err << "skyputt author: " << e.what() << "\n";
        return kExitUsage;
    } catch (const content::LoadError& e) {
        err << "skyputt author: " << e.what() << "\n";
        return kExitUsage;
    } catch (const std::exception& e) {
        err << "skyputt author: " << e.what() << "\n";
        return kExitFailure;
    }
}

void AuthorTool::Load() {
    // The scene is read first: a file that does not parse touches no save folder.
    std::filesystem::path scene = SceneFile(_command);
    const content::SceneLoader loader = content::SceneLoader::FromFile(scene);
    if (_command.saveDir) {
        std::error_code ec;
        if (!std::filesystem::is_directory(*_command.saveDir, ec))
            throw UsageError("--save-dir: there is no folder " + *_command.saveDir);
        _lock.emplace(*_command.saveDir);
        _saved = std::make_unique<platform::FileSettingsStore>(*_command.saveDir, _log);
        for (const auto& [key, value] : _saved->values()) _store.SetInt(key, value);
    }
    _engine = std::make_unique<platform::Engine>(_store, _log);
    loader.LoadInto(*_engine);
    _file = content::LevelFile::Open(scene);
    _manager = _engine->scene().FindObjectOfType<game::LevelManager>(true);
    if (!_manager) throw UsageError(scene.string() + ": the scene has no LevelManager");
}

void AuthorTool::Execute(std::ostream& out) {
    switch (_command.kind) {
        case AuthorCommand::Kind::List:
            return List(out);
        case AuthorCommand::Kind::MakePlatform:
            return MakePlatform(out);
        case AuthorCommand::Kind::DeleteAll:
            return DeleteAll(out);
        case AuthorCommand::Kind::DecreaseLevel:
            return DecreaseLevel(out);
        case AuthorCommand::Kind::ActivateCurrentLevel:
            return ActivateCurrentLevel(out);
    }
}

void AuthorTool::List(std::ostream& out) {
    const auto& levels = _manager->Levels();
    out << levels.size() << (levels.size() == 1 ? " level" : " levels") << " in "
        << _file->path().string() << "\n";
    for (size_t i = 0; i < levels.size(); ++i) {
        const game::Level& level = *levels[i];
        // The number shown is the index plus one, the same number --level takes.
        out << std::setw(4) << (i + 1) << "  " << Summary(level) << "  (platformCount "
            << level.platformCount << ", scaleModify " << level.scaleModify << ", rangeModify "
            << level.rangeModify << ")\n";
    }
}

void AuthorTool::MakePlatform(std::ostream& out) {
    game::Level& level = TargetLevel();
    // Looked up first, while the live objects still match the file they were loaded from.
    nlohmann::ordered_json& description = DescriptionOf(level);
    std::vector<std::string> fields;
    // Collects only the values given on the command line. With --count 8 alone it holds just
    // platformCount, and the layout uses the scene's own scaleModify and rangeModify.
    if (_command.count) {
        level.platformCount = *_command.count;
        fields.push_back("platformCount");
    }
    if (_command.scaleModify) {
        level.scaleModify = *_command.scaleModify;
        fields.push_back("scaleModify");
    }
    if (_command.rangeModify) {
        level.rangeModify = *_command.rangeModify;
        fields.push_back("rangeModify");
    }
    // The designer lays out the level that is shown: the layout reads only
    // active platforms.
    level.object().SetActive(true);
    // Seeded after loading and right before the layout, so random numbers drawn earlier cannot
    // change the result.
    _engine->random().Seed(_command.seed);
    // Drops what was logged during loading, so ReportLog shows only the warnings of the command
    // itself.
    _log.ClearCapture();
    level.Spawn();
    // Both writes read the live level, so they have to follow Spawn; placed earlier they would
    // store the old layout.
    content::LevelWriter::WriteAuthoring(description, level, fields);
    content::LevelWriter::WriteChildren(description, level);
    out << Summary(level) << "\n";
    Save(out);
}

void AuthorTool::DeleteAll(std::ostream& out) {
    game::Level& level = TargetLevel();
    nlohmann::ordered_json& description = DescriptionOf(level);
    _log.ClearCapture();
    level.DestroyAll();
    content::LevelWriter::WriteChildren(description, level);
    out << Summary(level) << "\n";
    Save(out);
}

void AuthorTool::DecreaseLevel(std::ostream& out) {
    int before = _manager->CurrentLevelIndex();
    _log.ClearCapture();
    _manager->DecreaseLevel();
    int after = _store.GetInt(game::keys::kLevel);
    // Needs the store that Load makes only when --save-dir is given, which CheckFits demands for
    // this command. Just this one key is copied back, so other values changed in the working copy
    // stay out of the folder.
    _saved->SetInt(game::keys::kLevel, after);
    _saved->Save();
    // Save reports failure through this flag, so it is turned into an exception here to reach the
    // exit code and keep the success line from being printed.
    if (!_saved->lastSaveOk())
        throw std::runtime_error("the saved progress in " + *_command.saveDir +
                                 " could not be written");
    out << "saved Level: " << before << " -> " << after << " (in " << *_command.saveDir << ")\n";
}

void AuthorTool::ActivateCurrentLevel(std::ostream& out) {
    const auto& levels = _manager->Levels();
    if (levels.empty()) throw UsageError("the LevelManager has no levels");
    std::vector<nlohmann::ordered_json*> descriptions;
    // Keeps one pointer per level in play order, so index i below pairs a live level with its own
    // JSON. All levels are rewritten because making one active also concerns the flags of the
    // others.
    for (const auto& level : levels) descriptions.push_back(&DescriptionOf(*level));
    _log.ClearCapture();
    _manager->ActivateCurrentLevel();
    for (size_t i = 0; i < levels.size(); ++i)
        content::LevelWriter::WriteActive(*descriptions[i], levels[i]->object());
    out << _manager->CurrentLevel().object().name() << " is the active level (saved Level "
        << _manager->CurrentLevelIndex() << ")\n";
    Save(out);
}

game::Level& AuthorTool::TargetLevel() const {
    const auto& levels = _manager->Levels();
    // Read without a test because both commands that call this need --level, and the parser
    // refuses anything below 1. With 12 levels, 12 gives index 11 and 13 throws.
    int number = *_command.level;
    if (number > static_cast<int>(levels.size()))
        throw UsageError("--level: expected a level from 1 to " + std::to_string(levels.size()) +
                         ", got " + std::to_string(number));
    return *levels[static_cast<size_t>(number - 1)];
}

nlohmann::ordered_json& AuthorTool::DescriptionOf(const game::Level& level) {
    return _file->ObjectAt(level.object().Path());
}

void AuthorTool::Save(std::ostream& out) {
    _file->Save();
    out << "wrote " << _file->path().string() << "\n";
}

void AuthorTool::ReportLog(std::ostream& err) const {
    for (const platform::Log::Entry& entry : _log.Entries())
        if (entry.level != platform::LogLevel::Info)
            err << "skyputt author: warning: " << entry.text << "\n";
}

int RunAuthor(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Parsing comes before the tool is made, so a bad command line or --help touches neither the
    // scene nor the save folder.
    AuthorParse parsed = ParseAuthorCommand(args);
    if (!parsed.ok()) {
        err << "skyputt author: " << parsed.error << "\n";
        return kExitUsage;
    }
    if (parsed.command.help) {
        out << AuthorHelpText();
        return kExitOk;
    }
    // The temporary tool is destroyed at the end of this statement, which releases the folder lock
    // before the caller gets the exit code.
    return AuthorTool(parsed.command).Run(out, err);
}

}  // namespace app
