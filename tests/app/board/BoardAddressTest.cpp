#include <gtest/gtest.h>

#include <string>

#include "app/Options.h"
#include "app/UrlOptions.h"
#include "app/board/BoardAddress.h"
#include "app/board/BoardPlayer.h"
#include "game/common/PlayerNames.h"
#include "support/MemoryStorage.h"

namespace board_address_test {
namespace {

TEST(BoardAddress, TakesAHostAndAPortOnly) {
    struct Case {
        const char* text;
        bool good;
        const char* origin;  // when good
    } cases[] = {
        {"http://127.0.0.1:8088", true, "http://127.0.0.1:8088"},
        {"http://127.0.0.1:8088/", true, "http://127.0.0.1:8088"},
        {"HTTP://Board.Example", true, "http://board.example:80"},
        {"https://board.example", true, "https://board.example:443"},
        {"https://board.example:8443", true, "https://board.example:8443"},
        {"", false, ""},
        {"127.0.0.1:8088", false, ""},
        {"ftp://127.0.0.1:21", false, ""},
        {"file:///etc/passwd", false, ""},
        {"javascript://alert(1)", false, ""},
        {"http://", false, ""},
        {"http://:8088", false, ""},
        {"http://127.0.0.1:0", false, ""},
        {"http://127.0.0.1:65536", false, ""},
        {"http://127.0.0.1:80a", false, ""},
        {"http://127.0.0.1:", false, ""},
        {"http://127.0.0.1:8088/runs", false, ""},
        {"http://127.0.0.1:8088/../x", false, ""},
        {"http://127.0.0.1:8088?x=1", false, ""},
        {"http://127.0.0.1:8088#top", false, ""},
        {"http://user@127.0.0.1:8088", false, ""},
        {"http://evil.example\\@127.0.0.1", false, ""},
        {"http://127.0.0.1%2f:8088", false, ""},
        {"http://a..b:8088", false, ""},
        {"http://-a.example:8088", false, ""},
        {"http://a_b.example:8088", false, ""},
        {"http://[::1]:8088", false, ""},
        {"http://127.0.0.1:8088//", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string why;
        const auto address = app::ParseBoardAddress(c.text, why);
        EXPECT_EQ(address.has_value(), c.good);
        EXPECT_EQ(why.empty(), c.good);
        if (address && c.good) {
            EXPECT_EQ(address->Origin(), c.origin);
        }
    }
}

TEST(BoardAddress, APageSendsItsRunsOnlyToItsOwnHostOrThisMachine) {
    struct Case {
        const char* page;
        const char* board;
        bool allowed;
    } cases[] = {
        {"https://skyputt.example/play/", "https://skyputt.example", true},
        {"https://Skyputt.Example:8443/play/", "https://skyputt.example:9000", true},
        {"http://127.0.0.1:8000/", "http://127.0.0.1:8088", true},
        {"https://skyputt.example/play/", "http://127.0.0.1:8088", true},
        {"https://skyputt.example/play/", "http://localhost:8088", true},
        {"https://skyputt.example/play/", "https://evil.example", false},
        {"https://skyputt.example/play/", "https://skyputt.example.evil.example", false},
        {"https://sub.skyputt.example/", "https://skyputt.example", false},
        {"https://skyputt.example@evil.example/", "https://skyputt.example", false},
        {"not an address", "https://skyputt.example", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " -> " + c.board);
        std::string why;
        const auto board = app::ParseBoardAddress(c.board, why);
        ASSERT_TRUE(board) << why;
        EXPECT_EQ(app::PageMayUseBoard(c.page, *board), c.allowed);
    }
}

TEST(BoardAddress, TheCommandLineAndThePageTakeItAndRefuseABadOne) {
    EXPECT_FALSE(app::ParseOptions({}).options.board) << "no board by default";
    const auto given = app::ParseOptions({"--board", "http://127.0.0.1:9000"});
    ASSERT_TRUE(given.ok());
    ASSERT_TRUE(given.options.board);
    EXPECT_EQ(given.options.board->port, 9000);
    EXPECT_FALSE(app::ParseOptions({"--board", "http://127.0.0.1:9000/x"}).ok());

    const auto page = app::ParseUrlOptions("?daily&board=http%3A%2F%2F127.0.0.1%3A9000");
    ASSERT_TRUE(page.options.board);
    EXPECT_EQ(page.options.board->Origin(), "http://127.0.0.1:9000");
    const auto bad = app::ParseUrlOptions("?daily&board=http%3A%2F%2F127.0.0.1%3A9000%2Fx");
    EXPECT_FALSE(bad.options.board);
    EXPECT_EQ(bad.refused.size(), 1u);
    EXPECT_TRUE(bad.options.daily) << "one bad value leaves the others standing";
}

using support::MemoryStorage;

TEST(BoardPlayer, IsMadeOnceAndKept) {
    MemoryStorage storage;
    const app::BoardPlayer first = app::BoardPlayer::Kept(&storage);
    EXPECT_TRUE(app::BoardPlayer::ValidId(first.id)) << first.id;
    EXPECT_TRUE(game::PlayerNames::IsName(first.name)) << first.name;
    const app::BoardPlayer again = app::BoardPlayer::Kept(&storage);
    EXPECT_EQ(again.id, first.id);
    EXPECT_EQ(again.name, first.name);
    EXPECT_NE(app::BoardPlayer::Make().id, first.id) << "each player their own id";

    // A kept text that does not read (edited by hand, cut short) is replaced.
    for (const char* kept :
         {"", "abc\nSunny Otter", "0123456789abcdef0123456789ABCDEF\nSunny Otter",
          "0123456789abcdef0123456789abcdef\nAnyone At All"}) {
        SCOPED_TRACE(kept);
        storage.texts[app::BoardPlayer::kKey] = kept;
        const app::BoardPlayer made = app::BoardPlayer::Kept(&storage);
        EXPECT_TRUE(app::BoardPlayer::ValidId(made.id));
        EXPECT_TRUE(game::PlayerNames::IsName(made.name));
        EXPECT_EQ(storage.texts[app::BoardPlayer::kKey], made.Text());
    }
}

}  // namespace
}  // namespace board_address_test
