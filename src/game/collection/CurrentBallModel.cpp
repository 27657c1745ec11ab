/*
 * Keeps a copy of the current skin's model as the child of its object, replacing it whenever the
 * holder reports a change.
 */
#include "game/collection/CurrentBallModel.h"

#include <vector>

#include "game/collection/BallsHolder.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void CurrentBallModel::Describe(platform::TypeBuilder<CurrentBallModel>& t) {
    t.Field("_holder", &CurrentBallModel::_holder);
}

// The direct call puts on the skin already stored, for which no event would come.
void CurrentBallModel::Start() {
    _holder->OnBallChange.Add(this, &CurrentBallModel::OnBallChange);
    OnBallChange();
}

void CurrentBallModel::OnDestroy() {
    if (_holder) _holder->OnBallChange.Remove(this, &CurrentBallModel::OnBallChange);
}

void CurrentBallModel::OnBallChange() {
    const platform::Prefab& model = _holder->CurrentBall();  // fails before anything goes
    // Destroys are deferred: the old copy goes at the end of the frame.
    std::vector<platform::SceneObject*> old;
    // The children are gathered first, so destroying them cannot disturb the walk, and the new
    // copy, made later, is not among them.
    for (const auto& child : object().children()) old.push_back(child.get());
    for (platform::SceneObject* child : old) scene().Destroy(child);
    platform::SceneObject* copy =
        model.Instantiate(scene(), glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &object());
    // Centres the copy on its parent.
    copy->localPosition = glm::vec3(0.0f);
}

}  // namespace game
