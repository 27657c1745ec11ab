#include <iostream>
#include <string>
#include <vector>

#include "app/server/BoardServer.h"
#include "app/server/ServerOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    app::server::ServerOptions options = app::server::ServerOptions::Parse(args, error);
    if (!error.empty()) {
        std::cerr << "skyputt-server: " << error << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << app::server::ServerOptions::HelpText();
        return 0;
    }
    return app::server::BoardServer::Run(options, std::cerr);
}
