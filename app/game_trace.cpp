/*
 * Turns the state of a Game into one JSON object, for a run that records its frames.
 * GameStateWriter::write goes through the fields in a fixed order and follows each key with
 * exactly one value; the helpers write arrays, stamps and cell references as that value. The board
 * goes through GameStateWriter::Cells, which holds each cell's text and source fields between
 * calls, so the saving comes only when one writer is kept from frame to frame. writeGameState
 * starts with an empty writer for a single record.
 */
#include "app/game_trace.h"

#include <array>

#include "framework/ts_proxy.h"
#include "game/game.h"

namespace app {
namespace {

// Works for whatever can be looped over and whose elements JsonWriter::value accepts; an empty one
// gives [].
template <typename Array>
void writeArray(JsonWriter& json, const Array& values) {
    json.beginArray();
    // Elements are bound by reference, not copied: JsonWriter finds the escaped form of a long
    // text by the text's address, which a copy would change.
    for (const auto& v : values)
        json.value(v);
    json.endArray();
}

// Position alone tells the parts apart, so their order is part of the format: 3 February 2024 at
// 04:05:06 becomes [2024,2,3,4,5,6].
void writeStamp(JsonWriter& json, const DateStamp& stamp) {
    json.beginArray()
        .value(stamp.year)
        .value(stamp.month)
        .value(stamp.day)
        .value(stamp.hour)
        .value(stamp.minute)
        .value(stamp.second)
        .endArray();
}

template <typename Array>
void writeStamps(JsonWriter& json, const Array& stamps) {
    json.beginArray();
    for (const DateStamp& stamp : stamps)
        writeStamp(json, stamp);
    json.endArray();
}

// A pointer's address would mean nothing to a reader of the trace, so the cell is looked up on the
// board and its position written instead. The key before it needs a value in either case, hence
// the null when the lookup fails.
void writeReference(JsonWriter& json, const Game& game, const Panel* cell) {
    int x = 0;
    int y = 0;
    if (game.findCell(cell, x, y)) {
        json.beginArray().value(x).value(y).endArray();
    } else {
        json.null();
    }
}

// The values carry no names, so a reader depends on this order. A field added here must be added
// to cellFields as well, or a change in that field alone would leave the old text in use.
void writeCell(JsonWriter& json, const Panel& cell) {
    json.beginArray()
        .value(cell.cake)
        .value(cell.color)
        .value(cell.cakeState)
        .value(cell.xPosition)
        .value(cell.yPosition)
        .value(cell.xRow)
        .value(cell.yRow)
        .value(cell.deleteCount)
        .value(cell.fallCount)
        .value(cell.waiting)
        .value(cell.xdel)
        .value(cell.ydel)
        .value(cell.notDeletedYet)
        .value(cell.point)
        .value(cell.combo)
        .endArray();
}

/// A cell's fields as numbers, to tell whether it changed.
std::array<int, 15> cellFields(const Panel& c) {
    // The braces refuse a narrowing conversion, so a floating-point field would not compile here
    // rather than lose its fraction in the comparison.
    return {c.cake,      c.color,    c.cakeState, c.xPosition, c.yPosition,     c.xRow,  c.yRow, c.deleteCount,
            c.fallCount, c.waiting,  c.xdel,      c.ydel,      c.notDeletedYet, c.point, c.combo};
}

}  // namespace

/// The last text of every board cell, with the fields it was written from.
struct GameStateWriter::Cells {
    struct Cell {
        // Needed beside the fields: they start as zeros, so a cell whose fields are all zero would
        // otherwise match at once and its still empty text would be used.
        bool written = false;
        std::array<int, 15> fields{};
        JsonWriter text;
    };
    // Indexed like the game's own panel, column first and then row, so the two must keep the same
    // dimensions.
    std::array<std::array<Cell, Game::k_Rows>, Game::k_Columns> cells;

