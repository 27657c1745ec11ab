// libFuzzer target: feeds each input to the same entry the regression test uses.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "entries/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        fuzz::EntryNamed("submit_request")(data, size);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "submit_request: %s\n", e.what());
        std::abort();
    }
    return 0;
}
