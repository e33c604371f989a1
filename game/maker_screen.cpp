// The board maker's touches: cells cycle their sushi, the plate and moves controls cycle theirs,
// and the word buttons check, try, send, keep and open drafts.
#include "framework/ts_sound.h"
#include "game/game.h"
#include "game/made_stage_store.h"
#include "game/maker_layout.h"

using maker_layout::Box;
using Tessel::TsSound;
using Tessel::TsSoundTrack;

namespace {

enum Control { k_None = 0, k_Check, k_Try, k_Send, k_Keep, k_Drafts, k_Back };

struct ControlBox {
    Control control;
    Box box;
};
// Both the hit test on touch and the slide-off test through boxOf use this table, so the two agree
// on where a button is.
constexpr ControlBox k_Controls[] = {
    {k_Check, maker_layout::k_Check}, {k_Try, maker_layout::k_Try},       {k_Send, maker_layout::k_Send},
    {k_Keep, maker_layout::k_Keep},   {k_Drafts, maker_layout::k_Drafts}, {k_Back, maker_layout::k_Back},
};

// Gives null for k_None, which has no box; callers must test for it.
const Box* boxOf(int control) {
    for (const ControlBox& c : k_Controls) {
        if (c.control == control) return &c.box;
    }
    return nullptr;
}

// Starts at the first cell, so the move count in entry 0 is not taken for a piece. One cell that
// is neither OO nor WL is enough.
bool hasSushi(const PuzzleTable& table) {
    for (int i = Stage::k_FirstCell; i < Stage::k_TableSize; ++i) {
        if (table[i] != Stage::OO && table[i] != Stage::WL) return true;
    }
    return false;
}

}  // namespace

// The board, plate, moves and offer act at once on touch. The word buttons are only armed here and
// act in ProcessReleased_MakeStage, so a finger can still slide off to cancel.
void Game::ProcessTouched_MakeStage() {
    const int x = touchedPointX;
    const int y = touchedPointY;
    StageMaker& maker = stageMaker;
    maker.armed = k_None;
    const int column = (x - maker_layout::k_BoardX) / maker_layout::k_Cell;
    const int row = (y - maker_layout::k_BoardRowZeroY) / maker_layout::k_Cell;
    // Division rounds toward zero, so x = 20 gives column 0 although it lies left of the board;
    // the tests on x and y themselves keep such touches out.
    if (x >= maker_layout::k_BoardX && column < Stage::k_TableColumns && y >= maker_layout::k_BoardRowZeroY &&
        row >= StageMaker::k_FirstRow && row <= StageMaker::k_LastRow) {
        maker.tapCell(column, row);
        maker.note.clear();
        ts().PlaySound(TsSound::Snd5, TsSoundTrack::SE, false);
        return;
    }
    if (maker_layout::k_Plate.holds(x, y)) {
        maker.cyclePlate();
        ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
        return;
    }
    if (maker_layout::k_Moves.holds(x, y)) {
        maker.cycleMoves();
        ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
        return;
    }
    // The message area takes a tap only while an offer stands; otherwise the touch goes on to the
    // buttons, none of which overlaps it.
    if (maker.offersMoves() && maker_layout::k_Message.holds(x, y)) {
        maker.setMoves(maker.check.found());
        ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
        return;
    }
    // The boxes do not overlap, so at most one control matches and the loop needs no early exit.
    for (const ControlBox& c : k_Controls) {
        if (c.box.holds(x, y)) maker.armed = c.control;
    }
    // Send is offered only for a proven board.
    if (maker.armed == k_Send && !maker.proven()) maker.armed = k_None;
}

void Game::ProcessTouching_MakeStage() {
    const Box* box = boxOf(stageMaker.armed);
    // Sliding off disarms the button for the rest of the touch; sliding back on does not arm it
    // again.
    if (box != nullptr && !box->holds(touchingPointX, touchingPointY)) stageMaker.armed = k_None;
}

