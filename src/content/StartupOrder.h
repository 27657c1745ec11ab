#pragma once
#include <string_view>

#include "platform/scene/Component.h"

namespace content {

/// The one place that fixes which components start first. The loader stamps each
/// component it creates with the rank of its type; the runtime runs pending Starts
/// by rank (lower first), then in creation order. Types not in the table rank in
/// the middle, with components made in code (rank 0).
class StartupOrder {
public:
    /// The rank of types not in the table.
    static constexpr int kMiddle = 0;

    /// The rank of a type name.
    static int RankOf(std::string_view typeName);
    /// The rank of a component type.
    template <class T>
    static int RankOf() {
        return RankOf(T::kTypeName);
    }
    /// Stamps the component with the rank of its type.
    static void Apply(platform::Component& component);
};

}  // namespace content
