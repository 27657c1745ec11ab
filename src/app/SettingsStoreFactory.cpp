#include "app/SettingsStoreFactory.h"

#include "game/common/SettingsKeys.h"
#include "platform/store/FileSettingsStore.h"

namespace app {

std::unique_ptr<platform::SettingsStore> MakeSettingsStore(
    const std::optional<std::string>& saveDir, platform::Log& log) {
    if (!saveDir) {
        log.Warning("no save directory: progress lasts only for this run");
        return std::make_unique<platform::MemorySettingsStore>();
    }
    return std::make_unique<platform::FileSettingsStore>(*saveDir, log, game::keys::kRanges);
}

}  // namespace app
