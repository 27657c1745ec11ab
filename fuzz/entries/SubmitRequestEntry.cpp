#include <string_view>

#include "app/replay/RunCodec.h"
#include "app/server/SubmitRequest.h"
#include "entries/FuzzEntries.h"
#include "game/common/PlayerNames.h"

namespace fuzz {

void FeedSubmitRequest(const uint8_t* data, size_t size) {
    std::string_view body(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto request = app::server::SubmitRequest::Decode(body, error);
    if (!request) {
        if (error.empty()) throw Finding("a request refused with no reason");
        return;
    }
    if (!error.empty()) throw Finding("a request taken with a reason to refuse it: " + error);
    if (!app::server::SubmitRequest::IsPlayerId(request->player)) throw Finding("a request taken with a bad id");
    if (!game::PlayerNames::IsName(request->name)) throw Finding("a request taken with a free-text name");
    // The key is the binary form: it must read back to the same run and the same bytes.
    std::string why;
    auto again = app::replay::DecodeRun(request->bytes, why);
    if (!again) throw Finding("a taken run's binary form does not read: " + why);
    if (!(*again == request->run)) throw Finding("a taken run's binary form reads to another run");
    if (app::replay::EncodeRun(*again) != request->bytes) throw Finding("a taken run has two binary forms");
}

}  // namespace fuzz
