#pragma once
#include <string>

namespace platform {

/// What an advert load asks for. The game only ever builds the default one: no
/// keywords, no extras, no targeting.
struct AdRequest {
    std::string keywords;
    std::string extras;
    std::string targeting;

    /// One line for the log: each part, or "none".
    std::string ToString() const;
};

/// Why a load delivered no advert: the network's text and the response
/// information of that load.
struct AdError {
    std::string message;
    std::string responseInfo;
};

/// What the network grants for a watched rewarded advert; the game ignores both.
struct AdReward {
    std::string type;
    int amount = 0;
};

}  // namespace platform
