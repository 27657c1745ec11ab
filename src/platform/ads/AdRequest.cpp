/*
 * Builds the log text of a request; a default one reads "AdRequest(keywords: none, extras: none,
 * targeting: none)".
 */
#include "platform/ads/AdRequest.h"

namespace platform {

namespace {
std::string OrNone(const std::string& text) {
    return text.empty() ? "none" : text;
}
}  // namespace

std::string AdRequest::ToString() const {
    return "AdRequest(keywords: " + OrNone(keywords) + ", extras: " + OrNone(extras) +
           ", targeting: " + OrNone(targeting) + ")";
}

}  // namespace platform
