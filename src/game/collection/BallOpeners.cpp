/*
 * Keeps the unlock state of the skins as decimal digits of one stored integer, digit k belonging
 * to the skin at index k of the holder's list. Queries read the store again each time, and
 * OpenBall writes the new record before it raises the event. Start copies the skin names from the
 * holder, so the holder's Awake must have run by then; OpenedBallsQuiet asks the holder directly
 * and does not need the copy.
 */
#include "game/collection/BallOpeners.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/collection/BallRecord.h"
#include "game/collection/BallsHolder.h"
#include "platform/core/Log.h"
#include "platform/scene/TypeInfo.h"
#include "platform/store/SettingsStore.h"

namespace game {

void BallOpeners::Describe(platform::TypeBuilder<BallOpeners>& t) {
    t.Field("_holder", &BallOpeners::_holder)
        .Operation("OpenBallTest", &BallOpeners::OpenBallTest)
        .Operation("OpenedBallsTest", &BallOpeners::OpenedBallsTest);
}

void BallOpeners::Start() {
    // Written only when the key is absent, so later launches keep what was unlocked.
    if (!store().HasKey(KEY)) store().SetInt(KEY, 1);
    allBalls.clear();
    for (const auto& [name, model] : _holder->AllBalls()) allBalls.push_back(name);
}

int32_t BallOpeners::ballOpenSates() const {
    return store().GetInt(KEY);
}

void BallOpeners::SetBallOpenSates(int32_t value) {
    store().SetInt(KEY, value);
}

// For record 101 and digit 1 the positions are 0 and 2, which gives the first and third names of
// the list.
std::vector<BallsName> BallOpeners::CheckBall(int digit) const {
    const int32_t record = ballOpenSates();
    log().Info("SavedInt = " + std::to_string(record));
    std::vector<BallsName> out;
    for (int position : BallRecord::PositionsWithDigit(record, digit)) {
        // Only a matching digit can fail here: with three skins, 1001 throws for digit 1 because
        // of position 3.
        if (position >= static_cast<int>(allBalls.size()))
            throw std::out_of_range("the record " + std::to_string(record) +
                                    " has more digits than " + std::to_string(allBalls.size()) +
                                    " ball skins");
        out.push_back(allBalls[static_cast<size_t>(position)]);
    }
    return out;
}

std::vector<BallsName> BallOpeners::OpenedBalls() const {
    return CheckBall(1);
}

// Built as the complement of the open skins, since asking for digit 0 would miss some: the record
// 1 has no zeros written, yet every skin after the first is closed.
std::vector<BallsName> BallOpeners::ClosedBalls() const {
    const std::vector<BallsName> open = CheckBall(1);
    std::vector<BallsName> out;
    for (BallsName name : allBalls)
        if (std::find(open.begin(), open.end(), name) == open.end()) out.push_back(name);
    return out;
}

std::vector<BallsName> BallOpeners::OpenedBallsQuiet() const {
    std::vector<BallsName> out;
    if (!_holder) return out;
    const int32_t record = ballOpenSates();
    const BallsHolder::BallMap& all = _holder->AllBalls();
    for (size_t k = 0; k < all.size(); ++k)
        if (BallRecord::IsOpen(record, static_cast<int>(k))) out.push_back(all[k].first);
    return out;
}

void BallOpeners::OpenBall(BallsName name) {
    auto it = std::find(allBalls.begin(), allBalls.end(), name);
    const int k = it == allBalls.end() ? -1 : static_cast<int>(it - allBalls.begin());
    log().Info("Saving Index = " + std::to_string(k));
    // Opening index 2 turns record 1 into 101. A name not in the list arrives as -1, which Opened
    // answers with the unchanged record.
    SetBallOpenSates(BallRecord::Opened(ballOpenSates(), k));
    OpenBallEvent.Raise();
}

void BallOpeners::OpenBallTest() {
    OpenBall(BallsName::Tennis);
}

void BallOpeners::OpenedBallsTest() {
    for (BallsName name : OpenedBalls()) log().Info("Opened = " + BallsNameText(name));
}

}  // namespace game
