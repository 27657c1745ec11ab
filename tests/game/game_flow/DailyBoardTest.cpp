#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "game/game_flow/DailyBoard.h"
#include "platform/share/Board.h"

namespace daily_board_test {
namespace {

using game::DailyBoard;
using platform::Board;

/// A board that never answers: requests wait, as on a slow network.
class SilentLink : public platform::BoardLink {
public:
    void Send(const std::string&, const std::string&, const std::string&, Done done) override {
        waiting.push_back(std::move(done));
    }
    std::deque<Done> waiting;
};

TEST(DailyBoard, TheLinesSayWhereTheRunIs) {
    Board offline;
    offline.Submit("run-a", "2027-01-03");
    EXPECT_EQ(DailyBoard::PhaseLines(offline), "BOARD offline") << "no board: nothing else";

    SilentLink link;
    Board board;
    board.Connect(&link, "0123456789abcdef0123456789abcdef", "Sunny Otter");
    board.Submit("run-a", "2027-01-03");
    EXPECT_EQ(DailyBoard::PhaseLines(board), "BOARD: SENDING THE RUN");
    link.waiting.front()(platform::BoardAnswer{});  // no answer came
    EXPECT_EQ(DailyBoard::PhaseLines(board), "BOARD offline\n1 TO SEND LATER");
}

TEST(DailyBoard, TheRankComesFirstThenTheTopList) {
    EXPECT_EQ(DailyBoard::Lines(platform::BoardReply::Rank{2, 80, 3},
                                {{1, "Misty Heron", 120}, {2, "Sunny Otter", 80}}),
              "RANK 2 OF 3\n1. Misty Heron  120\n2. Sunny Otter  80");
    EXPECT_EQ(DailyBoard::Lines(std::nullopt, {{1, "Misty Heron", 120}}),
              "NOT ON THE BOARD YET\n1. Misty Heron  120");
}

}  // namespace
}  // namespace daily_board_test
