#include "game/course/LevelPresenter.h"

#include <string>

#include "game/course/LevelManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/UiComponents.h"

namespace game {

void LevelPresenter::Describe(platform::TypeBuilder<LevelPresenter>& t) {
    t.Field("levelProgressFill", &LevelPresenter::levelProgressFill)
        .Field("levelTextBoxes", &LevelPresenter::levelTextBoxes)
        .Field("valuesToFill", &LevelPresenter::valuesToFill);
}

void LevelPresenter::Start() {
    _levelManager = FindObjectOfType<LevelManager>();
    UpdateLevelProgress();
}

void LevelPresenter::UpdateLevelProgress() {
    const int c = _levelManager->CurrentLevelIndex();
    const int chapterStart = c / 5 * 5;
    for (size_t i = 0; i < levelTextBoxes.size(); ++i)
        levelTextBoxes[i]->text = std::to_string(chapterStart + static_cast<int>(i) + 1);
    // A missing fill value is a scene fault: at() says so instead of reading past.
    levelProgressFill->SetFillAmount(valuesToFill.at(static_cast<size_t>(c % 5)));
}

}  // namespace game
