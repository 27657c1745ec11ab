#include "game/course/MultiplierJumpBonus.h"

#include <stdexcept>
#include <string>

#include "game/course/Platform.h"
#include "game/scoring/ScoresCalculator.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void MultiplierJumpBonus::Describe(platform::TypeBuilder<MultiplierJumpBonus>& t) {
    t.Field("textTemplate", &MultiplierJumpBonus::textTemplate);
}

void MultiplierJumpBonus::Start() {
    _scoresCalculator = FindObjectOfType<ScoresCalculator>();
}

void MultiplierJumpBonus::UpdatePlatforms(const PlatformList& platforms) {
    if (multiplierTexts) DestroyAll();
    multiplierTexts.emplace();
    // Index 0 is where the ball stands and 1 an ordinary jump: no factor there.
    for (size_t i = 2; i < platforms.size(); ++i) {
        platform::SceneObject& target = platforms[i]->object();
        platform::SceneObject* marker =
            textTemplate.Instantiate(scene(), target.position() + glm::vec3(0.0f, 4.0f, 0.0f));
        auto* label = marker->GetComponent<platform::TextLabel>();
        if (!label)
            throw std::runtime_error("the marker template " + textTemplate.name() +
                                     " has no TextLabel");
        multiplierTexts->push_back(label);
        marker->SetParent(&target, true);
        label->text =
            std::to_string(static_cast<int>(i) * _scoresCalculator->AwardForRiskyJump()) + "x";
    }
}

void MultiplierJumpBonus::DestroyAll() {
    for (auto& label : *multiplierTexts) {
        // A marker may already have gone with its platform.
        if (auto* l = label.get()) scene().Destroy(&l->object());
    }
}

}  // namespace game
