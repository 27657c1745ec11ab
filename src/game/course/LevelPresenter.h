#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game {

class LevelManager;

/// The story screen's chapter row: the numbers of the five levels of the
/// current chapter and a fill that grows with the level's place in it.
class LevelPresenter : public platform::Component {
public:
    SKYPUTT_COMPONENT(LevelPresenter)

    /// Authored: the chapter fill, the level numbers in order, and the fill
    /// for each place 0 to 4 in a chapter.
    platform::Ref<platform::Image> levelProgressFill;
    std::vector<platform::Ref<platform::Text>> levelTextBoxes;
    std::vector<float> valuesToFill;

    /// Finds the level manager, then fills the row once.
    void Start() override;
    /// Numbers the boxes from the chapter's first level and sets the fill.
    void UpdateLevelProgress();

    static void Describe(platform::TypeBuilder<LevelPresenter>& t);

private:
    platform::Ref<LevelManager> _levelManager;
};

}  // namespace game
