// The headless game as a WebAssembly program for node: the browser build's game
// and physics, run from a script with the command line of `skyputt --headless`
// (the browser's simulation, recorded and replayed without a page).
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/SaveFolderLock.h"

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
        std::cerr << "skyputt: this program has no window: run it with --headless\n";
        return app::kExitUsage;
    }
    if (!options.saveDir) {
        std::cerr << "skyputt: --save-dir: this program has no preferences folder of its own\n";
        return app::kExitUsage;
    }
    try {
        const app::SaveFolderLock lock(*options.saveDir);
        return app::HeadlessRunner(options).Run(std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "skyputt: " << e.what() << "\n";
        return app::kExitFailure;
    }
}