    // Compares by value and not by frame number, so the text is right even when frames were
    // skipped or another Game is passed.
    void write(JsonWriter& json, const Game& g) {
        json.beginArray();
        for (std::size_t x = 0; x < g.panel.size(); ++x) {
            json.beginArray();
            for (std::size_t y = 0; y < g.panel[x].size(); ++y) {
                const Panel& cell = g.panel[x][y];
                Cell& kept = cells[x][y];
                const std::array<int, 15> fields = cellFields(cell);
                if (!kept.written || kept.fields != fields) {
                    // Without this the new array would be added after the old one, as in
                    // [..],[..]. Clearing resets only the size and the pending comma, so the
                    // buffer is used again without a new allocation.
                    kept.text.clear();
                    writeCell(kept.text, cell);
                    kept.fields = fields;
                    kept.written = true;
                }
                // The kept text is a complete JSON array, so it goes in as it is; passing it to
                // value would quote and escape it as a string.
                json.raw(kept.text.text());
            }
            json.endArray();
        }
        json.endArray();
    }
};

Tessel::TsContext& contextOf(Game& game) { return game.Proxy().Context(); }

GameStateWriter::GameStateWriter() : m_Cells(std::make_unique<Cells>()) {}

// Defined here, where Cells is complete: the unique_ptr has to delete it, and the header only
// declares it.
GameStateWriter::~GameStateWriter() = default;

// The temporary writer remembers nothing, so every cell is formatted from scratch; the text equals
// that of a writer kept over many frames.
void writeGameState(JsonWriter& json, const Game& g) {
    GameStateWriter().write(json, g);
}

void GameStateWriter::write(JsonWriter& json, const Game& g) {
    json.beginObject();
    // screen, mode and scripting
    json.key("gameState").value(g.gameState);
    json.key("gameMode").value(g.gameMode);
    json.key("playState").value(g.playState);
    json.key("puzzleState").value(g.puzzleState);
    json.key("puzzleCheck").value(g.puzzleCheck);
    json.key("playSwitch").value(g.playSwitch);
    json.key("pageNum").value(g.pageNum);
    json.key("lessonSelect").value(g.lessonSelect);
    json.key("showDemo").value(g.showDemo);
    json.key("playDemoFlags");
    writeArray(json, g.playDemoFlags);
    json.key("selectingGameMode").value(g.selectingGameMode);
    json.key("storyPage").value(g.storyPage);
    json.key("first").value(g.first);
    json.key("eng").value(g.eng);
    json.key("select").value(g.select);

    // board
    json.key("panel");
    // The key has just been written and waits for its value, so nothing may be written between the
    // two. This is the only part of the record kept between calls here; the other fields are
    // written anew each time.
    m_Cells->write(json, g);
    json.key("panelY");
    writeArray(json, g.panelY);
    json.key("createPanelRow").value(g.createPanelRow);
    json.key("scrollFrequency").value(g.scrollFrequency);
    json.key("scrollCount").value(g.scrollCount);
    json.key("scrollOut");
    writeArray(json, g.scrollOut);
    json.key("rail").value(g.rail);
    json.key("cakeNum").value(g.cakeNum);
    json.key("colorNum").value(g.colorNum);

    // selection and swapping
    json.key("selectFlag").value(g.selectFlag);
    json.key("selectedPanel1");
    // The pair indexes the panel array above: [2,5] refers to panel[2][5].
    writeReference(json, g, g.selectedPanel1);
    json.key("selectedPanel2");
    writeReference(json, g, g.selectedPanel2);
    json.key("selectCount").value(g.selectCount);
    json.key("touchedCake");
    writeReference(json, g, g.touchedCake);
    json.key("swappingNow").value(g.swappingNow);
    json.key("changeCount").value(g.changeCount);

    // chain, score and level
    json.key("eraseFlag").value(g.eraseFlag);
    json.key("rensaFlag").value(g.rensaFlag);
    json.key("comboNum").value(g.comboNum);
    json.key("maxCombo").value(g.maxCombo);
    json.key("score").value(g.score);
    json.key("level").value(g.level);
    json.key("rest").value(g.rest);
    json.key("erasePanels").value(g.erasePanels);
    json.key("deletedCakes");
    writeArray(json, g.deletedCakes);
    json.key("spMon").value(g.spMon);
    json.key("spMil").value(g.spMil);
    json.key("spRare").value(g.spRare);
    json.key("rareNum").value(g.rareNum);

    // danger, time and presentation
    json.key("isDanger").value(g.isDanger);
    json.key("timeElapsed").value(g.timeElapsed);
    json.key("count").value(g.count);
    json.key("finishCount").value(g.finishCount);
    json.key("allCake").value(g.allCake);
    json.key("face").value(g.face);
    json.key("faceCount").value(g.faceCount);
    json.key("flashX").value(g.flashX);
    json.key("flashY").value(g.flashY);
    json.key("flashCount").value(g.flashCount);

    // missions
    json.key("normaClear");
    writeArray(json, g.normaClear);
    json.key("normaClearDates");
    // Stamps are structures that JsonWriter cannot take as values, so they need writeStamps where
    // plain numbers use writeArray.
    writeStamps(json, g.normaClearDates);
    json.key("normaText");
    writeArray(json, g.normaText);
    json.key("normaTextE");
    writeArray(json, g.normaTextE);
    json.key("attackNumber");
    writeArray(json, g.attackNumber);
    json.key("normaSelect").value(g.normaSelect);
    json.key("normaCount").value(g.normaCount);

    // records
    json.key("highScores");
    writeArray(json, g.highScores);
    json.key("highScoreDates");
    writeStamps(json, g.highScoreDates);
    json.key("highCombo").value(g.highCombo);
    json.key("highComboDate");
    writeStamp(json, g.highComboDate);
    json.key("highLevel").value(g.highLevel);
    json.key("highLevelDate");
    writeStamp(json, g.highLevelDate);
    json.key("dateNow");
    writeStamp(json, g.dateNow);
    json.key("puzzleClear");
    writeArray(json, g.puzzleClear);

    // touch
    json.key("existingPointerFrameCount").value(g.existingPointerFrameCount);
    json.key("touchedPointX").value(g.touchedPointX);
    json.key("touchedPointY").value(g.touchedPointY);
    json.key("touchingPointX").value(g.touchingPointX);
    json.key("touchingPointY").value(g.touchingPointY);
    json.key("isTouchingFastBotton").value(g.isTouchingFastBotton);
    json.key("isTouchingPlayBotton").value(g.isTouchingPlayBotton);
    json.key("isTouchingReturnBotton").value(g.isTouchingReturnBotton);

    // sound and the rest
    json.key("nowBGM").value(g.nowBGM);
    json.key("secret").value(g.secret);
    json.key("charXD").value(g.charXD);
    json.key("demoCount").value(g.demoCount);
    json.endObject();
}

}  // namespace app
