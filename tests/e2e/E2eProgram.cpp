/*
 * Launches the game program through a shell pipe, gathers everything it prints on standard output
 * and parses that text as JSON.
 */
#include "e2e/E2eProgram.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace e2e {

nlohmann::json RunProgram(const std::string& args) {
    const char* bin = std::getenv("SKYPUTT_BIN");
    // ASSERT_NE needs a void function, so a plain return of null JSON follows the check.
    EXPECT_NE(bin, nullptr) << "SKYPUTT_BIN names the game program";
    if (!bin) return {};
    const std::string command =
        std::string(bin) + " --headless " + args + " --report - 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    if (!pipe) return {};
    std::string out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return nlohmann::json::parse(out, nullptr, false);
}

}  // namespace e2e
