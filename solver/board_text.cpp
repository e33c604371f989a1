/*
 * Turns the text of a puzzle board into a stage table and back, with a two-letter name for each
 * cell. Parsing cuts a line into words that remember their columns, looks the cells up through
 * cellCode and stops at the first error; writing takes the reverse path through cellName. Both
 * directions share the two letter strings and the table layout: the move count in slot 0, then the
 * cells row by row from Stage::k_FirstCell.
 */
#include "solver/board_text.h"

#include <cctype>
#include <sstream>
#include <vector>

#include "game/content/stage.h"

namespace solver {
namespace {

// A letter's position is part of the cell code, so reordering either string renumbers the cells.
// Their lengths are repeated as literals in cellCode and cellName.
constexpr char k_Kinds[] = "SRBPCM";
constexpr char k_Plates[] = "ygrbnta";

}  // namespace

int cellCode(const std::string& name) {
    if (name == "OO") return Stage::OO;
    if (name == "WL") return Stage::WL;
    if (name == "JK") return Stage::JK;
    if (name == "Oj") return Stage::Oj;
    if (name.size() != 2) return -1;
    // The explicit length keeps the string's closing null out of the search.
    const char* kind = std::char_traits<char>::find(k_Kinds, 6, name[0]);
    const char* plate = std::char_traits<char>::find(k_Plates, 7, name[1]);
    if (!kind || !plate) return -1;
    // "Bn" gives 7 * 2 + 4 = 18; the codes run from 0 ("Sy") to 41 ("Ma").
    return 7 * static_cast<int>(kind - k_Kinds) + static_cast<int>(plate - k_Plates);
}

namespace {

std::string where(int line, int column) {
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
}

}  // namespace

std::string cellName(int code) {
    switch (code) {
        case Stage::OO:
            return "OO";
        case Stage::WL:
            return "WL";
        case Stage::JK:
            return "JK";
        case Stage::Oj:
            return "Oj";
        default:
            if (code < 0 || code >= 42) return "";
            return std::string{k_Kinds[code / 7], k_Plates[code % 7]};
    }
}

BoardTextResult parseBoardText(const std::string& text) {
    BoardTextResult result;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    int row = 0;
    bool sawMoves = false;
    // A failed result keeps the moves and cells stored before the error, so callers must look at
    // ok, which is set only at the end.
    auto fail = [&](int column, const std::string& message) {
        result.error = where(lineNumber, column) + message;
        return result;
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t comment = line.find('#');
        // Cut before splitting, so a line with only a comment counts as blank, yet still advances
        // the line number.
        if (comment != std::string::npos) line.erase(comment);
        // Words and the columns they start at.
        std::vector<std::pair<std::string, int>> words;
        for (std::size_t i = 0; i < line.size();) {
            if (std::isspace(static_cast<unsigned char>(line[i]))) {
                ++i;
                continue;
            }
            const std::size_t start = i;
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
                ++i;
            words.emplace_back(line.substr(start, i - start), static_cast<int>(start) + 1);
        }
        if (words.empty()) continue;
        if (words[0].first == "moves") {
            if (sawMoves || row > 0)
                return fail(words[0].second, "\"moves\" must come once, before the rows");
            if (words.size() != 2) return fail(words[0].second, "\"moves\" takes one number, 0 ... 99");
            const std::string& number = words[1].first;
            // At most two digits, so std::stoi below can neither throw nor overflow.
            bool digits = !number.empty() && number.size() <= 2;
            for (char c : number)
                digits = digits && std::isdigit(static_cast<unsigned char>(c));
            if (!digits)
                return fail(words[1].second, "\"" + number + "\" is not a number of moves, 0 ... 99");
            result.table[0] = std::stoi(number);
            sawMoves = true;
            continue;
        }
        // Tested before any cell is stored, which keeps a ninth row from writing past the board's
        // cells.
        if (row == Stage::k_TableRows) return fail(words[0].second, "a board has 8 rows; this is a ninth");
        for (std::size_t c = 0; c < words.size(); ++c) {
            if (c == Stage::k_TableColumns)
                return fail(words[c].second, "a row has 6 cells; this is a seventh");
            const int code = cellCode(words[c].first);
            if (code < 0)
                return fail(words[c].second,
                            "\"" + words[c].first +
                                "\" is not a cell (kind S R B P C M and plate y g r b n t a, "
                                "or WL, OO, Oj, JK)");
            result.table[Stage::k_FirstCell + Stage::k_TableColumns * row + static_cast<int>(c)] = code;
        }
        // Checked after the cells, so a bad name in a short row is reported first.
        if (static_cast<int>(words.size()) < Stage::k_TableColumns)
            return fail(static_cast<int>(line.size()) + 1,
                        "a row has 6 cells; this one has " + std::to_string(words.size()));
        ++row;
    }
    if (row < Stage::k_TableRows) {
        // Points at the line after the last one read.
        ++lineNumber;
        return fail(1, "a board has 8 rows; the text ends after " + std::to_string(row));
    }
    result.ok = true;
    return result;
}

std::string boardText(const PuzzleTable& table) {
    std::string text = "moves " + std::to_string(table[0]) + "\n";
    for (int row = 0; row < Stage::k_TableRows; ++row) {
        for (int c = 0; c < Stage::k_TableColumns; ++c) {
            const std::string name = cellName(table[Stage::k_FirstCell + Stage::k_TableColumns * row + c]);
            text += (c ? " " : "") + (name.empty() ? std::string("??") : name);
        }
        text += "\n";
    }
    return text;
}

}  // namespace solver
