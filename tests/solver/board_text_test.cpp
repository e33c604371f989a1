// The board's text form: a stage reads back as it was written, and every kind of bad text is
// named by line and column.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/content/stage.h"
#include "solver/board_text.h"

namespace {

TEST(BoardText, EveryStageReadsBackAsWritten) {
    Stage stages;
    for (int s = 1; s <= Stage::k_PuzzleStages; ++s) {
        PuzzleTable table{};
        const Stage::Table& data = stages.GetStageData(s);
        // The whole table is copied, the move count in entry 0 included, so the comparison below
        // covers the "moves" line as well as the cells.
        std::copy(data, data + Stage::k_TableSize, table.begin());
        const solver::BoardTextResult back = solver::parseBoardText(solver::boardText(table));
        ASSERT_TRUE(back.ok) << back.error;
        EXPECT_EQ(back.table, table) << "stage " << s;
    }
}

TEST(BoardText, NamesTheLineAndColumnOfWhatIsWrong) {
    const std::string rows = "OO OO OO OO OO OO\n";
    std::string seven;
    for (int n = 0; n < 7; ++n)
        seven += rows;
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"moves 2\n" + seven + "OO Sx OO OO OO OO\n", "line 9, column 4: \"Sx\""},
        {"moves 2\n" + seven + "OO OO OO OO OO\n", "line 9, column 15: a row has 6 cells; this one has 5"},
        {"moves 2\n" + seven + "OO OO OO OO OO OO WL\n",
         "line 9, column 19: a row has 6 cells; this is a seventh"},
        {"moves 2\n" + seven, "line 9, column 1: a board has 8 rows; the text ends after 7"},
        {seven + rows + rows, "line 9, column 1: a board has 8 rows; this is a ninth"},
        {"moves two\n" + seven + rows, "line 1, column 7: \"two\" is not a number"},
        {rows + "moves 2\n" + seven, "line 2, column 1: \"moves\" must come once"},
    };
    for (const auto& c : cases) {
        const solver::BoardTextResult result = solver::parseBoardText(c.text);
        EXPECT_FALSE(result.ok);
        // A substring match, so the message may carry more text around the position and reason.
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

}  // namespace
