/*
 * Writes the fields of Game as one JSON object by expanding the PLATEWISE_GAME_STATE list into
 * calls on a FieldWriter, whose put overloads pick the JSON form from each field's type. The board
 * goes through Cells, which keeps each cell's text with the fields it came from and rewrites it
 * only when they differ. That store belongs to the GameStateWriter, so the saving comes only from
 * using one writer for successive frames.
 */
#include "app/trace/game_trace.h"

#include <array>

#include "framework/ts_proxy.h"
#include "game/game.h"

namespace app {
namespace {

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

void writeReference(JsonWriter& json, const Game& game, const Panel* cell) {
    int x = 0;
    int y = 0;
    // A pointer that findCell does not place on the board, and so has no coordinates, is written
    // as null.
    if (game.findCell(cell, x, y)) {
        json.beginArray().value(x).value(y).endArray();
    } else {
        json.null();
    }
}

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
    // Every field writeCell writes must be here too: a change in one left out would go unnoticed
    // and the old text would be copied.
    return {c.cake,      c.color,   c.cakeState, c.xPosition, c.yPosition,     c.xRow,  c.yRow, c.deleteCount,
            c.fallCount, c.waiting, c.xdel,      c.ydel,      c.notDeletedYet, c.point, c.combo};
}

}  // namespace

/// The last text of every board cell, with the fields it was written from.
struct GameStateWriter::Cells {
    struct Cell {
        // Needed because `fields` starts as zeros: a cell whose 15 fields are all 0 would
        // otherwise match at once and copy an empty text.
        bool written = false;
        std::array<int, 15> fields{};
        JsonWriter text;
    };
    std::array<std::array<Cell, Game::k_Rows>, Game::k_Columns> cells;

    void write(JsonWriter& json, const Game& g) {
        json.beginArray();
        for (std::size_t x = 0; x < g.panel.size(); ++x) {
            json.beginArray();
            for (std::size_t y = 0; y < g.panel[x].size(); ++y) {
                const Panel& cell = g.panel[x][y];
                Cell& kept = cells[x][y];
                const std::array<int, 15> fields = cellFields(cell);
                // If one cell's `waiting` goes from 0 to 1, that cell alone is formatted again and
                // the other 53 are copied.
                if (!kept.written || kept.fields != fields) {
                    // Clearing also drops the pending comma, so the kept text starts at its
                    // bracket; raw() adds a comma in the line where one is due.
                    kept.text.clear();
                    writeCell(kept.text, cell);
                    kept.fields = fields;
                    kept.written = true;
                }
                json.raw(kept.text.text());
            }
            json.endArray();
        }
        json.endArray();
    }
};

Tessel::TsContext& contextOf(Game& game) {
    return game.Proxy().Context();
}

GameStateWriter::GameStateWriter() : m_Cells(std::make_unique<Cells>()) {}

// Defined here, where Cells is complete, because the unique_ptr's deleter needs the whole type.
GameStateWriter::~GameStateWriter() = default;

void writeGameState(JsonWriter& json, const Game& g) {
    // A temporary writer has no kept texts, so every cell is formatted.
    GameStateWriter().write(json, g);
}

namespace {

/// Writes one field of the record by its type: a number or a flag as it is, a text, a stamp, a
/// cell reference, an array of any of those, and the board through the kept cells' texts.
struct FieldWriter {
    JsonWriter& json;
    const Game& game;
    GameStateWriter::Cells& cells;

    template <class Field>
    void operator()(const char* name, const Field& field) {
        json.key(name);
        put(field);
    }
    void put(int number) { json.value(number); }
    void put(bool flag) { json.value(flag); }
    void put(float number) { json.value(number); }
    void put(const std::string& text) { json.value(text); }
    void put(const DateStampRef& stamp) { writeStamp(json, stamp); }
    void put(const Panel* cell) { writeReference(json, game, cell); }
    // Being no template, this overload wins over the array one below on an equal match. It ignores
    // its argument and reads the board from `game`, which must be the object the field came from.
    void put(const decltype(Game::panel)&) { cells.write(json, game); }
    template <class Element, std::size_t Size>
    void put(const std::array<Element, Size>& values) {
        json.beginArray();
        for (const Element& value : values)
            put(value);
        json.endArray();
    }
};

}  // namespace

void GameStateWriter::write(JsonWriter& json, const Game& g) {
    json.beginObject();
    FieldWriter field{json, g, *m_Cells};
#define PLATEWISE_TRACE_FIELD(type, name, initial, onNewGame, replay) \
    PLATEWISE_WHEN_TRACED(replay, field(#name, g.name);)
    // The order of the list is the order of the keys, and each key is the member's name as spelled
    // there.
    PLATEWISE_GAME_STATE(PLATEWISE_TRACE_FIELD)
#undef PLATEWISE_TRACE_FIELD
    json.endObject();
}

}  // namespace app
