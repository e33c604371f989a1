/*
 * Reads replay text into a Replay, refusing it at the first line that is malformed or could not
 * happen, and formats numbers and checks keys for writers. Reader takes bounded lines, cuts
 * comments, splits the rest into words and hands each line to the method for its first word;
 * anything that is not a header word is taken as a pointer line. Header lines have to come before
 * the first pointer line, and pointer lines are checked against the state that earlier ones left.
 * An error carries the source name and, for a bad line, its number.
 */
#include "app/replay_file.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "app/options.h"
#include "game/content/stage.h"
#include "solver/board_text.h"

namespace app {
namespace {

using Action = platform::ReplayPointerAction;

// Splits at any run of whitespace, so the carriage return of a CRLF line end disappears here.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The whole text has to be the number: "12x", "+5" and an out-of-range value are refused. After a
// false result `value` may still have changed, since "12x" stores 12 before the end is compared.
bool parseWhole(const std::string& text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Unlike parseWhole, this leaves `value` alone on failure. The finite check is needed because
// strtof also accepts "inf" and "nan".
bool parseNumber(const std::string& text, float& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const float parsed = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

/// A word of the file as an error message shows it: at most a few dozen characters, and every byte
/// that is not printable ASCII as \xNN, so that neither a huge word nor control bytes reach the
/// terminal.
std::string shownWord(const std::string& word) {
    // Counts bytes of the word, not characters shown: a control byte such as a tab takes four,
    // \x09, so 40 of them show as 160.
    constexpr std::size_t k_Shown = 40;
    std::string text = "'";
    for (std::size_t i = 0; i < word.size() && i < k_Shown; ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (c >= 0x20 && c < 0x7f) {
            text += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            text += escaped;
        }
    }
    text += "'";
    if (word.size() > k_Shown)
        text += " (the first " + std::to_string(k_Shown) + " of " + std::to_string(word.size()) + " bytes)";
    return text;
}

// Far longer than any line a replay needs (a store line holds a key of at most 200 bytes): a file
// without line ends, such as a device, is refused before it fills the memory.
constexpr std::size_t k_LongestLine = 4096;

/// Reads one line into `line` as getline does, but stops at `k_LongestLine` bytes: false at the
/// end of the input, `tooLong` set when the line goes on past the bound.
bool readBoundedLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    // The second argument keeps the sentry from skipping whitespace; otherwise blank lines would
    // be swallowed and the line numbers in messages would be off.
    std::istream::sentry ready(in, true);
    if (!ready) return false;
    std::streambuf& buffer = *in.rdbuf();
    for (;;) {
        const int c = buffer.sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // The fail bit is set only when nothing was read, so a last line without a line end is
            // still returned and the next call reports the end.
            in.setstate(line.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
            return !line.empty();
        }
        if (c == '\n') return true;
        // Tested after the line end, so a line of exactly 4096 bytes passes and a 4097th byte
        // makes it too long.
        if (line.size() == k_LongestLine) {
            tooLong = true;
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
}

/// Where each pointer stands while the lines are read, to refuse lines that cannot happen.
struct PointerState {
    // The frames start at 0, which no pointer line can hold because frame numbers begin at 1.
    bool down = false;
    int downFrame = 0;
    int upFrame = 0;
};

// Holds the state of a single read: the line number, the last frame, each pointer's state and the
// store keys seen. read() moves the result out, so a Reader is used once. After an error the
// replay may hold the lines before it, so callers have to check ok() first.
class Reader {
  public:
    explicit Reader(std::string name) : m_Name(std::move(name)) {}

    ReplayReadResult read(std::istream& in) {
        std::string line;
        bool tooLong = false;
        while (m_Result.ok() && readBoundedLine(in, line, tooLong)) {
            ++m_Line;
            if (tooLong) {
                fail("the line is longer than " + std::to_string(k_LongestLine) + " bytes");
                break;
            }
            // A comment may start anywhere in a line, which is why a store key cannot hold '#'.
            const auto hash = line.find('#');
            if (hash != std::string::npos) line.erase(hash);
            const std::vector<std::string> words = wordsOf(line);
            if (!words.empty()) readLine(words, line);
        }
        if (m_Result.ok() && in.bad()) m_Result.error = m_Name + ": cannot be read to the end";
        return std::move(m_Result);
    }

  private:
    void fail(const std::string& what) {
        m_Result.error = m_Name + ":" + std::to_string(m_Line) + ": " + what;
    }

    // The first accepted pointer line closes the header. Callers join this and once() with ||, so
    // the second check does not run after the first has failed and cannot overwrite its message.
    bool header(const char* what) {
        if (!m_Result.replay.pointers.empty()) {
            fail(std::string("the ") + what + " line must come before the pointer lines");
            return false;
        }
        return true;
    }

    bool once(const char* what, bool given) {
        if (given) fail(std::string("a second ") + what + " line");
        return !given;
    }

    void readLine(const std::vector<std::string>& w, const std::string& line) {
        Replay& r = m_Result.replay;
        const std::string& first = w[0];
        if (first == "screen") {
            Replay::Screen s;
            if (!header("screen") || !once("screen", r.screen.has_value())) return;
            // The word count is tested first, so w[1] and w[2] are touched only when they exist.
            if (w.size() != 3 || !parseWhole(w[1], s.width) || !parseWhole(w[2], s.height) || s.width <= 0 ||
                s.height <= 0 || s.width > k_ScreenMaxSide || s.height > k_ScreenMaxSide) {
                fail("expected 'screen WIDTH HEIGHT' with two whole numbers from 1 to " +
                     std::to_string(k_ScreenMaxSide));
                return;
            }
            r.screen = s;
        } else if (first == "clock") {
            platform::CalendarFields fields;
            if (!header("clock") || !once("clock", r.clock.has_value())) return;
            if (w.size() != 2 || !parseClock(w[1], fields)) {
                fail("expected 'clock YYYY-MM-DDTHH:MM:SS'");
                return;
            }
            r.clock = fields;
        } else if (first == "lang") {
            if (!header("lang") || !once("lang", r.language.has_value())) return;
            if (w.size() == 2 && w[1] == "ja") {
                r.language = platform::Language::Japanese;
            } else if (w.size() == 2 && w[1] == "en") {
                r.language = platform::Language::English;
            } else {
                fail("expected 'lang ja' or 'lang en'");
            }
        } else if (first == "store") {
            readStore(w, line);
        } else if (first == "rng") {
            // Wider than the 32-bit state, so that 4294967296 parses and is then refused by the
            // range test.
            unsigned long long state = 0;
            if (!header("rng") || !once("rng", r.rng.has_value())) return;
            const auto [end, ec] = w.size() == 2
                                       ? std::from_chars(w[1].data(), w[1].data() + w[1].size(), state)
                                       : std::from_chars_result{nullptr, std::errc::invalid_argument};
            // With a wrong word count ec is already set, so the test stops before it reads w[1].
            if (ec != std::errc() || end != w[1].data() + w[1].size() || state > 0xffffffffull) {
                fail("expected 'rng STATE' with a whole number from 0 to 4294967295");
                return;
            }
            r.rng = static_cast<std::uint32_t>(state);
        } else if (first == "game") {
            readCarried(w);
        } else if (first == "board") {
            readBoard(w);
        } else {
            readPointer(w);
        }
    }

    void readStore(const std::vector<std::string>& w, const std::string& line) {
        if (!header("store")) return;
        float value = 0.0f;
        if (w.size() < 3 || !parseNumber(w.back(), value)) {
            fail("expected 'store KEY VALUE' with a number as the value");
            return;
        }
        // The key is everything between the word "store" and the value, so it may hold spaces.
        const auto keyStart = line.find_first_not_of(" \t", line.find("store") + 5);
        // The value is the last word, so its last occurrence is the right one. In "store best
        // score 5 5" the key becomes "best score 5" and the value 5; a search from the front would
        // have found the 5 inside the key.
        const auto valueStart = line.rfind(w.back());
        std::string key = line.substr(keyStart, valueStart - keyStart);
        key.erase(key.find_last_not_of(" \t") + 1);
        if (!m_StoreKeys.emplace(key, m_Line).second) {
            fail("the store key " + shownWord(key) + " is given a second time");
            return;
        }
        m_Result.replay.store.emplace_back(key, value);
    }

    void readBoard(const std::vector<std::string>& w) {
        if (!header("board") || !once("board", m_Result.replay.board.has_value())) return;
        const int cells = Stage::k_TableRows * Stage::k_TableColumns;
        int moves = 0;
        // The line holds the word "board", the moves and then one word for each cell, hence 2 +
        // cells.
        if (w.size() != static_cast<std::size_t>(2 + cells) || !parseWhole(w[1], moves) || moves < 1 ||
            moves > 99) {
            fail("expected 'board MOVES CELL...' with moves from 1 to 99 and the board's " +
                 std::to_string(cells) + " cells, top row first");
            return;
        }
        // The moves go into entry 0 and the cells from k_FirstCell on, in the order of the file.
        // The table reaches the replay only once every cell has been accepted, so a bad cell
        // leaves no partial board.
        PuzzleTable table{};
        table[0] = moves;
        for (int n = 0; n < cells; ++n) {
            const int code = solver::cellCode(w[2 + n]);
            if (code < 0) {
                fail("cell " + std::to_string(n + 1) + " of the board, " + shownWord(w[2 + n]) +
                     ", is not a cell (kind S R B P C M and plate y g r b n t a, or WL, OO, Oj, JK)");
                return;
            }
            table[Stage::k_FirstCell + n] = code;
        }
        m_Result.replay.board = table;
    }

    void readCarried(const std::vector<std::string>& w) {
        if (!header("game")) return;
        int value = 0;
        if (w.size() != 3 || !parseWhole(w[2], value)) {
            fail("expected 'game FIELD VALUE' with a whole number as the value");
            return;
        }
        bool known = false;
        // Names are checked here because applyReplayStart passes over an unknown field without a
        // message.
        for (const char* field : k_CarriedGameFields)
            known = known || w[1] == field;
        if (!known) {
            fail(shownWord(w[1]) +
                 " is not a field a replay carries (flashCount, flashX, flashY, select, selectCount)");
            return;
        }
        for (const auto& [field, given] : m_Result.replay.carried) {
            if (field == w[1]) {
                fail("a second 'game " + w[1] + "' line");
                return;
            }
        }
        m_Result.replay.carried.emplace_back(w[1], value);
    }

    void readPointer(const std::vector<std::string>& w) {
        Action a;
        // Every line with an unknown first word ends up here, so a misspelt header word is
        // reported by this message.
        if (!parseWhole(w[0], a.frame) || a.frame < 1) {
            fail(shownWord(w[0]) +
                 " is neither a header word (screen, clock, lang, store) nor a frame number from 1");
            return;
        }
        if (w.size() < 4 || w.size() > 5) {
            fail("expected 'FRAME down|move|up X Y [POINTER]'");
            return;
        }
        if (w[1] == "down") {
            a.kind = Action::Kind::Down;
        } else if (w[1] == "move") {
            a.kind = Action::Kind::Move;
        } else if (w[1] == "up") {
            a.kind = Action::Kind::Up;
        } else {
            fail(shownWord(w[1]) + " is not one of down, move, up");
            return;
        }
        if (!parseNumber(w[2], a.x) || !parseNumber(w[3], a.y)) {
            fail("the position " + shownWord(w[2] + " " + w[3]) + " is not two numbers");
            return;
        }
        // ReplayRecorder leaves the pointer out when it is this default, so a line of four words
        // means the same pointer to both sides.
        a.pointer = Replay::k_DefaultPointer;
        if (w.size() == 5 && (!parseWhole(w[4], a.pointer) || a.pointer < 0)) {
            fail("the pointer " + shownWord(w[4]) + " is not a whole number from 0");
            return;
        }
        // Equal frames are allowed, since several pointers may act in one frame, but the numbers
        // never go back.
        if (a.frame < m_LastFrame) {
            fail("frame " + std::to_string(a.frame) + " comes after frame " + std::to_string(m_LastFrame));
            return;
        }
        // Comes last because it changes the pointer's state, which only an otherwise valid line
        // may do.
        if (!followsFromState(a)) return;
        m_LastFrame = a.frame;
        m_Result.replay.pointers.push_back(a);
    }

    // Checks one action against its pointer's state and updates that state. A pointer has to spend
    // at least one frame down and one frame up: after a down in frame 10, an up is refused in 10
    // and taken in 11, and the next down is refused in 11 and taken in 12. Nothing requires a
    // final up, so a replay may end with pointers still held.
    bool followsFromState(const Action& a) {
        // A pointer seen for the first time gets a fresh state here, which is up.
        PointerState& s = m_Pointers[a.pointer];
        const std::string pointer = "pointer " + std::to_string(a.pointer);
        switch (a.kind) {
            case Action::Kind::Down:
                if (s.down) {
                    fail(pointer + " is already down");
                    return false;
                }
                if (s.upFrame == a.frame && s.downFrame != 0) {
                    fail(pointer + " cannot go down in the frame it came up");
                    return false;
                }
                s.down = true;
                s.downFrame = a.frame;
                return true;
            case Action::Kind::Move:
                // A move leaves the state as it is, so several moves in one frame are accepted,
                // even in the frame of the press.
                if (!s.down) {
                    fail(pointer + " moves but is not down");
                    return false;
                }
                return true;
            case Action::Kind::Up:
                if (!s.down) {
                    fail(pointer + " comes up but is not down");
                    return false;
                }
                if (s.downFrame == a.frame) {
                    fail(pointer + " cannot come up in the frame it went down");
                    return false;
                }
                s.down = false;
                s.upFrame = a.frame;
                return true;
        }
        return true;
    }

    std::string m_Name;
    int m_Line = 0;
    int m_LastFrame = 0;
    std::map<int, PointerState> m_Pointers;
    std::map<std::string, int> m_StoreKeys;
    ReplayReadResult m_Result;
};

}  // namespace

ReplayReadResult readReplay(std::istream& in, const std::string& name) {
    return Reader(name).read(in);
}

// The path itself becomes the name that starts each message.
ReplayReadResult readReplayFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        ReplayReadResult result;
        result.error = path.string() + ": cannot be opened";
        return result;
    }
    return readReplay(in, path.string());
}

// Gives the shortest of these forms that reads back as the same float, so that a recorded position
// is replayed exactly. For 540.5, no decimals gives "540", which differs, and one decimal gives
// "540.5", which is returned.
std::string replayNumber(float value) {
    // Plain decimals read best; numbers too small or too large for them keep every digit.
    char buffer[64];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) return buffer;
    }
    // Reached by values such as 1e-12, which nine decimals would show as zero. Nine significant
    // digits are enough to restore any finite float.
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

// Accepts only keys that survive a trip through a store line: '#' would start a comment, a line
// end would split the line, and readStore trims spaces at the ends. Spaces inside a key are fine.
bool isReplayStoreKey(const std::string& key) {
    if (key.empty() || key.find('#') != std::string::npos) return false;
    if (key.find_first_of("\t\n\r") != std::string::npos) return false;
    return key.front() != ' ' && key.back() != ' ';
}

}  // namespace app
