#include "scoring/ScoringTypes.h"

namespace game {

void AddScoringTypes(std::vector<platform::TypeInfo>& types) {
    (void)types;
}

}  // namespace game
