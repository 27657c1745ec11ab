#pragma once
#include "platform/share/Sharing.h"

namespace app {

/// The browser's way to share: the system's share sheet (navigator.share) where
/// the browser has one, a phone's usually; else the clipboard (navigator.clipboard).
/// Both answer later; a refusal then (the player closed the sheet) is the
/// player's own and says nothing more.
class BrowserShare : public platform::ShareSink {
public:
    platform::ShareOutcome Share(const std::string& text) override;
};

}  // namespace app
