#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace app {

/// Makes the settings store of a run: the file store in the save directory, or
/// a store in memory when there is no directory to keep progress in.
std::unique_ptr<platform::SettingsStore> MakeSettingsStore(
    const std::optional<std::string>& saveDir, platform::Log& log);

}  // namespace app
