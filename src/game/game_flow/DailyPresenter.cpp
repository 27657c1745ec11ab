#include "game/game_flow/DailyPresenter.h"

#include "game/game_flow/DailyRecord.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/Text.h"

namespace game {

void DailyPresenter::Describe(platform::TypeBuilder<DailyPresenter>& t) {
    t.Field("text", &DailyPresenter::text);
}

std::string DailyPresenter::Line(int best, int streak) {
    if (best == 0 && streak == 0) return "TODAY'S COURSE";
    std::string line = "BEST " + std::to_string(best);
    if (streak > 0) line += "   STREAK " + std::to_string(streak);
    return line;
}

void DailyPresenter::OnEnable() {
    platform::Text* label = text.get();
    if (!label) return;
    const DailyRecord record(store());
    const platform::DayNumber today = calendar().Today();
    label->text = Line(record.BestOn(today), record.StreakOn(today));
}

}  // namespace game
