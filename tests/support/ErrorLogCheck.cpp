#include "support/ErrorLogCheck.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/Log.h"

namespace support {

namespace {

void Unexpected(const std::string& world, const std::string& line) {
    ADD_FAILURE() << world << " logged an error the test did not expect "
                  << "(declare it with ExpectErrorLog): " << line;
}

}  // namespace

bool ErrorLogCheck::Covered(const std::string& line) {
    bool covered = false;
    for (Expected& e : _expected) {
        if (line.find(e.part) == std::string::npos) continue;
        e.met = true;
        covered = true;
    }
    return covered;
}

void ErrorLogCheck::CheckMet(const std::string& world) const {
    for (const Expected& e : _expected)
        if (!e.met)
            ADD_FAILURE() << world << " was to log an error with \"" << e.part
                          << "\" and logged none";
}

void ErrorLogCheck::Check(const platform::Log& log, const std::string& world) {
    size_t captured = 0;
    for (const auto& entry : log.Entries()) {
        if (entry.level != platform::LogLevel::Error) continue;
        ++captured;
        if (!Covered(entry.text)) Unexpected(world, entry.text);
    }
    const size_t written = log.Count(platform::LogLevel::Error);
    if (written > captured)
        ADD_FAILURE() << world << " logged " << written - captured
                      << " error lines that are no longer in the capture (cleared or past its "
                         "limit), so no one can say they were expected";
    CheckMet(world);
}

void ErrorLogCheck::CheckPrinted(const std::string& printed, const std::string& world) {
    static const std::string kPrefix = "[error] ";  // as platform::Log echoes an error
    std::istringstream in(printed);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(kPrefix, 0) == 0 && !Covered(line.substr(kPrefix.size())))
            Unexpected(world, line.substr(kPrefix.size()));
    CheckMet(world);
}

}  // namespace support
