// libFuzzer target: feeds each input to the same entry the regression test uses.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "entries/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        fuzz::EntryNamed("replay_link")(data, size);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "replay_link: %s\n", e.what());
        std::abort();
    }
    return 0;
}
