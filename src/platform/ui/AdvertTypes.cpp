/*
 * Adds the advert card's type to the caller's type list.
 */
#include "platform/scene/TypeInfo.h"
#include "platform/ui/AdvertCard.h"

namespace platform {

void AddAdTypes(std::vector<TypeInfo>& types) {
    AddType<AdvertCard>(types);
}

}  // namespace platform
