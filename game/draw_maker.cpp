// The board maker's screen and a link stage's screen: the puzzle screen's board, as it will come to
// rest, with the maker's controls or the link's verdict below it.
#include <string>

#include "game/game.h"
#include "game/maker_layout.h"
#include "platform/labels/text_labels.h"

using Tessel::TsImage;

namespace {

const platform::TextColor k_Ink{0.25f, 0.13f, 0.05f, 1.0f};
const platform::TextColor k_White{1.0f, 1.0f, 1.0f, 1.0f};

template <std::size_t N>
TsImage pick(const std::array<TsImage, N>& table, int index) {
    // The check comes before the cast, since a negative index turned into size_t would become a
    // huge one.
    if (index < 0 || index >= static_cast<int>(N)) return TsImage();
    return table[static_cast<std::size_t>(index)];
}

void draw(Tessel::ITessel& ts, TsImage image, int x, int y) {
    ts.DrawImage(image, static_cast<float>(x), static_cast<float>(y), 0.0f);
}

/// A button a touch-down has armed sits a little lower, as if pressed.
void drawButton(Tessel::ITessel& ts, TsImage image, const maker_layout::Box& box, bool armed) {
    draw(ts, image, box.x, box.y + (armed ? 6 : 0));
}

}  // namespace

// Draws from back to front: background, empty tiles, plates with their sushi, then the picture
// that covers the edges of the field. The chosen cell is given in table coordinates; passing -1
// for both matches no cell, so nothing blinks.
void Game::drawMadeBoard(const PuzzleTable& table, int chosenColumn, int chosenRow) {
    draw(ts(), TsImage::Img45, 90, 310);
    for (int i = 0; i < k_Columns; ++i) {
        for (int j = 0; j <= 7; ++j)
            draw(ts(), TsImage::Img9, 90 + 150 * i, 310 + 150 * j);
    }
    // Counts 0 to 4 show the chosen sushi light and 5 to 9 normal. The counter is only read here,
    // so the blink and the glowing plate move only as fast as allCake does.
    const bool blinkLight = (allCake / 5) % 2 == 0;
    // The loop runs one row past the table on purpose. That extra row has no cells to read, so the
    // code below must test r before it indexes the table.
    for (int r = StageMaker::k_FirstRow; r <= Stage::k_TableRows; ++r) {
        for (int c = 0; c < Stage::k_TableColumns; ++c) {
            const int x = maker_layout::k_BoardX + maker_layout::k_Cell * c;
            const int y = maker_layout::k_BoardRowZeroY + maker_layout::k_Cell * r;
            // Below the table's rows, the floor of stones every puzzle stands on.
            const int code = r < Stage::k_TableRows
                                 ? table[Stage::k_FirstCell + Stage::k_TableColumns * r + c]
                                 : Stage::WL;
            // Empty cells and stones leave the loop before the code is split, because the split
            // would treat them as a sushi on a plate.
            if (code == Stage::OO) continue;
            if (code == Stage::WL) {
                draw(ts(), TsImage::Img4_8, x, y);
                continue;
            }
            // A cell packs both parts as 7 * kind + colour: 23 is kind 3 with colour 2.
            const int kind = code / 7;
            const int colour = code % 7;
            // The plate is drawn first so that the sushi lies on it. A colour that matches neither
            // test leaves the sushi without a plate.
            if (colour >= YELLOW && colour <= BLUE) draw(ts(), pick(Img2, colour), x, y);
            if (colour == ALLCOLER) draw(ts(), pick(Img2, allCake / 3), x, y);
            const bool chosen = c == chosenColumn && r == chosenRow;
            draw(ts(), pick(chosen && blinkLight ? Img5 : Img3, kind), x, y);
        }
    }
    draw(ts(), TsImage::Img37, 0, 0);
}

// Draws one line of text per '\n'-separated part, moving y down after each.
void Game::drawMessageLines(const std::string& message, int y) {
    std::size_t from = 0;
    // The loop ends at the break, once no newline is left. A trailing newline leaves from equal to
    // size(), which find and substr both accept, and gives one last empty line.
    while (from <= message.size()) {
        const std::size_t end = message.find('\n', from);
        const std::string line =
            message.substr(from, end == std::string::npos ? std::string::npos : end - from);
        tsDrawString(line, maker_layout::k_MessageX, y, 40, k_Ink);
        y += maker_layout::k_MessageLine;
        if (end == std::string::npos) break;
        from = end + 1;
    }
}