void Game::ProcessReleased_MakeStage() {
    StageMaker& maker = stageMaker;
    const int control = maker.armed;
    // Cleared before acting, so one touch can fire its button only once.
    maker.armed = k_None;
    if (control == k_None) return;
    ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
    switch (control) {
        case k_Check:
            maker.note.clear();
            // This only starts the search; stepMadeStageChecks carries it on while this screen is
            // shown.
            maker.check.start(maker.board(), puzzleSolver());
            break;
        case k_Try:
            // Origin::Maker makes endMadeStage come back to this screen. A board without sushi is
            // not played.
            if (hasSushi(maker.board())) playMadeStage(maker.board(), MadeStagePlay::Origin::Maker);
            break;
        case k_Send:
            maker.sent = std::string("index.html") + stage_link::k_Marker + maker.sendLink();
            ts().Log("stage link: " + maker.sent);
            break;
        case k_Keep: {
            MadeStageStore drafts(ts(), MadeStageStore::k_DraftFamily);
            // A draft number of 0 or more means the board already has a slot, which is written
            // over. Otherwise it is added at the end, and a full list refuses it rather than
            // dropping the oldest draft.
            const bool kept =
                maker.draft >= 0 ? drafts.save(maker.draft, maker.board()) : drafts.add(maker.board(), false);
            // The new draft is the last entry, so the next Keep writes over it instead of adding
            // another. With three drafts kept before, the draft number becomes 3 and the note says
            // 4.
            if (kept && maker.draft < 0) maker.draft = drafts.count() - 1;
            maker.note = kept ? (eng ? "Kept as draft " + std::to_string(maker.draft + 1) + "."
                                     : "下書き" + std::to_string(maker.draft + 1) + "にしまいました。")
                              : (eng ? "20 drafts are kept already: open one and keep over it."
                                     : "下書きは20こまでです。ひらいた下書きに上書きしてください。");
            break;
        }
        case k_Drafts: {
            // The drafts, then the stages cleared from links, one after another, then round again.
            const auto drafts = MadeStageStore(ts(), MadeStageStore::k_DraftFamily).load();
            const auto cleared = MadeStageStore(ts(), MadeStageStore::k_ClearedFamily).load();
            const int total = static_cast<int>(drafts.size() + cleared.size());
            if (total == 0) {
                maker.note = eng ? "No drafts yet." : "下書きはまだありません。";
                break;
            }
            // With two drafts and one cleared stage the total is 3: place 2 is cleared[0], and the
            // next press wraps to drafts[0]. The remainder also brings the place back into range
            // when the lists have become shorter.
            maker.browsed = (maker.browsed + 1) % total;
            const int n = maker.browsed;
            const bool ownDraft = n < static_cast<int>(drafts.size());
            const MadeStageStore::Entry& entry = ownDraft ? drafts[n] : cleared[n - drafts.size()];
            maker.setBoard(entry.table);
            // The slot is taken from the entry, since skipped entries can make it differ from the
            // place in the list. A cleared stage gets -1, so keeping it adds a new draft.
            maker.draft = ownDraft ? entry.index : -1;
            maker.note =
                ownDraft
                    ? (eng ? "Draft " + std::to_string(n + 1) + " of " + std::to_string(drafts.size()) + "."
                           : "下書き " + std::to_string(n + 1) + " / " + std::to_string(drafts.size()))
                    : (eng ? "A stage you cleared from a link." : "リンクでクリアしたステージです。");
            break;
        }
        case k_Back:
            level = maker.menuLevel;
            score = stageData.GetStageInfo(level, 0);
            gameState = SELECT_PUZZLE;
            break;
        default:
            break;
    }
}

// A search advances only while its own screen is the current state; in other states this leaves it
// where it stands.
void Game::stepMadeStageChecks() {
    if (gameState == MAKE_STAGE) stageMaker.check.step();
    if (gameState == LINK_STAGE) incomingLink.check.step();
}
