#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class Text;
}  // namespace platform

namespace game {

/// The start screen's line under the Daily button: today's best points and
/// the streak of days played, read from the save when the screen shows.
class DailyPresenter : public platform::Component {
public:
    SKYPUTT_COMPONENT(DailyPresenter)

    /// Authored: the label.
    platform::Ref<platform::Text> text;

    /// The line for a best and a streak: "BEST 120  STREAK 3", or an invitation
    /// when neither has begun.
    static std::string Line(int best, int streak);

    void OnEnable() override;
    static void Describe(platform::TypeBuilder<DailyPresenter>& t);
};

}  // namespace game
