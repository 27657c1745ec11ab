#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace e2e {

/// Runs the game program (SKYPUTT_BIN) headless with `args`, its report going to
/// standard output, and returns that report. An unset program, a failed start or
/// a non-zero exit fail the calling test, and so does an error line the program
/// wrote ("[error] ...") that holds none of `expectedErrors`; text that is no JSON
/// comes back as a discarded value.
nlohmann::json RunProgram(const std::string& args,
                          const std::vector<std::string>& expectedErrors = {});

}  // namespace e2e
