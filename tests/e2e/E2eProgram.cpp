#include "e2e/E2eProgram.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/ErrorLogCheck.h"
#include "support/TempFolder.h"

namespace e2e {

nlohmann::json RunProgram(const std::string& args, const std::vector<std::string>& expectedErrors) {
    const char* bin = std::getenv("SKYPUTT_BIN");
    EXPECT_NE(bin, nullptr) << "SKYPUTT_BIN names the game program";
    if (!bin) return {};
    support::TempFolder dir("e2e-program");
    const std::string command = std::string(bin) + " --headless " + args + " --report - 2>'" +
                                (dir / "stderr").string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    if (!pipe) return {};
    std::string out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << command;
    support::ErrorLogCheck errors;
    for (const std::string& part : expectedErrors) errors.Expect(part);
    std::ostringstream printed;
    printed << std::ifstream(dir / "stderr").rdbuf();
    errors.CheckPrinted(printed.str(), "the program (" + args + ")");
    return nlohmann::json::parse(out, nullptr, false);
}

}  // namespace e2e
