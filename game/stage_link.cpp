/*
 * Converts between a stage table and the checked text that carries it in a link. Writing goes from
 * `canLink` through `cellSymbol` to the checksum and the alphabet; reading undoes this in reverse
 * and stops at the first test that fails, leaving the reason in `LinkRead` for `linkErrorMessage`.
 * Both directions share `checksumOf` and the same plate order, so a change to either makes
 * existing links unreadable or gives them other boards.
 */
#include "game/stage_link.h"

#include <array>

#include "platform/strings/base64url.h"

namespace stage_link {
namespace {

constexpr const char* k_Alphabet = platform::k_Base64UrlAlphabet;
// A plate's position here is its number in a link, the value its colour in a cell code. Colour 5
// is absent, so no link can carry it.
constexpr int k_PlateColours[] = {0, 1, 2, 3, 4, 6};
constexpr int k_Plates = 6;
constexpr int k_Kinds = 6;
constexpr int k_StoneSymbol = k_Kinds * k_Plates;
constexpr int k_EmptySymbol = k_StoneSymbol + 1;

// Covers the moves and the cells but not the checksum's own symbols, so it gives the same result
// whether or not those are filled in. Three moves on an empty board give 3 x 1 + 37 x (2 + ... +
// 49) = 45291.
template <typename Symbols>
int checksumOf(const Symbols& symbols) {
    long long sum = 0;
    for (int i = 0; i < 1 + k_Cells; ++i)
        sum += static_cast<long long>(i + 1) * symbols[i];
    return static_cast<int>(sum % k_ChecksumModulus);
}

std::string_view dataOf(std::string_view link) {
    const std::size_t marker = link.find(k_Marker);
    // Text without the marker is taken as bare data. The result is a view into `link`, not a copy.
    if (marker == std::string_view::npos) return link;
    return link.substr(marker + std::string_view(k_Marker).size());
}

}  // namespace

// Stones and empty cells are tested first because they have symbols of their own outside the kind
// and plate formula. Code 13 is kind 1 with colour 6, the plate at position 5, so its symbol is 6
// x 1 + 5 = 11.
int cellSymbol(int code) {
    if (code == Stage::WL) return k_StoneSymbol;
    if (code == Stage::OO) return k_EmptySymbol;
    if (code < 0 || code >= 7 * k_Kinds) return -1;
    for (int plate = 0; plate < k_Plates; ++plate) {
        if (k_PlateColours[plate] == code % 7) return k_Plates * (code / 7) + plate;
    }
    return -1;
}

// Expects a symbol from 0 to 37 and does not test it; `readStageLink` refuses larger ones before
// calling. Symbol 11 gives 7 x 1 + 6 = 13 again.
int cellCode(int symbol) {
    if (symbol == k_StoneSymbol) return Stage::WL;
    if (symbol == k_EmptySymbol) return Stage::OO;
    return 7 * (symbol / k_Plates) + k_PlateColours[symbol % k_Plates];
}

// Bare data answers false here, although `readStageLink` accepts it.
bool isStageLink(std::string_view text) {
    return text.find(k_Marker) != std::string_view::npos;
}

LinkRead readStageLink(std::string_view link) {
    LinkRead read;
    // Measured on the whole text, address included, before any of it is scanned.
    if (link.size() > k_MaxLinkText) {
        read.error = LinkError::TooLong;
        read.length = static_cast<int>(link.size());
        return read;
    }
    const std::string_view data = dataOf(link);
    std::array<int, k_Symbols> symbols{};
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Runs before the size test, so a stray character is reported even when the length is
        // wrong too. The position kept counts from 0 within the data, not within the whole link.
        if (platform::base64UrlValue(data[i]) < 0) {
            read.error = LinkError::NotBase64url;
            read.length = static_cast<int>(i);
            return read;
        }
    }
    if (data.size() != static_cast<std::size_t>(k_Symbols)) {
        read.error = LinkError::WrongSize;
        read.length = static_cast<int>(data.size());
        return read;
    }
    for (int i = 0; i < k_Symbols; ++i)
        symbols[i] = platform::base64UrlValue(data[i]);
    // Joins three 6-bit symbols, highest first: 11, 3 and 43 give 45056 + 192 + 43 = 45291.
    const int stored = (symbols[1 + k_Cells] << 12) | (symbols[2 + k_Cells] << 6) | symbols[3 + k_Cells];
    if (stored != checksumOf(symbols)) {
        read.error = LinkError::WrongChecksum;
        return read;
    }
    // Only a link whose checksum holds is read further, so what follows is what its maker wrote.
    if (symbols[0] < k_MinMoves || symbols[0] > k_MaxMoves) {
        read.error = LinkError::BadMoves;
        read.length = symbols[0];
        return read;
    }
    read.table[0] = symbols[0];
    for (int cell = 0; cell < k_Cells; ++cell) {
        const int symbol = symbols[1 + cell];
        // A 6-bit symbol can reach 63, but cells end at 37. A matching checksum does not exclude
        // the rest.
        if (symbol > k_EmptySymbol) {
            read.error = LinkError::BadCell;
            read.row = cell / Stage::k_TableColumns;
            read.column = cell % Stage::k_TableColumns;
            // Drops the moves and cells already filled in, so a failed read never returns half a
            // board.
            read.table = {};
            return read;
        }
        read.table[Stage::k_FirstCell + cell] = cellCode(symbol);
    }
    return read;
}

