/*
 * Turns the process arguments into options, plays one headless run and returns its exit code. A
 * parse error is handled before help, so a bad option beside --help still ends with the usage
 * code. An exception that leaves the run becomes one line on standard error and the failure code.
 */
#include <SDL.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/Options.h"

namespace {

/// The platform's place for saved progress, or nothing when it has none.
std::optional<std::string> PreferencesPath() {
    char* path = SDL_GetPrefPath("Skyputt", "skyputt");
    if (!path) return std::nullopt;
    // SDL leaves the string to the caller, so it is copied before SDL_free releases it.
    std::string dir(path);
    SDL_free(path);
    return dir;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.ok()) {
        std::cerr << "skyputt: " << parsed.error << "\n";
        return app::kExitUsage;
    }
    app::Options options = parsed.options;
    if (options.help) {
        std::cout << app::HelpText();
        return app::kExitOk;
    }
    if (!options.headless) {
        std::cerr << "skyputt: the window is not built yet; running headless\n";
        options.headless = true;
    }
    // Stays empty when the platform has no such folder either.
    if (!options.saveDir) options.saveDir = PreferencesPath();
    try {
        return app::HeadlessRunner(options).Run(std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "skyputt: " << e.what() << "\n";
        return app::kExitFailure;
    }
}
