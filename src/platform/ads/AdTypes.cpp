/*
 * Appends the type description of AdvertCard to the caller's list.
 */
#include "platform/ads/AdvertCard.h"
#include "platform/scene/TypeInfo.h"

namespace platform {

void AddAdTypes(std::vector<TypeInfo>& types) {
    types.push_back(DescribeType<AdvertCard>());
}

}  // namespace platform
