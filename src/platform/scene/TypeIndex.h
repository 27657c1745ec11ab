#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

namespace platform {

class Component;

/// Where in a scene's component list the components of each type sit, so the
/// look-ups the renderers make every frame do not cast every component every
/// frame. Each component gets a kind (its class, as a number of the scene's
/// own); a type's list is cast once for each kind and caught up with the
/// components added since its last look-up. A compaction starts it afresh.
class TypeIndex {
public:
    /// Whether a component is of the type looked up (made once for each type).
    using IsOfType = bool (*)(const Component&);

    /// `components` is the scene's list, in creation order (null once gone).
    explicit TypeIndex(const std::vector<Component*>& components);
    ~TypeIndex();
    TypeIndex(const TypeIndex&) = delete;
    TypeIndex& operator=(const TypeIndex&) = delete;

    /// The component just added at the end of the list.
    void Add(const Component& component);
    /// Makes room for this many more components.
    void Reserve(size_t count);
    /// Called before the list closes its gaps: every slot after a gap moves.
    void CloseGaps();
    /// Forgets every list and kind: the scene is going.
    void Clear();

    /// The slots of the components that are a `type` (`isA` tells one), in
    /// creation order; a slot is null once its component is gone. Valid until
    /// the next call.
    const std::vector<uint32_t>& SlotsOf(const std::type_info& type, IsOfType isA);

    /// Past this many components not yet looked through, a look-up goes by kind
    /// (a scene's first look-ups of each type) instead of one component at a time.
    static constexpr size_t kLookByKind = 256;

private:
    struct Slots;
    struct Lists;
    uint16_t KindOf(const Component& component);
    bool IsA(Slots& list, size_t slot, IsOfType isA) const;
    void CatchUpByKind(Slots& list, IsOfType isA);
    void IndexKinds();
    void ForgetKinds();

    const std::vector<Component*>& _components;
    // In step with _components: each one's kind.
    std::vector<uint16_t> _kinds;
    std::unique_ptr<Lists> _lists;  // each type's slots, until the next compaction
    // The slots of the first _kindsIndexed components by kind, in creation order:
    // those of kind k from _kindSlots[_kindStart[k]] on. Until the next compaction,
    // like the type lists.
    std::vector<uint32_t> _kindStart;
    std::vector<uint32_t> _kindSlots;
    size_t _kindsIndexed = 0;
};

}  // namespace platform
