// The board maker's board, its check against the solver, and the drafts in the store.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "framework/i_tessel.h"
#include "game/made_stage_store.h"
#include "game/stage_maker.h"
#include "solver/board_solver.h"

namespace {

/// A board from eight rows of six two-letter cells, as the board files write them.
PuzzleTable board(int moves, const std::vector<std::string>& rows) {
    PuzzleTable table{};
    table[0] = moves;
    const std::string kinds = "SRBPCM";
    const std::string plates = "ygrbnta";
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 6; ++c) {
            const std::string cell = rows[r].substr(3 * c, 2);
            int code = Stage::OO;
            if (cell == "WL") code = Stage::WL;
            if (cell != "WL" && cell != "OO")
                code = 7 * static_cast<int>(kinds.find(cell[0])) + static_cast<int>(plates.find(cell[1]));
            table[Stage::k_FirstCell + 6 * r + c] = code;
        }
    }
    return table;
}

const std::vector<std::string> k_Empty(8, "OO OO OO OO OO OO");

TEST(StageMaker, PiecesComeToRestAsTheGameLetsThemFall) {
    StageMaker maker;
    maker.tapCell(2, 1);  // a tuna dropped from the top lands on the floor
    EXPECT_EQ(maker.cellAt(2, 7), Stage::Sy);
    EXPECT_EQ(maker.chosenRow(), 7);
    maker.tapCell(2, 7);  // tuna -> egg
    EXPECT_EQ(maker.cellAt(2, 7), Stage::Ry);
    maker.tapCell(2, 3);
    EXPECT_EQ(maker.cellAt(2, 6), Stage::Sy);
    maker.cyclePlate();  // the chosen sushi takes the next plate
    EXPECT_EQ(maker.cellAt(2, 6), Stage::Sg);
    for (int i = 0; i < 5; ++i)
        maker.tapCell(2, 7);  // egg -> shrimp -> tuna roll -> flounder -> ikura -> stone
    EXPECT_EQ(maker.cellAt(2, 7), Stage::WL);
    maker.tapCell(2, 7);  // the stone is taken away: the tuna above drops into its place
    EXPECT_EQ(maker.cellAt(2, 7), Stage::Sg);
    EXPECT_EQ(maker.cellAt(2, 6), Stage::OO);

    // A stone stays where it is and holds what stands on it; below it, a gap stays a gap.
    PuzzleTable withStone = board(1, k_Empty);
    withStone[Stage::k_FirstCell + 6 * 4] = Stage::WL;
    withStone[Stage::k_FirstCell + 6 * 1] = Stage::Cb;
    StageMaker::settle(withStone);
    EXPECT_EQ(withStone[Stage::k_FirstCell + 6 * 3], Stage::Cb);
    EXPECT_EQ(withStone[Stage::k_FirstCell + 6 * 7], Stage::OO);
    EXPECT_EQ(withStone[Stage::k_FirstCell + 6 * 4], Stage::WL);

    for (int moves : {2, 3, 4, 5, 1}) {
        maker.cycleMoves();
        EXPECT_EQ(maker.moves(), moves);
    }
}

TEST(StageMaker, CheckSaysWhatTheBoardNeeds) {
    using V = StageCheck::Verdict;
    const PuzzleSolver* solver = &solver::puzzleSolver();
    std::vector<std::string> stage1 = k_Empty;
    stage1[5] = "OO OO Sy Sy OO OO";
    stage1[6] = "OO OO Sg Rg OO OO";
    stage1[7] = "OO OO Ry Rg OO OO";
    std::vector<std::string> stuck = k_Empty;
    stuck[7] = "Sn OO Sn OO Sn OO";  // three tuna on no plate: never to be swapped into a line
    std::vector<std::string> twoTuna = k_Empty;
    twoTuna[7] = "Sy Sy OO Ry Ry Ry";
    struct Case {
        PuzzleTable table;
        const PuzzleSolver* solver;
        V verdict;
        int found;
        std::string english;
    };
    const Case cases[] = {
        {board(1, stage1), solver, V::Exact, 1, "Needs exactly 1 move."},
        {board(3, stage1), solver, V::Fewer, 1, "Can be cleared in fewer (1).\nSet the moves to 1?"},
        {board(1, stuck), solver, V::NotWithinBound, 0, "Cannot be cleared within 5 moves."},
        {board(1, twoTuna), solver, V::KindTooFew, 0, "Fewer than three tuna:\nthey can never be eaten."},
        {board(1, k_Empty), solver, V::NoSushi, 0, "There is no sushi on the board."},
        {board(1, stage1), nullptr, V::NoSolver, 0, "This game cannot check boards."},
    };
    for (const Case& c : cases) {
        StageCheck check;
        check.start(c.table, c.solver);
        while (!check.step()) {
        }
        EXPECT_EQ(check.verdict(), c.verdict) << c.english;
        if (c.found) {
            EXPECT_EQ(check.found(), c.found);
        }
        EXPECT_EQ(check.message(true), c.english);
        EXPECT_FALSE(check.message(false).empty());
    }

    // Setting the moves to what the check found proves the board at once, and only then is it sent.
    StageMaker maker;
    maker.setBoard(board(3, stage1));
    EXPECT_EQ(maker.sendLink(), "");
    maker.check.start(maker.board(), solver);
    while (!maker.check.step()) {
    }
    ASSERT_TRUE(maker.offersMoves());
    maker.setMoves(maker.check.found());
    EXPECT_TRUE(maker.proven());
    EXPECT_EQ(maker.sendLink(), stage_link::stageLinkData(board(1, stage1)));
    maker.tapCell(0, 1);  // any change to the board takes the proof away
    EXPECT_FALSE(maker.proven());
    EXPECT_EQ(maker.sendLink(), "");
}

