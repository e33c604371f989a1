/*
 * Sets a game to a replay's starting state and reads the carried fields back by name. Both
 * directions go through one name lookup, so they agree on which field a name means.
 */
#include "app/replay_start.h"

#include <algorithm>

#include "framework/ts_math.h"
#include "game/game.h"

namespace app {
namespace {

// A name in k_CarriedGameFields needs a branch here too: without one, writing skips it and reading
// gives 0.
int* fieldOf(Game& game, const std::string& field) {
    if (field == "flashCount") return &game.flashCount;
    if (field == "flashX") return &game.flashX;
    if (field == "flashY") return &game.flashY;
    if (field == "select") return &game.select;
    if (field == "selectCount") return &game.selectCount;
    return nullptr;
}

}  // namespace

void applyReplayStart(Game& game, const Replay& replay) {
    // The generator's state is static and outlives a game, so it is set even without an `rng`
    // line.
    Tessel::TsMath::s_Random = replay.rng.value_or(Tessel::TsMath::k_InitialRandomState);
    for (const auto& [field, value] : replay.carried) {
        if (int* target = fieldOf(game, field)) *target = value;
    }
    applyReplayBoard(game, replay);
}

void applyReplayBoard(Game& game, const Replay& replay) {
    // A board of the replay's own is played as stage 1.
    if (replay.board) std::copy(replay.board->begin(), replay.board->end(), game.stageData.stage_puzzle[0]);
}

int carriedGameField(const Game& game, const std::string& field) {
    // The cast only lets the lookup be shared; nothing is written through the pointer.
    int* value = fieldOf(const_cast<Game&>(game), field);
    return value ? *value : 0;
}

}  // namespace app
