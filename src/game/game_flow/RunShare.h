#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/share/Sharing.h"

namespace platform {
class Text;
}  // namespace platform

namespace game {

class GameController;
struct SharedResult;

/// The end panel's Share: the finished game as text a player pastes into a
/// chat (the day and a symbol a landing for a course of the day, the points,
/// the run's link), handed to the host's clipboard or share sheet. The button's
/// label says what became of it for a moment, then reads as before.
class RunShare : public platform::Component {
public:
    SKYPUTT_COMPONENT(RunShare)

    platform::Ref<game::GameController> _gameController;
    /// The button's label, which shows the confirmation.
    platform::Ref<platform::Text> label;
    /// How long the confirmation stays.
    static constexpr double kConfirmSeconds = 2.0;

    /// The button: shares the game that ended.
    void Share();
    /// What this scene's game would share now.
    SharedResult Result() const;
    /// The confirmation a label shows for an outcome ("Copied", ...).
    static const char* Confirmation(platform::ShareOutcome outcome);

    void Start() override;
    static void Describe(platform::TypeBuilder<RunShare>& t);

private:
    platform::Sequence RestoreLabel(int share);

    std::string _labelText;
    int _shares = 0;  // a later share's confirmation is not cut short by an earlier one's end
};

}  // namespace game
