/*
 * Puts a game into the state a replay starts from: the shared random generator, the carried fields
 * and, if given, the board.
 */
#include "app/replay/replay_start.h"

#include <algorithm>

#include "framework/ts_math.h"
#include "game/game.h"

namespace app {
namespace {

// Tests the name against each field that PLATEWISE_WHEN_CARRIED lets through; null for others.
int* fieldOf(Game& game, const std::string& field) {
#define PLATEWISE_CARRIED_FIELD(type, name, initial, onNewGame, replay) \
    PLATEWISE_WHEN_CARRIED(replay, if (field == #name) return &game.name;)
    PLATEWISE_GAME_STATE(PLATEWISE_CARRIED_FIELD)
#undef PLATEWISE_CARRIED_FIELD
    return nullptr;
}

}  // namespace

void applyReplayStart(Game& game, const Replay& replay) {
    // Set even without an rng line, so that numbers drawn earlier in the process do not alter the
    // replay.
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
    // The cast only lets fieldOf be shared; nothing is written.
    int* value = fieldOf(const_cast<Game&>(game), field);
    return value ? *value : 0;
}

}  // namespace app
