#include "game/game_flow/GameFlowTypes.h"

#include "game/game_flow/DailyBoard.h"
#include "game/game_flow/DailyPresenter.h"
#include "game/game_flow/DeleteSavesConfirmation.h"
#include "game/game_flow/EndGameChecker.h"
#include "game/game_flow/GameController.h"
#include "game/game_flow/LoseGame.h"
#include "game/game_flow/Reviver.h"
#include "game/game_flow/RunShare.h"
#include "game/game_flow/TotalScore.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void DeleteSavesConfirmation::Describe(platform::TypeBuilder<DeleteSavesConfirmation>& t) {
    t.Field("dialog", &DeleteSavesConfirmation::dialog)
        .Operation("Ask", &DeleteSavesConfirmation::Ask)
        .Operation("Cancel", &DeleteSavesConfirmation::Cancel);
}

void AddGameFlowTypes(std::vector<platform::TypeInfo>& types) {
    platform::AddType<GameController>(types);
    platform::AddType<TotalScore>(types);
    platform::AddType<EndGameChecker>(types);
    platform::AddType<LoseGame>(types);
    platform::AddType<Reviver>(types);
    platform::AddType<DeleteSavesConfirmation>(types);
    platform::AddType<DailyBoard>(types);
    platform::AddType<DailyPresenter>(types);
    platform::AddType<RunShare>(types);
}

}  // namespace game
