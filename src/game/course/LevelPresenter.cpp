#include "game/course/LevelPresenter.h"

#include <cstdint>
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
    // The level the manager plays: a negative stored index reads as 0 there too.
    const int c = _levelManager->EffectiveIndex();
    // In 64 bits: the numbers of the last chapter below the 32-bit limit pass it.
    const int64_t chapterStart = c / 5 * 5;
    for (size_t i = 0; i < levelTextBoxes.size(); ++i)
        levelTextBoxes[i]->text = std::to_string(chapterStart + static_cast<int64_t>(i) + 1);
    // A missing fill value is a scene fault: at() says so instead of reading past.
    levelProgressFill->SetFillAmount(valuesToFill.at(static_cast<size_t>(c % 5)));
}

}  // namespace game
