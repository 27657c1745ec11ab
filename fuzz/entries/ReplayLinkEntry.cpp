#include <stdexcept>
#include <string>
#include <string_view>

#include "app/replay/Base64Url.h"
#include "app/replay/RunCodec.h"
#include "entries/FuzzEntries.h"

namespace fuzz {

namespace {

/// What the decoder promises of a run it takes: it writes back to a form that
/// reads as the same run.
void CheckTaken(const app::replay::RecordedRun& run, const char* how) {
    std::string again;
    try {
        again = app::replay::EncodeRun(run);
    } catch (const std::invalid_argument& e) {
        throw Finding(std::string(how) + " took a run it cannot write back: " + e.what());
    }
    std::string error;
    auto back = app::replay::DecodeRun(again, error);
    if (!back) throw Finding(std::string(how) + " took a run whose own form it refuses: " + error);
    if (!(*back == run)) throw Finding(std::string(how) + " took a run that reads back otherwise");
}

}  // namespace

void FeedReplayLink(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // As a kept run's binary form.
    std::string error;
    if (auto run = app::replay::DecodeRun(bytes, error)) {
        CheckTaken(*run, "the decoder");
    } else if (error.empty()) {
        throw Finding("a refused run without a reason");
    }
    // As a link, and as the same bytes carried in a link.
    error.clear();
    if (auto run = app::replay::RunFromLink(bytes, error)) {
        CheckTaken(*run, "the link reader");
    } else if (error.empty()) {
        throw Finding("a refused link without a reason");
    }
    const std::string link = "https://skyputt.example/#run=" + app::replay::Base64Url::Encode(bytes);
    std::string linkError, fileError;
    auto fromLink = app::replay::RunFromLink(link, linkError);
    auto fromFile = app::replay::DecodeRun(bytes, fileError);
    if (fromLink.has_value() != fromFile.has_value() && link.size() <= app::replay::kMaxLinkLength)
        throw Finding("a link and its bytes decode differently");
}

}  // namespace fuzz