void Game::DrawMakeStage() {
    StageMaker& maker = stageMaker;
    drawMadeBoard(maker.board(), maker.chosenColumn(), maker.chosenRow());
    draw(ts(), localised(TsImage::Img80_5, TsImage::Img80_5e), 115, 90);

    // The plate control shows a tuna on the plate new sushi get; the moves control its number.
    const maker_layout::Box& plate = maker_layout::k_Plate;
    // The same plate rule as for a cell of the board, so the control looks like the piece it will
    // place.
    const int colour = maker.plate();
    if (colour >= YELLOW && colour <= BLUE) draw(ts(), pick(Img2, colour), plate.x, plate.y);
    if (colour == ALLCOLER) draw(ts(), pick(Img2, allCake / 3), plate.x, plate.y);
    draw(ts(), TsImage::Img3_0, plate.x, plate.y);
    const maker_layout::Box& moves = maker_layout::k_Moves;
    tsDrawString(eng ? "Moves" : "手数", moves.x + 20, moves.y + 10, 34, k_White);
    DrawNumbers_Biggest(maker.moves(), moves.x + 95, moves.y + 50, 0, false);

    // The number of the control that a touch-down has armed: 1 to 5 for the buttons in drawing
    // order, 6 for the return button. Whatever sets it must use the same numbers.
    const int armed = maker.armed;
    drawButton(ts(), localised(TsImage::Img80_0, TsImage::Img80_0e), maker_layout::k_Check, armed == 1);
    drawButton(ts(), localised(TsImage::Img80_1, TsImage::Img80_1e), maker_layout::k_Try, armed == 2);
    // The send button appears only while the board is proven, though its number 3 stays reserved
    // when it is hidden.
    if (maker.proven())
        drawButton(ts(), localised(TsImage::Img80_2, TsImage::Img80_2e), maker_layout::k_Send, armed == 3);
    drawButton(ts(), localised(TsImage::Img80_3, TsImage::Img80_3e), maker_layout::k_Keep, armed == 4);
    drawButton(ts(), localised(TsImage::Img80_4, TsImage::Img80_4e), maker_layout::k_Drafts, armed == 5);
    // The return button shows its touch by changing its picture instead of moving down.
    draw(ts(), armed == 6 ? TsImage::Img43_5 : TsImage::Img42_5, RIGHTBUTTON_SELECT_X - 150,
         LEFTBUTTON_SELECT_Y);

    // A verdict holds only for the board that was checked. Once the maker changes a cell the two
    // boards differ, the verdict becomes empty and the note takes its place.
    const std::string verdict =
        maker.check.board() == maker.board() ? maker.check.message(eng) : std::string();
    drawMessageLines(verdict.empty() ? maker.note : verdict, maker_layout::k_MessageY);
    if (!maker.sent.empty() && maker.proven()) tsDrawString(maker.sent, 20, 1862, 26, k_Ink);
}

void Game::DrawLinkStage() {
    const IncomingLink& in = incomingLink;
    // Stands in for the table when the link could not be read, so that the screen shows a bare
    // field on its floor of stones and never draws the table of a failed read.
    PuzzleTable empty{};
    empty.fill(Stage::OO);
    drawMadeBoard(in.read.ok() ? in.read.table : empty, -1, -1);
    draw(ts(), localised(TsImage::Img80_6, TsImage::Img80_6e), 115, 90);
    std::string message;
    std::string hint;
    // The order matters: the check is consulted only after a successful read, and its result only
    // once the search has ended. While it is searching, hint stays empty, so no tap is offered.
    if (!in.read.ok()) {
        message = stage_link::linkErrorMessage(in.read, eng);
        hint = eng ? "Tap for the stage menu." : "タップでステージえらびへ。";
    } else if (in.check.searching()) {
        message = in.check.message(eng);
    } else if (in.check.exact()) {
        message = in.check.message(eng);
        hint = eng ? "Tap to play." : "タップでスタート！";
    } else {
        // Only the first line of the check's message follows the heading. If it has no newline,
        // find returns npos and substr takes the whole message.
        message = (eng ? "This link's board is not what its moves say:\n"
                       : "このリンクの盤は手数とあっていません：\n") +
                  in.check.message(eng).substr(0, in.check.message(eng).find('\n'));
        hint = eng ? "Tap for the stage menu." : "タップでステージえらびへ。";
    }
    drawMessageLines(message, maker_layout::k_MessageY);
    if (!hint.empty()) tsDrawString(hint, maker_layout::k_MessageX, 1760, 40, k_Ink);
}