bool canLink(const PuzzleTable& table) {
    if (table[0] < k_MinMoves || table[0] > k_MaxMoves) return false;
    // The elements between the moves and the first cell have no place in a link. Reading leaves
    // them 0, so any other value would be lost on the way.
    for (int i = 1; i < Stage::k_FirstCell; ++i) {
        if (table[i] != 0) return false;
    }
    for (int cell = 0; cell < k_Cells; ++cell) {
        if (cellSymbol(table[Stage::k_FirstCell + cell]) < 0) return false;
    }
    return true;
}

std::string stageLinkData(const PuzzleTable& table) {
    // Guarantees that `cellSymbol` gives no -1 below, which would index outside the alphabet.
    if (!canLink(table)) return {};
    std::array<int, k_Symbols> symbols{};
    symbols[0] = table[0];
    for (int cell = 0; cell < k_Cells; ++cell)
        symbols[1 + cell] = cellSymbol(table[Stage::k_FirstCell + cell]);
    const int checksum = checksumOf(symbols);
    // Splits the checksum into three 6-bit symbols, the reverse of the joining in `readStageLink`.
    symbols[1 + k_Cells] = (checksum >> 12) & 63;
    symbols[2 + k_Cells] = (checksum >> 6) & 63;
    symbols[3 + k_Cells] = checksum & 63;
    std::string data;
    for (int symbol : symbols)
        data += k_Alphabet[symbol];
    return data;
}

std::string linkErrorMessage(const LinkRead& read, bool english) {
    // What `length` means depends on the error: a size, a position counted from 0, or the moves
    // asked for.
    const std::string n = std::to_string(read.length);
    switch (read.error) {
        case LinkError::None:
            return {};
        case LinkError::TooLong:
            return english ? "This stage link is too long (" + n + " characters)."
                           : "ステージのリンクが長すぎます（" + n + "文字）。";
        case LinkError::NotBase64url:
            return english ? "This stage link holds a character that no stage link has (at " +
                                 std::to_string(read.length + 1) + ")."
                           : "ステージのリンクに使えない文字があります（" + std::to_string(read.length + 1) +
                                 "文字目）。";
        case LinkError::WrongSize:
            return english ? "This stage link has " + n + " characters; a stage link has " +
                                 std::to_string(k_Symbols) + "."
                           : "ステージのリンクの長さが違います（" + n + "文字、正しくは" +
                                 std::to_string(k_Symbols) + "文字）。";
        case LinkError::WrongChecksum:
            return english ? "This stage link is mistyped: its check does not match."
                           : "ステージのリンクが壊れています（チェックが合いません）。";
        case LinkError::BadCell:
            return english ? "This stage link has a cell that no stage holds (row " +
                                 std::to_string(read.row) + ", column " + std::to_string(read.column) + ")."
                           : "ステージのリンクにありえないマスがあります（" + std::to_string(read.row) +
                                 "行" + std::to_string(read.column) + "列）。";
        case LinkError::BadMoves:
            // The range is written out in both languages, so it has to be kept in step with
            // `k_MinMoves` and `k_MaxMoves` by hand.
            return english ? "This stage link asks for " + n + " moves; a stage has 1 to 5."
                           : "ステージのリンクの手数が範囲外です（" + n + "手、1〜5手まで）。";
    }
    return {};
}

}  // namespace stage_link
