#pragma once
// Runs the real program (or a wrapper around it) as a child process, for the
// tests that check what a run prints and how it ends.
#include <filesystem>
#include <string>
#include <vector>

namespace support {

/// What one run of a program left behind.
struct ProgramOutcome {
    /// The exit status; 128 + the signal when one ended it; -1 when it never started.
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// Runs `command` (no shell; command[0] is looked up on PATH unless it holds a
/// slash) with exactly the environment `envp`, its output and errors caught in
/// "stdout" and "stderr" under `dir`, and waits for it.
ProgramOutcome RunProgram(std::vector<std::string> command, char* const envp[],
                          const std::filesystem::path& dir);

}  // namespace support
