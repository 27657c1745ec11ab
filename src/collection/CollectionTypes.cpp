#include "collection/CollectionTypes.h"

namespace game {

void AddCollectionTypes(std::vector<platform::TypeInfo>& types) {
    (void)types;
}

}  // namespace game
