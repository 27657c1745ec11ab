#include "app/web/LocalStorage.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// Each call catches what the browser throws (storage blocked, quota exceeded).
// Writes are refused unless this tab holds the game, asked at the moment of
// writing (page.js's mayWrite: the lock, and no steal slept through).
// clang-format off
EM_JS(int, skyputt_storage_available, (), {
    try { return window.localStorage ? 1 : 0; } catch (e) { return 0; }
});
// The length comes back beside the text: a NUL inside it is a character too.
EM_JS(char*, skyputt_storage_get, (const char* key, int* length), {
    var text;
    try { text = window.localStorage.getItem(UTF8ToString(key)); } catch (e) { return 0; }
    if (text === null) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    HEAP32[length >> 2] = size - 1;
    return out;
});
// A copy made in the page is the stored text exactly, lone surrogates and all.
EM_JS(int, skyputt_storage_copy, (const char* from, const char* to, int head), {
    if (Module.mayWrite ? !Module.mayWrite() : Module.storageHeld === false) return 0;
    try {
        var text = window.localStorage.getItem(UTF8ToString(from));
        if (text === null) return 0;
        window.localStorage.setItem(UTF8ToString(to), head < 0 ? text : text.slice(0, head));
        return 1;
    } catch (e) { return 0; }
});
EM_JS(int, skyputt_storage_set, (const char* key, const char* text), {
    if (Module.mayWrite ? !Module.mayWrite() : Module.storageHeld === false) return 0;
    try { window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text)); return 1; }
    catch (e) { return 0; }
});
EM_JS(void, skyputt_storage_remove, (const char* key), {
    if (Module.mayWrite ? !Module.mayWrite() : Module.storageHeld === false) return;
    try { window.localStorage.removeItem(UTF8ToString(key)); } catch (e) {}
});
// clang-format on

namespace app {

bool LocalStorage::Available() {
    return skyputt_storage_available() != 0;
}

std::optional<std::string> LocalStorage::Get(const std::string& key) {
    int length = 0;
    char* text = skyputt_storage_get(key.c_str(), &length);
    if (!text) return std::nullopt;
    std::string out(text, static_cast<size_t>(length));
    std::free(text);
    return out;
}

bool LocalStorage::Set(const std::string& key, const std::string& text) {
    return skyputt_storage_set(key.c_str(), text.c_str()) != 0;
}

bool LocalStorage::Copy(const std::string& from, const std::string& to, size_t head) {
    const int chars = head == kWhole ? -1 : static_cast<int>(std::min<size_t>(head, INT32_MAX));
    return skyputt_storage_copy(from.c_str(), to.c_str(), chars) != 0;
}

// Unlike Set, this does not tell the caller when the removal was refused.
void LocalStorage::Remove(const std::string& key) {
    skyputt_storage_remove(key.c_str());
}

}  // namespace app
