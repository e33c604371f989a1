/*
 * Turns a replay's text into a shorter line-by-line form and back. Both directions split the text
 * at newlines and carry along the frame of the last shortened line, so a distance has meaning only
 * after the lines before it. The writer shortens a line only when the reader can rebuild it
 * exactly; other lines pass through whole. Unpacked link data enters through
 * replayTextOfUnpackedLink, which tells the two forms apart by the first byte and applies the size
 * limits.
 */
#include "app/replay/replay_compact.h"

#include <algorithm>
#include <vector>

namespace app {
namespace {

constexpr char k_CompactMark = '\x01';
constexpr long long k_MostCompactFrame = 1000000000;

// A final newline yields a last empty line, and empty text yields one empty line, so joining the
// result with newlines gives the text back: "a\n" becomes "a" and "".
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (;;) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) return lines;
        at = end + 1;
    }
}

bool isToken(const std::string& text, std::size_t from, std::size_t to) {
    if (from >= to) return false;
    for (std::size_t i = from; i < to; ++i) {
        if (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n') return false;
    }
    return true;
}

/// "F KIND X Y[ P]" in its one spelling: the frame, and the line from its X on.
bool splitPointerLine(const std::string& line, long long& frame, char& kind, std::string& rest) {
    const std::size_t space = line.find(' ');
    // At most ten digits keeps the sum well inside long long; with no leading zero, std::to_string
    // later writes the number as it was.
    if (space == std::string::npos || space == 0 || space > 10 || line[0] == '0') return false;
    frame = 0;
    for (std::size_t i = 0; i < space; ++i) {
        if (line[i] < '0' || line[i] > '9') return false;
        frame = frame * 10 + (line[i] - '0');
    }
    if (frame > k_MostCompactFrame) return false;
    const std::size_t kindEnd = line.find(' ', space + 1);
    if (kindEnd == std::string::npos) return false;
    const std::string word = line.substr(space + 1, kindEnd - space - 1);
    if (word != "down" && word != "move" && word != "up") return false;
    kind = word[0];
    rest = line.substr(kindEnd + 1);
    // X Y or X Y P, each a word, one space between.
    std::size_t tokens = 0;
    std::size_t at = 0;
    // Going on while at equals the size turns a trailing space into an empty last word, which
    // isToken refuses.
    while (at <= rest.size()) {
        const std::size_t end = std::min(rest.find(' ', at), rest.size());
        if (!isToken(rest, at, end)) return false;
        ++tokens;
        at = end + 1;
    }
    return tokens == 2 || tokens == 3;
}

}  // namespace

// For example, the lines "5 down 1 2", "6 move 1 3" and "6 up 1 3" become "5d1 2", "1m1 3" and "u1
// 3".
std::string compactReplayText(const std::string& text) {
    std::string out(1, k_CompactMark);
    const std::vector<std::string> lines = linesOf(text);
    long long previous = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (i > 0) out += '\n';
        long long frame = 0;
        char kind = 0;
        std::string rest;
        // A frame lower than the last would need a negative distance, so such a line is kept whole
        // and previous stays as it was; the reader also leaves its count alone at a '=' line.
        if (splitPointerLine(line, frame, kind, rest) && frame >= previous) {
            if (frame != previous) out += std::to_string(frame - previous);
            out += kind;
            out += rest;
            previous = frame;
        } else if (!(line.empty() && i + 1 == lines.size())) {
            out += '=';
            out += line;
        }
    }
    return out;
}

bool expandReplayText(const std::string& compact, std::string& text, std::string& error) {
    text.clear();
    if (compact.empty() || compact[0] != k_CompactMark) {
        error = "the link's replay is not in its compact form";
        return false;
    }
    const std::vector<std::string> lines = linesOf(compact.substr(1));
    long long previous = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (i > 0) text += '\n';
        // Checked on each line, because a few characters such as "m1 1" can grow to "1000000000
        // move 1 1".
        if (text.size() > k_MaxReplayLinkText) {
            error = tooLargeLinkMessage();
            return false;
        }
        if (line.empty()) {
            if (i + 1 == lines.size()) break;
            error = "the link's replay has an empty line " + std::to_string(i + 1) + " in its compact form";
            return false;
        }
        if (line[0] == '=') {
            text.append(line, 1, std::string::npos);
            continue;
        }
        std::size_t at = 0;
        long long distance = 0;
        // Ten digits at most, so distance cannot overflow; an eleventh is taken as the kind and
        // refused below. No digits leave 0, the same frame as before.
        while (at < line.size() && line[at] >= '0' && line[at] <= '9' && at < 10)
            distance = distance * 10 + (line[at++] - '0');
        const char kind = at < line.size() ? line[at] : '\0';
        const char* word = kind == 'd' ? "down" : kind == 'm' ? "move" : kind == 'u' ? "up" : nullptr;
        if (!word || previous + distance > k_MostCompactFrame || at + 1 >= line.size()) {
            error = "the link's replay has a line " + std::to_string(i + 1) +
                    " that its compact form cannot have";
            return false;
        }
        previous += distance;
        text += std::to_string(previous) + ' ' + word + ' ' + line.substr(at + 1);
    }
    if (text.size() > k_MaxReplayLinkText) {
        error = tooLargeLinkMessage();
        return false;
    }
    return true;
}

std::string tooLargeLinkMessage() {
    return "the link unpacks to more than " + std::to_string(k_MaxReplayLinkText >> 20) +
           " MB: it is not a replay";
}

bool replayTextOfUnpackedLink(const std::string& unpacked, std::string& text, std::string& error) {
    // Cleared before unpacked is read, so the two must not be the same string.
    text.clear();
    if (!unpacked.empty() && unpacked[0] == k_CompactMark) {
        if (unpacked.size() > k_MaxReplayLinkUnpacked) {
            error = tooLargeLinkMessage();
            return false;
        }
        if (expandReplayText(unpacked, text, error)) return true;
        // Nothing of a refused link is handed on.
        text.clear();
        return false;
    }
    if (unpacked.size() > k_MaxReplayLinkText) {
        error = tooLargeLinkMessage();
        return false;
    }
    text = unpacked;
    return true;
}

}  // namespace app
