#include "score_display/ScoreDisplayTypes.h"

namespace game {

void AddScoreDisplayTypes(std::vector<platform::TypeInfo>& types) {
    (void)types;
}

}  // namespace game
