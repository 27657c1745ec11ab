#include <chrono>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/SaveFolderLock.h"
#include "app/author/AuthorTool.h"
#include "app/window/WindowRunner.h"

int main(int argc, char** argv) {
    auto launched = std::chrono::steady_clock::now();
    std::vector<std::string> args(argv + 1, argv + argc);
    // The level designer's commands have a command line of their own.
    if (!args.empty() && args[0] == "author")
        return app::RunAuthor({args.begin() + 1, args.end()}, std::cout, std::cerr);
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
    auto play = [&] {
        if (!options.headless)
            return app::WindowRunner(options, launched).Run(std::cout, std::cerr);
        return app::HeadlessRunner(options).Run(std::cout, std::cerr);
    };
    try {
        // A replay plays on a store of its own: the player's save folder is not even locked.
        if (options.replay) {
            options.saveDir.reset();
            return play();
        }
        if (!options.saveDir) options.saveDir = app::WindowRunner::PreferencesPath();
        // Held to the end of the program: two games on one save would each
        // write over the other's progress.
        const app::SaveFolderLock lock(*options.saveDir);
        return play();
    } catch (const std::exception& e) {
        std::cerr << "skyputt: " << e.what() << "\n";
        return app::kExitFailure;
    }
}
