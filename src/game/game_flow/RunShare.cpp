#include "game/game_flow/RunShare.h"

#include "game/course/EventQueueController.h"
#include "game/game_flow/GameController.h"
#include "game/game_flow/ShareText.h"
#include "game/scoring/ScoresCalculator.h"
#include "platform/core/Calendar.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Text.h"

namespace game {

void RunShare::Describe(platform::TypeBuilder<RunShare>& t) {
    t.Field("_gameController", &RunShare::_gameController)
        .Field("label", &RunShare::label)
        .Operation("Share", &RunShare::Share);
}

void RunShare::Start() {
    if (platform::Text* text = label.get()) _labelText = text->text;
}

const char* RunShare::Confirmation(platform::ShareOutcome outcome) {
    switch (outcome) {
        case platform::ShareOutcome::Copied:
            return "COPIED";
        case platform::ShareOutcome::Shared:
            return "SHARED";
        case platform::ShareOutcome::Failed:
            return "NOT SHARED";
        case platform::ShareOutcome::Unavailable:
            break;
    }
    return "CANNOT SHARE";
}

SharedResult RunShare::Result() const {
    SharedResult result;
    const GameController& controller = *_gameController;
    if (auto day = controller.DailyDay()) result.day = platform::DayText(*day);
    if (ScoresCalculator* scores = controller.Scores()) result.points = scores->AllScores();
    if (auto* hub = FindObjectOfType<EventQueueController>()) result.rings = hub->BookedRings();
    result.link = sharing().RunLink();
    return result;
}

void RunShare::Share() {
    const platform::ShareOutcome outcome = sharing().Share(ShareText(Result()));
    if (platform::Text* text = label.get()) {
        text->text = Confirmation(outcome);
        StartSequence(RestoreLabel(++_shares));
    }
}

platform::Sequence RunShare::RestoreLabel(int share) {
    co_await platform::WaitSeconds(kConfirmSeconds);
    if (share != _shares) co_return;
    if (platform::Text* text = label.get()) text->text = _labelText;
}

}  // namespace game
