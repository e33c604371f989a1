#pragma once

#include "game/game_constants.h"

/// What one sushi of a kind is worth before the board and the chain multiply it.
constexpr int baseValueOf(int kind) {
    switch (kind) {
        case GameConstants::BIG:
            return 2;
        case GameConstants::CHOCOLATE:
            return 3;
        case GameConstants::MONTBLANC:
        case GameConstants::MILLEFEUILLE:
            return 10;
        case GameConstants::RARECHEESE:
            return 100;
        default:
            return 1;
    }
}

/// The points of one match: each of its `pieces` is worth its kind's base value plus one for every
/// fatty tuna left on the board (`rareNum`), times the match's place in the chain (`comboNum`, 1
/// for a first match), times ten.
constexpr int chainPoints(int pieces, int kind, int rareNum, int comboNum) {
    return pieces * (rareNum + baseValueOf(kind)) * comboNum * 10;
}
