#include "game/game_flow/GameFlowTypes.h"

#include "game/game_flow/DeleteSavesConfirmation.h"
#include "game/game_flow/EndGameChecker.h"
#include "game/game_flow/GameController.h"
#include "game/game_flow/LoseGame.h"
#include "game/game_flow/Reviver.h"
#include "game/game_flow/TotalScore.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void DeleteSavesConfirmation::Describe(platform::TypeBuilder<DeleteSavesConfirmation>& t) {
    t.Field("dialog", &DeleteSavesConfirmation::dialog)
        .Operation("Ask", &DeleteSavesConfirmation::Ask)
        .Operation("Cancel", &DeleteSavesConfirmation::Cancel);
}

void AddGameFlowTypes(std::vector<platform::TypeInfo>& types) {
    types.push_back(platform::DescribeType<GameController>());
    types.push_back(platform::DescribeType<TotalScore>());
    types.push_back(platform::DescribeType<EndGameChecker>());
    types.push_back(platform::DescribeType<LoseGame>());
    types.push_back(platform::DescribeType<Reviver>());
    types.push_back(platform::DescribeType<DeleteSavesConfirmation>());
}

}  // namespace game
