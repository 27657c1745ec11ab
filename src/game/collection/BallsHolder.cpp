/*
 * Holds the skins as name and model pairs, built once in Awake and searched from the front.
 * Choosing by name resolves the model first and then takes the same path as choosing by model:
 * store, save, raise the event. The current skin is not cached, so CurrentBall looks up the stored
 * number on each call.
 */
#include "game/collection/BallsHolder.h"

#include <stdexcept>
#include <string>

#include "game/collection/BallItem.h"
#include "platform/scene/TypeInfo.h"
#include "platform/store/SettingsStore.h"

namespace game {

void BallsHolder::Describe(platform::TypeBuilder<BallsHolder>& t) {
    t.Field("balls", &BallsHolder::balls);
}

void BallsHolder::Awake() {
    _allBalls.clear();
    for (const auto& item : balls) {
        // A second item of the same name could never be reached, as ModelOf returns the first
        // match.
        for (const auto& [name, model] : _allBalls) {
            if (name == item->Name())
                throw std::invalid_argument("two ball skins are named " +
                                            BallsNameText(item->Name()));
        }
        _allBalls.emplace_back(item->Name(), item->Model());
    }
}

// The result refers into _allBalls and stays valid until Awake rebuilds the list.
const platform::Prefab& BallsHolder::ModelOf(BallsName name) const {
    for (const auto& [key, model] : _allBalls)
        if (key == name) return model;
    throw std::out_of_range("no ball skin " + BallsNameText(name));
}

const platform::Prefab& BallsHolder::CurrentBall() const {
    return ModelOf(GetCurrentBallIdByName());
}

void BallsHolder::SetCurrentBall(BallsName name) {
    SetCurrentBall(ModelOf(name));
}

void BallsHolder::SetCurrentBall(const platform::Prefab& model) {
    // The same template, not an equal one; selecting the current skin again
    // stores, saves and tells the dependents again.
    for (const auto& [name, entry] : _allBalls) {
        if (!entry.SameAs(model)) continue;
        store().SetInt(KEY, static_cast<int32_t>(name));
        store().Save();
        // Raised after the store is written, so a listener that calls CurrentBall gets the new
        // skin.
        OnBallChange.Raise();
        return;
    }
    throw std::invalid_argument("the model is none of the ball skins");
}

int32_t BallsHolder::GetCurrentBallId() const {
    return store().GetInt(KEY);
}

BallsName BallsHolder::GetCurrentBallIdByName() const {
    // The cast checks nothing; a stored number that matches no skin is caught in ModelOf.
    return static_cast<BallsName>(GetCurrentBallId());
}

}  // namespace game
