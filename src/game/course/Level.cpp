/*
 * Builds a level's course from its child platforms and lays those children out on command. Init
 * collects them into the list that play uses, while Spawn adds or removes children and then marks
 * the finish. The layout commands do not touch that list, so Init must run again before it shows
 * their result.
 */
#include "game/course/Level.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "game/course/Platform.h"
#include "game/scenery/FlagAnimation.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void Level::Describe(platform::TypeBuilder<Level>& t) {
    t.Field("scaleModify", &Level::scaleModify)
        .Field("rangeModify", &Level::rangeModify)
        .Field("platformCount", &Level::platformCount, kPlatformCountRange)
        .Field("platformTemplate", &Level::platformTemplate)
        .Field("mat", &Level::mat)
        .Operation("Spawn", &Level::Spawn)
        .Operation("Make Platform", &Level::Spawn)
        .Operation("DestroyAll", &Level::DestroyAll)
        .Operation("DeleteAll", &Level::DestroyAll);
}

void Level::Init(Platform* firstPlatform) {
    auto list = std::make_shared<PlatformList>();
    list->push_back(firstPlatform);
    std::vector<Platform*> found;
    object().GetComponentsInChildren(found, false);
    for (Platform* p : found) list->push_back(p);
    // A new list replaces the old one, so a holder of the earlier list is not disturbed.
    _platforms = std::move(list);
}

// Reads the back of the list, so the answer stays the same while the queue drops platforms from
// the front; throws once the list is empty.
Platform* Level::FinishPlatform() const {
    if (_platforms->empty())
        throw std::out_of_range("level " + object().Path() + " has no platforms");
    return _platforms->back().get();
}

void Level::Spawn() {
    // The warning does not stop the layout, and a deliberate zero is reported too.
    WarnMissingAuthoringValues();
    int n = static_cast<int>(object().ChildCount());
    Platform* last = LastActivePlatform();
    glm::vec3 reference = (n > 0 && last) ? last->object().position() : glm::vec3(0.0f);
    if (platformCount < n) {
        // With 12 children and a count of 10, two go from the end; ChildCount is read anew because
        // each removal takes effect at once.
        for (int i = 0; i < n - platformCount; ++i)
            scene().DestroyImmediate(object().Child(object().ChildCount() - 1));
    } else {
        for (int i = 0; i < platformCount - n; ++i) AddLayoutPlatform(reference);
    }
    MarkFinish();
}

void Level::WarnMissingAuthoringValues() {
    if (scaleModify != 0.0f && rangeModify != 0 && platformCount != 0 && platformTemplate.valid())
        return;
    std::ostringstream line;
    line << "Some One Needed " << scaleModify << ' ' << rangeModify << ' ' << platformCount << ' '
         << platformTemplate.name();
    log().Warning(line.str());
}

void Level::AddLayoutPlatform(glm::vec3& reference) {
    float dx = static_cast<float>(random().Range(-8, 8));
    // Mostly at 6, now and then anywhere from 0 to 12.
    float y = random().Value() > 0.8f ? random().Range(0.0f, 12.0f) : 6.0f;
    // With a reference z of 30, a draw of 12 and a rangeModify of 2, the new platform is placed at
    // z 44.
    float dz = static_cast<float>(random().Range(10, 14) + rangeModify);
    glm::vec3 at(reference.x + dx, y, reference.z + dz);
    platform::SceneObject* clone =
        platformTemplate.Instantiate(scene(), at, glm::quat(1, 0, 0, 0), &object());
    clone->localScale -= glm::vec3(scaleModify);
    // The caller's reference moves along, so the next platform is measured from this one.
    reference = clone->position();
}

Platform* Level::LastActivePlatform() const {
    std::vector<Platform*> found;
    object().GetComponentsInChildren(found, false);
    return found.empty() ? nullptr : found.back();
}

void Level::MarkFinish() {
    Platform* finish = LastActivePlatform();
    if (!finish) return;  // an emptied level has no finish to mark
    finish->object().SetName(kFinishName);
    // Passing true also finds a flag that is inactive.
    auto* flag = finish->object().GetComponentInChildren<FlagAnimation>(true);
    if (!flag)
        throw std::runtime_error("the finish platform " + finish->object().Path() +
                                 " has no FlagAnimation");
    platform::SceneObject* cloth = flag->object().FindChild("Flag");
    auto* renderer = cloth ? cloth->GetComponent<platform::MeshRenderer>() : nullptr;
    if (!renderer)
        throw std::runtime_error("the finish flag of " + finish->object().Path() +
                                 " has no Flag mesh");
    renderer->material = mat;
}

void Level::DestroyAll() {
    // The loop ends because DestroyImmediate takes the child out at once; with a delayed removal
    // the count would never fall.
    while (object().ChildCount() > 0)
        scene().DestroyImmediate(object().Child(object().ChildCount() - 1));
}

}  // namespace game
