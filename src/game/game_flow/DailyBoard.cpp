#include "game/game_flow/DailyBoard.h"

#include "game/game_flow/GameController.h"
#include "platform/core/Calendar.h"
#include "platform/scene/TypeInfo.h"
#include "platform/share/Sharing.h"
#include "platform/ui/Text.h"

namespace game {

void DailyBoard::Describe(platform::TypeBuilder<DailyBoard>& t) {
    t.Field("_gameController", &DailyBoard::_gameController).Field("text", &DailyBoard::text);
}

std::string DailyBoard::Lines(const std::optional<platform::BoardReply::Rank>& rank,
                              const std::vector<platform::BoardReply::Entry>& top) {
    std::string lines =
        rank ? "RANK " + std::to_string(rank->rank) + " OF " + std::to_string(rank->players)
             : std::string("NOT ON THE BOARD YET");
    for (const platform::BoardReply::Entry& entry : top)
        lines += "\n" + std::to_string(entry.rank) + ". " + entry.name + "  " +
                 std::to_string(entry.points);
    return lines;
}

std::string DailyBoard::PhaseLines(platform::Board& board) {
    using Phase = platform::Board::Phase;
    if (!board.online()) return "BOARD offline";
    switch (board.phase()) {
        case Phase::Idle:
        case Phase::Sending:
            return "BOARD: SENDING THE RUN";
        case Phase::Verifying:
            return "BOARD: CHECKING THE RUN";
        case Phase::Reading:
            return "BOARD: READING";
        case Phase::Shown:
            return Lines(board.rank(), board.top());
        case Phase::Offline:
            break;
    }
    return "BOARD offline\n" + std::to_string(board.queue().size()) + " TO SEND LATER";
}

bool DailyBoard::Daily() const {
    const GameController* controller = _gameController.get();
    return controller && controller->DailyDay();
}

void DailyBoard::Start() {
    // A new visit: the runs left from the last one go first.
    sharing().board().SendQueued();
}

void DailyBoard::OnEnable() {
    _framesShown = Daily() ? 0 : -1;
    if (platform::Text* label = text.get()) label->text = "";
}

void DailyBoard::Update() {
    if (_framesShown < 0) return;
    platform::Board& board = sharing().board();
    // The recorder finishes the run at the end of the frame the game ended in.
    if (++_framesShown == 2 && board.online())
        board.Submit(sharing().RunLink(), platform::DayText(*_gameController->DailyDay()));
    if (platform::Text* label = text.get()) label->text = PhaseLines(board);
}

}  // namespace game
