#include "platform/scene/TypeIndex.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "platform/scene/Component.h"

namespace platform {

/// One type's slots, and how far the component list has been looked through
/// for them.
struct TypeIndex::Slots {
    std::vector<uint32_t> slots;
    size_t scanned = 0;
    std::vector<int8_t> verdicts;  // by kind: -1 not yet cast, 0 not one, 1 one
};

struct TypeIndex::Lists {
    std::unordered_map<std::type_index, Slots> byType;
    std::unordered_map<std::type_index, uint16_t> kinds;  // kept through compactions
    // In front of `kinds`: the same numbers by the address of the type's record,
    // which is cheaper to hash than its name (one type may have two records; the
    // second is then looked up by name once).
    std::unordered_map<const std::type_info*, uint16_t> kindsByRecord;
};

TypeIndex::TypeIndex(const std::vector<Component*>& components)
    : _components(components), _lists(std::make_unique<Lists>()) {}

TypeIndex::~TypeIndex() = default;

void TypeIndex::Add(const Component& component) {
    _kinds.push_back(KindOf(component));
}

void TypeIndex::Reserve(size_t count) {
    // Never to the exact size: copies made in play would move the list each time.
    if (_kinds.size() + count > _kinds.capacity())
        _kinds.reserve(std::max(_kinds.size() + count, 2 * _kinds.capacity()));
}

void TypeIndex::CloseGaps() {
    size_t kept = 0;
    for (size_t i = 0; i < _kinds.size(); ++i)
        if (_components[i]) _kinds[kept++] = _kinds[i];
    _kinds.resize(kept);
    _lists->byType.clear();
    ForgetKinds();
}

void TypeIndex::Clear() {
    _kinds.clear();
    _lists->byType.clear();
    ForgetKinds();
}

uint16_t TypeIndex::KindOf(const Component& component) {
    const std::type_info& type = typeid(component);
    auto known = _lists->kindsByRecord.find(&type);
    if (known != _lists->kindsByRecord.end()) return known->second;
    auto& kinds = _lists->kinds;
    const uint16_t kind =
        kinds.try_emplace(std::type_index(type), static_cast<uint16_t>(kinds.size())).first->second;
    _lists->kindsByRecord.emplace(&type, kind);
    return kind;
}

const std::vector<uint32_t>& TypeIndex::SlotsOf(const std::type_info& type, IsOfType isA) {
    // Components only join at the end, and only a compaction moves them.
    Slots& list = _lists->byType[std::type_index(type)];
    if (list.scanned + kLookByKind <= _components.size()) CatchUpByKind(list, isA);
    for (; list.scanned < _components.size(); ++list.scanned)
        if (_components[list.scanned] && IsA(list, list.scanned, isA))
            list.slots.push_back(static_cast<uint32_t>(list.scanned));
    return list.slots;
}

bool TypeIndex::IsA(Slots& list, size_t slot, IsOfType isA) const {
    // Cast once for each kind.
    const uint16_t kind = _kinds[slot];
    if (kind >= list.verdicts.size()) list.verdicts.resize(kind + 1u, -1);
    int8_t& verdict = list.verdicts[kind];
    if (verdict < 0) verdict = isA(*_components[slot]) ? 1 : 0;
    return verdict == 1;
}

void TypeIndex::CatchUpByKind(Slots& list, IsOfType isA) {
    // Through the components of each kind: one cast per kind and a walk of only
    // the kinds that are the type. Those added since are looked through one at a time.
    IndexKinds();
    if (list.scanned >= _kindsIndexed) return;
    const size_t from = list.slots.size();
    for (size_t kind = 0; kind + 1 < _kindStart.size(); ++kind) {
        auto first = _kindSlots.begin() + _kindStart[kind];
        auto last = _kindSlots.begin() + _kindStart[kind + 1];
        first = std::lower_bound(first, last, static_cast<uint32_t>(list.scanned));
        auto live = std::find_if(first, last, [this](uint32_t slot) { return _components[slot]; });
        if (live == last || !IsA(list, *live, isA)) continue;  // one answer for a kind
        for (; live != last; ++live)
            if (_components[*live]) list.slots.push_back(*live);
    }
    std::sort(list.slots.begin() + static_cast<std::ptrdiff_t>(from), list.slots.end());
    list.scanned = _kindsIndexed;
}

void TypeIndex::IndexKinds() {
    if (_kindsIndexed + kLookByKind > _components.size()) return;  // near enough
    // Counted, then placed: two walks and no list per kind.
    const size_t kinds = _lists->kinds.size();
    _kindStart.assign(kinds + 1, 0);
    for (size_t slot = 0; slot < _components.size(); ++slot)
        if (_components[slot]) ++_kindStart[_kinds[slot] + 1u];
    for (size_t kind = 0; kind < kinds; ++kind) _kindStart[kind + 1] += _kindStart[kind];
    _kindSlots.resize(_kindStart[kinds]);
    std::vector<uint32_t> next(_kindStart.begin(), _kindStart.end() - 1);
    for (size_t slot = 0; slot < _components.size(); ++slot)
        if (_components[slot]) _kindSlots[next[_kinds[slot]]++] = static_cast<uint32_t>(slot);
    _kindsIndexed = _components.size();
}

void TypeIndex::ForgetKinds() {
    _kindStart.clear();
    _kindSlots.clear();
    _kindsIndexed = 0;
}

}  // namespace platform
