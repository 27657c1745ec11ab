// The test worlds' check on their error lines: an error the test did not declare
// fails it, naming the line; a declared one that never came fails it too.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "support/ErrorLogCheck.h"
#include "support/GameTestContext.h"

namespace error_log_check_test {
namespace {

using platform::LogLevel;

struct Line {
    LogLevel level;
    const char* text;
};

struct Case {
    const char* name;
    std::vector<Line> lines;
    std::vector<const char*> expected;
    const char* failure;  // the one failure the check must report, or null for none
};

TEST(ErrorLogCheck, AnErrorPassesOnlyWhenDeclaredAndADeclarationOnlyWhenMet) {
    const Case cases[] = {
        {"nothing logged", {}, {}, nullptr},
        {"warnings and infos are no errors",
         {{LogLevel::Warning, "slow frame"}, {LogLevel::Info, "loaded"}},
         {},
         nullptr},
        {"an undeclared error",
         {{LogLevel::Error, "Ball on /Ball (Update): boom"}},
         {},
         "did not expect (declare it with ExpectErrorLog): Ball on /Ball (Update): boom"},
        {"a declared error, twice",
         {{LogLevel::Error, "a: boom"}, {LogLevel::Error, "b: boom"}},
         {"boom"},
         nullptr},
        {"one of two errors declared",
         {{LogLevel::Error, "a: boom"}, {LogLevel::Error, "b: crash"}},
         {"boom"},
         "did not expect (declare it with ExpectErrorLog): b: crash"},
        {"a declaration no error met",
         {{LogLevel::Warning, "boom"}},
         {"boom"},
         "was to log an error with \"boom\" and logged none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Log log;
        log.SetEchoLevel(static_cast<int>(LogLevel::Error) + 1);
        for (const Line& line : c.lines) log.Write(line.level, line.text);
        std::string printed;
        for (const Line& line : c.lines)
            if (line.level == LogLevel::Error)
                printed += std::string("[error] ") + line.text + "\n";
        const auto check = [&](bool fromPrint) {
            support::ErrorLogCheck errors;
            for (const char* part : c.expected) errors.Expect(part);
            fromPrint ? errors.CheckPrinted(printed, "the world") : errors.Check(log, "the world");
        };
        for (bool fromPrint : {false, true}) {
            if (c.failure)
                EXPECT_NONFATAL_FAILURE(check(fromPrint), c.failure);
            else
                check(fromPrint);
        }
    }
}

TEST(ErrorLogCheck, ErrorLinesClearedFromTheCaptureCannotPass) {
    platform::Log log;
    log.SetEchoLevel(static_cast<int>(LogLevel::Error) + 1);
    log.Error("boom");
    log.ClearCapture();
    support::ErrorLogCheck errors;
    EXPECT_NONFATAL_FAILURE(errors.Check(log, "the world"), "1 error lines that are no longer");
}

class Thrower : public platform::Component {
public:
    SKYPUTT_COMPONENT(Thrower)
    void Update() override { throw std::runtime_error("the ball has no rigidbody"); }
};

TEST(ErrorLogCheck, ATestGameFailsAtItsEndOnAHooksUndeclaredError) {
    const auto play = [](bool declared) {
        support::GameTestContext game;
        if (declared) game.ExpectErrorLog("the ball has no rigidbody");
        game.Build([](platform::Scene& s) { s.CreateObject("Ball")->AddComponent<Thrower>(); });
        game.Frames(1);
    };
    EXPECT_NONFATAL_FAILURE(play(false), "Thrower on /Ball (Update): the ball has no rigidbody");
    play(true);
}

}  // namespace
}  // namespace error_log_check_test
