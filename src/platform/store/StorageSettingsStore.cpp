#include "platform/store/StorageSettingsStore.h"

#include "platform/core/Log.h"
#include "platform/store/KeyValueStorage.h"
#include "platform/store/SettingsText.h"

namespace platform {

namespace {

std::string Head() {
    return std::string("Settings in storage \"") + StorageSettingsStore::kKey + "\"";
}

}  // namespace

StorageSettingsStore::StorageSettingsStore(std::unique_ptr<KeyValueStorage> storage, Log& log,
                                           ValueRules rules)
    : _storage(std::move(storage)), _log(log), _rules(rules) {
    Load();
}

StorageSettingsStore::~StorageSettingsStore() {
    // Has to be called here, because in the base destructor Write() would no longer dispatch to
    // this class and _storage would be gone.
    Save();
}

void StorageSettingsStore::Load() {
    std::optional<std::string> text = _storage->Get(kKey);
    if (!text) return;
    if (text->size() > kMaxTextBytes) {
        SetAside("it is larger than " + std::to_string(kMaxTextBytes) + " bytes");
        return;
    }
    settings_text::Parsed parsed = settings_text::Parse(*text, _values, _rules);
    if (parsed.unreadable) {
        _values.clear();
        SetAside(*parsed.unreadable);
    } else if (!parsed.dropped.empty()) {
        KeepCopyAndDrop(parsed.dropped);
    }
}

std::optional<std::string> StorageSettingsStore::KeepAside(const std::string& head) {
    for (int n = 1; n <= kMaxAsideNames; ++n) {
        std::string aside = std::string(kKey) + ".unreadable-" + std::to_string(n);
        if (_storage->Get(aside)) continue;
        // The copy is made inside the storage, so it is the stored text exactly.
        if (_storage->Copy(kKey, aside)) return "\"" + aside + "\"";
        // A storage too full for a second copy keeps the text's head, and the
        // text itself then goes, or the game could never save again.
        if (_storage->Copy(kKey, aside, kHeadChars))
            return "\"" + aside + "\" (its first " + std::to_string(kHeadChars) +
                   " characters: the storage has no room for the whole)";
        break;
    }
    StopWriting();
    _log.Error(head +
               " and cannot be kept aside (the storage refused it); the text is left as it is "
               "and this visit's progress is kept in memory only");
    return std::nullopt;
}

void StorageSettingsStore::SetAside(const std::string& why) {
    std::string head = Head() + " cannot be read (" + why + ")";
    auto aside = KeepAside(head);
    if (!aside) return;
    _storage->Remove(kKey);
    _log.Warning(head + "; kept as " + *aside + ", starting from defaults");
}

void StorageSettingsStore::KeepCopyAndDrop(const std::vector<settings_text::Dropped>& dropped) {
    std::string head = Head() + " has values that cannot be read";
    auto aside = KeepAside(head);
    std::string kept = aside ? "; the text is kept as " + *aside : "";
    for (const settings_text::Dropped& value : dropped)
        _log.Warning(Head() + ": the value of " + value.key + " " + value.why +
                     "; dropped it, the other values are loaded" + kept);
    if (!writable()) return;
    // The storage now holds the values that read, so the next visit neither
    // drops them again nor keeps another copy.
    Changed();
    Save();
}

void StorageSettingsStore::Cleared() {
    _storage->Remove(kKey);
    ResumeWriting();
}

bool StorageSettingsStore::Write() {
    if (_storage->Set(kKey, settings_text::Format(_values))) return true;
    _log.Error(std::string("Settings not saved to storage \"") + kKey +
               "\": the storage refused the write (full or blocked); values kept in memory");
    return false;
}

}  // namespace platform
