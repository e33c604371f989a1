// A stage from a link: read by the one link reader, proven again by the solver, then played with
// its own moves, or refused with a plain message and the stage menu after a tap. Also what a made
// stage does when it is left or cleared.
#include "framework/ts_sound.h"
#include "game/game.h"
#include "game/made_stage_store.h"

using Tessel::TsSound;
using Tessel::TsSoundTrack;

void Game::openStageLink(const std::string& link) {
    incomingLink.pending = link;
    incomingLink.hasPending = true;
}

void Game::beginIncomingLink() {
    IncomingLink& in = incomingLink;
    in.hasPending = false;
    in.read = stage_link::readStageLink(in.pending);
    in.check.clear();
    if (in.read.ok()) in.check.start(in.read.table, puzzleSolver());
    gameState = LINK_STAGE;
    ChangeBGM(k_TuneMenu);
}

void Game::ProcessTouched_LinkStage() {
    // A tap anywhere, once the verdict is in; it acts on release, as the menus' buttons do.
    incomingLink.armed = !incomingLink.check.searching();
}

void Game::ProcessReleased_LinkStage() {
    IncomingLink& in = incomingLink;
    if (!in.armed) return;
    in.armed = false;
    ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
    if (in.read.ok() && in.check.exact()) {
        playMadeStage(in.read.table, MadeStagePlay::Origin::Link);
        return;
    }
    // Refused: the stage menu, as the title's puzzle button opens it; nothing was stored.
    level = 1;
    score = stageData.GetStageInfo(level, 0);
    isTouchingPlayBotton = false;
    isTouchingReturnBotton = false;
    gameState = SELECT_PUZZLE;
}

void Game::playMadeStage(const PuzzleTable& table, MadeStagePlay::Origin origin) {
    madeStage.origin = origin;
    madeStage.table = table;
    // A made stage is never a day's: its clear is kept among the made stages only.
    daily.playingDay = false;
    // No number among the fifty: the verdict stores no clear of a built-in stage.
    level = 0;
    setStage(level, true);
    ChangeBGM(k_TunePlaying);
    ts().UnpauseSound(TsSoundTrack::BGM1);
}

void Game::endMadeStage() {
    const MadeStagePlay::Origin origin = madeStage.origin;
    madeStage.origin = MadeStagePlay::Origin::None;
    if (origin == MadeStagePlay::Origin::Maker) {
        gameState = MAKE_STAGE;
        level = stageMaker.menuLevel;
        return;
    }
    level = 1;
    score = stageData.GetStageInfo(level, 0);
}

void Game::madeStageCleared() {
    if (madeStage.origin != MadeStagePlay::Origin::Link) return;
    MadeStageStore cleared(ts(), MadeStageStore::k_ClearedFamily);
    for (const MadeStageStore::Entry& entry : cleared.load()) {
        if (entry.table == madeStage.table) return;
    }
    cleared.add(madeStage.table, true);
}
