/*
 * Holds component types by name and answers lookups of a type or of a "Type.Operation" pair.
 * Game() builds one shared registry from GameTypes on its first call, and the constructor sends
 * each type through Add, which throws on an incomplete or repeated one. Lookups hand out pointers
 * into the registry, so it must outlive their use.
 */
#include "content/ComponentRegistry.h"

#include <stdexcept>

#include "game/adverts/AdvertsTypes.h"
#include "game/camera/CameraTypes.h"
#include "game/collection/CollectionTypes.h"
#include "game/course/CourseTypes.h"
#include "game/game_flow/GameFlowTypes.h"
#include "game/panels_audio/PanelsAudioTypes.h"
#include "game/scenery/SceneryTypes.h"
#include "game/score_display/ScoreDisplayTypes.h"
#include "game/scoring/ScoringTypes.h"
#include "game/shop/ShopTypes.h"
#include "game/shot/ShotTypes.h"
#include "platform/runtime/PlatformTypes.h"

namespace content {

ComponentRegistry::ComponentRegistry(std::vector<platform::TypeInfo> types) {
    for (auto& type : types) Add(std::move(type));
}

// The order of these calls does not affect lookups, but a name used in two lists makes the
// constructor throw.
std::vector<platform::TypeInfo> ComponentRegistry::GameTypes() {
    std::vector<platform::TypeInfo> types;
    platform::AddPlatformTypes(types);
    game::AddShotTypes(types);
    game::AddCameraTypes(types);
    game::AddCourseTypes(types);
    game::AddSceneryTypes(types);
    game::AddScoringTypes(types);
    game::AddScoreDisplayTypes(types);
    game::AddGameFlowTypes(types);
    game::AddAdvertsTypes(types);
    game::AddCollectionTypes(types);
    game::AddPanelsAudioTypes(types);
    game::AddShopTypes(types);
    return types;
}

std::shared_ptr<const ComponentRegistry> ComponentRegistry::Game() {
    // Built once: the type lists never change while the program runs.
    static const std::shared_ptr<const ComponentRegistry> game =
        std::make_shared<const ComponentRegistry>(GameTypes());
    return game;
}

void ComponentRegistry::Add(platform::TypeInfo type) {
    if (type.name.empty() || !type.create)
        throw std::logic_error("a component type needs a name and a factory");
    // Taken before the move below, since both the key and the error message need it.
    std::string name = type.name;
    if (!_types.emplace(name, std::move(type)).second)
        throw std::logic_error("component type registered twice: " + name);
}

const platform::TypeInfo* ComponentRegistry::Find(const std::string& name) const {
    auto it = _types.find(name);
    return it == _types.end() ? nullptr : &it->second;
}

ComponentRegistry::Operation ComponentRegistry::FindOperation(
    const std::string& qualifiedName) const {
    // Splits at the first dot: "A.B.C" means operation "B.C" of type "A".
    auto dot = qualifiedName.find('.');
    if (dot == std::string::npos) return {};
    const platform::TypeInfo* type = Find(qualifiedName.substr(0, dot));
    if (!type) return {};
    auto op = type->operations.find(qualifiedName.substr(dot + 1));
    // A type with a null call tells the caller that only the operation is unknown; ButtonBinding
    // words its error by this.
    if (op == type->operations.end()) return {type, nullptr};
    return {type, &op->second};
}

}  // namespace content
