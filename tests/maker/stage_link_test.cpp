// Stage links: the fifty stages go through a link and back and play as they do from the menu; bad
// links are told apart and refused; a link's board is proven again before it is played.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "game/stage_link.h"
#include "solver/board_solver.h"
#include "tests/game/finger.h"
#include "tests/game/hosted_game.h"

namespace {

using testing_support::Finger;
using testing_support::HostedGame;

// Writes stage tables as 52-character links, reads them back, and plays one board in two hosted
// games side by side. tableOfStage gives the tables, solve the swaps that clear them, and
// dataOfSymbols puts a matching check behind symbols of the test's choice. For play, openLink runs
// a game until the check of its board is over; a tap then starts it, and both games get the same
// touches and frames while their stateOfPlay texts are compared. A symbol's value is its place in
// this alphabet, so the order of the characters is part of the format: A is 0, l is 37.
constexpr char k_Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The table comes back as a copy, so it does not depend on the local Stage it was read from.
// Element 0 holds the moves; the cells start at k_FirstCell, row by row, six to a row.
PuzzleTable tableOfStage(int stage) {
    Stage stages;
    PuzzleTable table{};
    const Stage::Table& source = stages.GetStageData(stage);
    for (int i = 0; i < Stage::k_TableSize; ++i)
        table[i] = source[i];
    return table;
}

/// Link data from raw symbols, with the checksum the link format defines (the sum of (i + 1) x
/// symbol over the first 49, modulo 262139), so that a test can write a link no board gives.
std::string dataOfSymbols(std::vector<int> symbols) {
    // The weight i + 1 makes the position count, so that exchanged symbols change the sum. Six-bit
    // symbols give at most 63 x 1225 = 77175, which is below the modulus, so for them the
    // remainder is the sum itself.
    long long sum = 0;
    for (int i = 0; i < 49; ++i)
        sum += (i + 1LL) * symbols[i];
    const int check = static_cast<int>(sum % 262139);
    // The check is below 2^18 and so fits in three symbols, highest six bits first: 37230 is 9 x
    // 4096 + 5 x 64 + 46, written J, F, u.
    symbols.insert(symbols.end(), {(check >> 12) & 63, (check >> 6) & 63, check & 63});
    std::string data;
    for (int s : symbols)
        data += k_Alphabet[s];
    return data;
}

PuzzleProof solve(const PuzzleTable& table) {
    // The search is bounded at five moves, the most a stage may have. The task does its work in
    // step, so the result is read only once step has returned true.
    auto task = solver::puzzleSolver().prove(table, 5);
    while (!task->step(1 << 20)) {
    }
    return task->result();
}

/// The state record as the trace writes it, but for what no stage's start resets: the stage number
/// (a made stage has none), the built-in stages' clears, and the drawing's free-running counters
/// (the rainbow plate's cycle, the sparkle, the title's slide), whose phase is whatever the frames
/// before the stage left.
std::string stateOfPlay(const HostedGame& host) {
    std::string state = host.serialisedState();
    for (const char* field :
         {"level", "allCake", "flashX", "flashY", "flashCount", "charXD", "select", "puzzleClear"}) {
        // The quotes and the colon are part of what is searched for, so that a longer key
        // containing the field's name is not cut by mistake.
        const std::string name = std::string("\"") + field + "\":";
        const std::size_t at = state.find(name);
        if (at == std::string::npos) continue;
        std::size_t end = at + name.size();
        // An array is cut up to its first closing bracket, so it must not hold arrays itself; any
        // other value is taken as minus signs and digits.
        if (end < state.size() && state[end] == '[') {
            end = state.find(']', end) + 1;
        } else {
            while (end < state.size() &&
                   (state[end] == '-' || std::isdigit(static_cast<unsigned char>(state[end]))))
                ++end;
        }
        if (end < state.size() && state[end] == ',') ++end;
        state.erase(at, end - at);
    }
    return state;
}

TEST(StageLink, EveryStageGoesThroughALinkAndBack) {
    for (int stage = 1; stage <= Stage::k_PuzzleStages; ++stage) {
        const PuzzleTable table = tableOfStage(stage);
        const std::string data = stage_link::stageLinkData(table);
        ASSERT_EQ(data.size(), 52u) << "stage " << stage;
        const stage_link::LinkRead read =
            stage_link::readStageLink("https://example.org/index.html#stage=" + data);
        ASSERT_TRUE(read.ok()) << "stage " << stage;
        EXPECT_EQ(read.table, table) << "stage " << stage;
    }
}

TEST(StageLink, StageOnesBoardHasTheLinkTheScriptGives) {
    // scripts/stage-link.py tests/maker/boards/stage1.board prints the same (tests/tools).
    EXPECT_EQ(stage_link::stageLinkData(tableOfStage(1)),
              "BllllllllllllllllllllllllllllllllAAllllBHllllGHllJFu");
}

TEST(StageLink, EveryMistypedCharacterIsToldApartFromAnotherBoard) {
    for (int stage = 1; stage <= Stage::k_PuzzleStages; ++stage) {
        const std::string data = stage_link::stageLinkData(tableOfStage(stage));
        for (std::size_t i = 0; i < data.size(); ++i) {
            for (const char* c = k_Alphabet; *c; ++c) {
                if (*c == data[i]) continue;
                std::string typo = data;
                typo[i] = *c;
                // The error has to be WrongChecksum even where the new character would also mean
                // six moves or an unknown cell, so reading must compare the check before it looks
                // at the moves and cells.
                EXPECT_EQ(stage_link::readStageLink(typo).error, stage_link::LinkError::WrongChecksum)
                    << "stage " << stage << ", character " << i << " as " << *c;
            }
            // Swapping two equal neighbours would leave the link as it was, so they are passed
            // over. Among the first 49 symbols a swap shifts the sum by exactly the difference of
            // the two: 1 and 37 by 36.
            if (i + 1 < data.size() && data[i] != data[i + 1]) {
                std::string swapped = data;
                std::swap(swapped[i], swapped[i + 1]);
                EXPECT_FALSE(stage_link::readStageLink(swapped).ok()) << "stage " << stage << ", at " << i;
            }
        }
    }
}

TEST(StageLink, BadLinksAreToldWhatIsWrong) {
    using stage_link::LinkError;
    // One symbol for the moves, then 48 cells, all of them empty.
    std::vector<int> symbols(49, 37);
    symbols[0] = 3;
    std::vector<int> noMoves = symbols, sixMoves = symbols, badCell = symbols;
    noMoves[0] = 0;
    sixMoves[0] = 6;
    // Past the symbol for the moves, row 4 and column 2 are index 27, both counted from zero as in
    // the message.
    badCell[1 + 6 * 4 + 2] = 38;
    const std::string good = dataOfSymbols(symbols);
    struct Case {
        std::string link;
        LinkError error;
        std::string english;
    };
    // The cases with bad moves or a bad cell carry a matching check, or reading would stop at
    // WrongChecksum. The plus sign is at index 10 of the data but is reported at 11: the place is
    // counted from one, without the #stage= in front.
    const Case cases[] = {
        {"", LinkError::WrongSize, "This stage link has 0 characters; a stage link has 52."},
        {good.substr(0, 51), LinkError::WrongSize, "This stage link has 51 characters; a stage link has 52."},
        {good + "A", LinkError::WrongSize, "This stage link has 53 characters; a stage link has 52."},
        {"#stage=" + good.substr(0, 10) + "+" + good.substr(11), LinkError::NotBase64url,
         "This stage link holds a character that no stage link has (at 11)."},
        {good.substr(0, 51) + (good[51] == 'A' ? "B" : "A"), LinkError::WrongChecksum,
         "This stage link is mistyped: its check does not match."},
        {dataOfSymbols(noMoves), LinkError::BadMoves,
         "This stage link asks for 0 moves; a stage has 1 to 5."},
        {dataOfSymbols(sixMoves), LinkError::BadMoves,
         "This stage link asks for 6 moves; a stage has 1 to 5."},
        {dataOfSymbols(badCell), LinkError::BadCell,
         "This stage link has a cell that no stage holds (row 4, column 2)."},
        {std::string(3000, 'A'), LinkError::TooLong, "This stage link is too long (3000 characters)."},
    };
    EXPECT_TRUE(stage_link::readStageLink(good).ok());
    for (const Case& c : cases) {
        const stage_link::LinkRead read = stage_link::readStageLink(c.link);
        EXPECT_EQ(read.error, c.error) << c.link;
        EXPECT_EQ(stage_link::linkErrorMessage(read, true), c.english);
        EXPECT_FALSE(stage_link::linkErrorMessage(read, false).empty());
    }
}

TEST(StageLink, OnlyWhatTheMakerCanPutOnABoardGoesIntoALink) {
    PuzzleTable table = tableOfStage(1);
    EXPECT_TRUE(stage_link::canLink(table));
    table[Stage::k_FirstCell] = Stage::JK;
    EXPECT_EQ(stage_link::stageLinkData(table), "");
    // Starts again from a good table, so that the six moves alone are the reason for the second
    // refusal.
    table = tableOfStage(1);
    table[0] = 6;
    EXPECT_EQ(stage_link::stageLinkData(table), "");
}

/// Opens `link` in a fresh game and runs until its board is proven (or refused).
void openLink(HostedGame& host, const std::string& link) {
    // A StageCheck started without a solver ends as NoSolver, so the game gets one before the link
    // is opened.
    host.game.setPuzzleSolver(&solver::puzzleSolver());
    host.game.openStageLink(link);
    // Waits for the link's screen as well as for the end of the search, since before that screen a
    // check that is not searching may simply not have begun. The 600 frames keep a game that never
    // gets there from hanging the test.
    for (int i = 0; i < 600 && (host.game.gameState != GameConstants::LINK_STAGE ||
                                host.game.incomingLink.check.searching());
         ++i)
        host.step();
}

HostedGame::Device returningPlayer() {
    HostedGame::Device device;
    device.store = {{"first", 1.0f}};
    return device;
}

TEST(StageLink, EveryStagePlaysFromItsLinkAsFromTheMenu) {
    for (int stage = 1; stage <= Stage::k_PuzzleStages; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const PuzzleTable table = tableOfStage(stage);
        const PuzzleProof proof = solve(table);
        ASSERT_EQ(proof.moves, table[0]);

        // The stage chosen on the menu, and its play button tapped.
        HostedGame menu(returningPlayer());
        menu.game.level = stage;
        // score holds the moves for the board. It is set by hand here, while the linked game must
        // take it from the link, as is expected below.
        menu.game.score = table[0];
        menu.game.gameState = GameConstants::SELECT_PUZZLE;
        Finger(menu).tap(140, 1780);
        ASSERT_EQ(menu.game.gameState, GameConstants::PLAYING);

        HostedGame linked(returningPlayer());
        openLink(linked, stage_link::stageLinkData(table));
        ASSERT_TRUE(linked.game.incomingLink.check.exact());
        // Tapped where the menu's play button is, so that the last touch before the board is alike.
        Finger(linked).tap(140, 1780);
        ASSERT_EQ(linked.game.gameState, GameConstants::PLAYING);
        EXPECT_EQ(linked.game.score, table[0]);

        Finger onMenu(menu);
        Finger onLink(linked);
        bool touched = false;
        int frames = 0;
        // Every few frames, and at every touch: the state record is long, and fifty stages are many.
        auto same = [&](bool always = false) {
            if (touched && (always || ++frames % 7 == 0)) {
                const std::string a = stateOfPlay(menu);
                const std::string b = stateOfPlay(linked);
                if (a != b) {
                    std::size_t at = 0;
                    while (at < a.size() && at < b.size() && a[at] == b[at])
                        ++at;
                    FAIL() << "frame " << menu.frame() << ": the menu's stage has ..."
                           << a.substr(at > 60 ? at - 60 : 0, 140) << "\nthe link's has ..."
                           << b.substr(at > 60 ? at - 60 : 0, 140);
                }
            }
        };
        for (const PuzzleSwap& swap : proof.solution) {
            for (auto [c, r] : {std::pair{swap.column1, swap.row1}, std::pair{swap.column2, swap.row2}}) {
                // The middle of a cell 150 wide, on a board whose corner is at (90, 160): column
                // 2, row 5 is touched at (465, 985).
                const int x = 90 + 150 * c + 75;
                const int y = 160 + 150 * r + 75;
                onMenu.down(x, y);
                onLink.down(x, y);
                touched = true;
                same(true);
                onMenu.up(x, y);
                onLink.up(x, y);
                same(true);
                for (int i = 0; i < 20; ++i) {
                    onMenu.idle();
                    onLink.idle();
                    same();
                }
            }
            // The menu's game alone decides how long to wait. The linked game gets the same number
            // of frames, so if it runs slower or faster the records differ.
            while (menu.game.swappingNow || menu.game.eraseFlag == 0) {
                onMenu.idle();
                onLink.idle();
                same();
            }
        }
        for (int i = 0; i < 400 && menu.game.puzzleState != GameConstants::k_PuzzleCleared; ++i) {
            onMenu.idle();
            onLink.idle();
            same();
        }
        // Compares once more by force, as the last frames may fall between two sevenths.
        same(true);
        EXPECT_EQ(menu.game.puzzleState, GameConstants::k_PuzzleCleared);
        EXPECT_EQ(linked.game.puzzleState, GameConstants::k_PuzzleCleared);
        // The link's stage is kept among the made stages, not among the fifty.
        EXPECT_EQ(linked.platform.preferences.values.count("madeStageCount"), 1u);
        EXPECT_EQ(linked.game.puzzleClear[stage - 1], 0);
    }
}

TEST(StageLink, ALinkWhoseBoardIsNotWhatItsMovesSayIsRefused) {
    PuzzleTable twoMoves = tableOfStage(1);  // cleared in one move
    // Two moves are within the format's range, so the link itself reads well; only the proof of
    // the board can refuse it.
    twoMoves[0] = 2;
    struct Case {
        std::string link;
        std::string firstLine;
    };
    const Case cases[] = {
        {stage_link::stageLinkData(twoMoves), "This link's board is not what its moves say:"},
        {"#stage=BAD", "This stage link has 3 characters; a stage link has 52."},
    };
    for (const Case& c : cases) {
        HostedGame host(returningPlayer());
        host.game.eng = true;
        openLink(host, c.link);
        // One more frame, so that the labels show the outcome of the check.
        host.step();
        EXPECT_EQ(host.platform.textLabels.labels()[0].text(), c.firstLine);
        EXPECT_FALSE(host.game.incomingLink.check.exact());
        // The tap must lead back to the menu without storing anything, so the number of stored
        // values is taken before it.
        const std::size_t savesBefore = host.platform.preferences.values.size();
        Finger(host).tap(540, 700);
        EXPECT_EQ(host.game.gameState, GameConstants::SELECT_PUZZLE) << c.link;
        EXPECT_EQ(host.game.level, 1);
        EXPECT_EQ(host.platform.preferences.values.size(), savesBefore);
    }
}

}  // namespace