/// A store in memory, as the game's store engine serves it.
struct MemoryStore final : Tessel::IStorage {
    std::map<std::string, float> values;
    void Save(const std::string& key, std::optional<float> value) override {
        if (value) {
            values[key] = *value;
        } else {
            values.erase(key);
        }
    }
    bool TryLoad(const std::string& key, float& value) override {
        const auto it = values.find(key);
        value = it == values.end() ? 0.0f : it->second;
        return it != values.end();
    }
};

PuzzleTable numbered(int n) {
    PuzzleTable table = board(1 + n % 5, k_Empty);
    table[Stage::k_FirstCell + 47 - n % 48] = 7 * (n % 6) + (n % 2 == 0 ? 6 : 3);
    table[Stage::k_FirstCell + 3] = Stage::WL;
    return table;
}

TEST(MadeStageStore, DraftsGoInAndComeBackAndAreBounded) {
    MemoryStore memory;
    memory.values["puzzleClear3"] = 1.0f;  // the game's own keys stay as they are
    MadeStageStore drafts(memory, MadeStageStore::k_DraftFamily);
    for (int n = 0; n < MadeStageStore::k_MaxEntries; ++n)
        ASSERT_TRUE(drafts.add(numbered(n), false));
    EXPECT_FALSE(drafts.add(numbered(99), false)) << "a twenty-first draft is refused, not lost";
    auto entries = MadeStageStore(memory, MadeStageStore::k_DraftFamily).load();
    ASSERT_EQ(entries.size(), 20u);
    for (int n = 0; n < 20; ++n)
        EXPECT_EQ(entries[n].table, numbered(n)) << n;
    EXPECT_EQ(memory.values["puzzleClear3"], 1.0f);
    EXPECT_EQ(MadeStageStore(memory, MadeStageStore::k_ClearedFamily).count(), 0);

    // Kept over, removed, and the oldest making room when the list may replace it.
    EXPECT_TRUE(drafts.save(4, numbered(40)));
    drafts.remove(0);
    entries = drafts.load();
    ASSERT_EQ(entries.size(), 19u);
    EXPECT_EQ(entries[3].table, numbered(40));
    EXPECT_EQ(memory.values.count("makerDraft19_0"), 0u);
    drafts.add(numbered(50), false);
    EXPECT_TRUE(drafts.add(numbered(51), true));
    entries = drafts.load();
    EXPECT_EQ(entries.front().table, numbered(2));
    EXPECT_EQ(entries.back().table, numbered(51));

    // What the store holds is outside input: a damaged entry is skipped and kept, a count out of
    // range clamped.
    memory.values["makerDraft2_5"] = 1e9f;
    memory.values["makerDraft3_0"] = 9.0f;
    entries = drafts.load();
    EXPECT_EQ(entries.size(), 18u);
    EXPECT_EQ(entries[2].index, 4);
    EXPECT_EQ(memory.values["makerDraft2_5"], 1e9f);
    memory.values["makerDraftCount"] = 1e6f;
    EXPECT_EQ(drafts.count(), MadeStageStore::k_MaxEntries);
    memory.values["makerDraftCount"] = -3.0f;
    EXPECT_EQ(drafts.count(), 0);
}

}  // namespace
