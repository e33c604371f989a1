/*
 * Owns the game and forwards the runner's calls to it.
 */
#include "game/game_host.h"

#include "game/game.h"

GameHost::GameHost(platform::Services& services) : m_Game(std::make_unique<Game>(services)) {}

// Defaulted here because the unique_ptr needs Game complete to delete it.
GameHost::~GameHost() = default;

Tessel::BehaviourBase& GameHost::host() {
    return *m_Game;
}

void GameHost::setPuzzleSolver(const PuzzleSolver* solver) {
    m_Game->setPuzzleSolver(solver);
}

void GameHost::setRunnerRequests(RunnerRequests* runner) {
    m_Game->setRunnerRequests(runner);
}
