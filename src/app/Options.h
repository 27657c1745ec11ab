#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/board/BoardAddress.h"
#include "platform/ads/AdSettings.h"
#include "platform/core/Calendar.h"
#include "platform/input/ScreenInsets.h"

namespace app {

/// The game's mode as the command line names it; Daily is the course of the day.
enum class StartMode { Story, Endless, Daily };

/// The command line of `skyputt`, parsed.
struct Options {
    bool headless = false;
    std::optional<float> autoplay;  ///< the bot's skill 0..1 when it plays
    std::optional<StartMode> mode;  ///< pressed through the menu's own operation
    /// The day of --daily: the game's calendar stands on it for the whole run.
    std::optional<platform::DayNumber> daily;
    std::optional<int64_t> frames;
    std::optional<double> seconds;  ///< of game time
    std::optional<int> games;       ///< games ended with a result
    std::optional<uint64_t> seed;
    std::optional<std::string> saveDir;  ///< default: the platform's preferences path
    std::optional<std::string> scene;    ///< default: the scene next to the sources
    std::optional<std::string> inputScript;
    std::optional<std::string> record;  ///< where the game's touches are written as a script
    std::optional<std::string> report;  ///< a file, or "-" for stdout
    /// A recorded run to play from its first frame, a kept run's file or a link.
    std::optional<std::string> replay;
    /// The site address a run's link begins with.
    std::string site = "https://skyputt.example/play/";
    /// The day's board finished daily runs are sent to; none: the game is offline.
    std::optional<BoardAddress> board;
    std::optional<std::string> screenshot;
    glm::ivec2 screen{1080, 1920};  ///< headless screen size in pixels
    glm::ivec2 window{540, 960};
    /// The screen's covered edges in the game screen's pixels; none given: the host's own.
    std::optional<platform::ScreenInsets> safeArea;
    /// How the simulated advert network behaves; none given: a recording's, else the defaults.
    std::optional<platform::AdSettings> ads;
    bool mute = false;
    bool noScenery = false;  ///< the islands, clouds and props stay out (to weigh their cost)
    bool verbose = false;
    bool help = false;
};

/// What parsing gave: the options, or one line saying what is wrong.
struct ParseResult {
    Options options;
    std::string error;  ///< empty when the command line is good
    bool ok() const { return error.empty(); }
};

/// Parses the arguments after the program name. Values go as "--opt value" or
/// "--opt=value"; --autoplay takes its skill only as "--autoplay=SKILL".
ParseResult ParseOptions(const std::vector<std::string>& args);
/// The text of --help: every option, one a line.
std::string HelpText();

}  // namespace app
