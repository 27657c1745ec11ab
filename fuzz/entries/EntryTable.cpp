#include <map>

#include "entries/FuzzEntries.h"

namespace fuzz {

Entry EntryNamed(const std::string& target) {
    static const std::map<std::string, Entry> kEntries = {
        {"scene_loader", &FeedSceneLoader},   {"settings_file", &FeedSettingsFile},
        {"input_script", &FeedInputScript},   {"author_command", &FeedAuthorCommand},
        {"advert_config", &FeedAdvertConfig}, {"replay_link", &FeedReplayLink},
        {"submit_request", &FeedSubmitRequest},
    };
    auto it = kEntries.find(target);
    return it == kEntries.end() ? nullptr : it->second;
}

}  // namespace fuzz
