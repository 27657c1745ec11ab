#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/share/Board.h"

namespace platform {
class Text;
}  // namespace platform

namespace game {

class GameController;

/// The end panel's board lines: a finished daily run is handed to the day's
/// board, and while the panel shows, the lines follow it (sending, checking
/// the run, then the player's rank and the day's top ten). Without a board, or
/// when it does not answer, the lines say "offline"; a run not sent waits in
/// the board's queue for the next visit.
class DailyBoard : public platform::Component {
public:
    SKYPUTT_COMPONENT(DailyBoard)

    platform::Ref<game::GameController> _gameController;
    /// The board's lines.
    platform::Ref<platform::Text> text;

    /// The lines for a rank (none: the run is not on the board) and the top list.
    static std::string Lines(const std::optional<platform::BoardReply::Rank>& rank,
                             const std::vector<platform::BoardReply::Entry>& top);
    /// The lines for the board's phase (Shown: Lines of its rank and top).
    static std::string PhaseLines(platform::Board& board);

    void Start() override;
    void OnEnable() override;
    void Update() override;
    static void Describe(platform::TypeBuilder<DailyBoard>& t);

private:
    bool Daily() const;

    int _framesShown = -1;  // frames since the panel showed; -1: not a daily game's panel
};

}  // namespace game
