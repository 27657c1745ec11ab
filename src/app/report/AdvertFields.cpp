/*
 * Writes the report's "ads" object from the ad service's running statistics, the game's own tally
 * of applied rewards and one integer kept in the settings store.
 */
#include "app/ReportFields.h"
#include "game/adverts/AdvertTally.h"
#include "game/common/SettingsKeys.h"
#include "platform/ads/AdSdk.h"
#include "platform/store/SettingsStore.h"

namespace app {

void AddAdvertFields(nlohmann::json& report, platform::Engine& engine) {
    const platform::AdStats stats = engine.ads().Stats();
    nlohmann::json ads;
    ads["loadsRequested"] = stats.loadsRequested;
    ads["loaded"] = stats.loaded;
    ads["failed"] = stats.failed;
    ads["shown"] = stats.shown;
    ads["closedEarly"] = stats.closedEarly;
    ads["playedToEnd"] = stats.playedToEnd;
    ads["rewardsCalledBack"] = stats.rewardsCalledBack;
    const game::AdvertTally* tally = game::AdvertTally::For(engine);
    // Null says that this engine has no tally, which differs from 0, a tally that has applied no
    // reward. Both arms are wrapped as json because the conditional needs one common type.
    ads["rewardsApplied"] = tally ? nlohmann::json(tally->rewardsApplied) : nlohmann::json(nullptr);
    ads["interstitialsShown"] = stats.interstitialsShown;
    ads["restart"] = engine.store().GetInt(game::keys::kRestart);
    report["ads"] = ads;
}

}  // namespace app
