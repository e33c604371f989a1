/*
 * Turns help text into a troff page in a single pass over its lines. The first line supplies the
 * name and summary, and the rest drive a small state machine in which a heading opens a block, a
 * blank line closes it, and the open block decides how a line is written. Text taken from the body
 * passes through one escaping step as it is written, so troff requests come from the code and not
 * from the text.
 */
#include "tools/manpage/man_page.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace manpage {
namespace {

// Blank lines inside the text are kept as empty strings, because manPageOf uses them to close
// blocks. A newline at the very end adds no extra line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A line of nothing but spaces counts as indented by its whole length, so cutting that many
// characters off is valid and leaves an empty string.
std::size_t indentOf(const std::string& line) {
    const auto first = line.find_first_not_of(' ');
    return first == std::string::npos ? line.size() : first;
}

// Once one character other than a space is known to exist, the search from the end must succeed
// too, so the length is at least 1.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Backslashes stay literal; the dashes of a word that opens with one (an option) are minus signs,
// the rest hyphens.
std::string escaped(const std::string& text) {
    std::string out;
    bool inOption = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool wordStart = i == 0 || text[i - 1] == ' ' || text[i - 1] == '[' || text[i - 1] == '(' ||
                               text[i - 1] == '|' || text[i - 1] == ',';
        // The state lasts until the next space or word start, so inner dashes follow the first
        // one: in "--no-sound" all three become minus signs, while the dash in "re-use" stays a
        // hyphen.
        if (wordStart) inOption = c == '-';
        if (c == ' ') inOption = false;
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-' && inOption) {
            out += "\\-";
        } else {
            out += c;
        }
    }
    // A line that starts with a dot or a quote would be read as a request.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

// The emptiness test must come first, since back() on an empty string is undefined. A line such as
// "Exit codes: 0" is no heading, because its colon is not the last character.
bool isHeading(const std::string& line) {
    return !line.empty() && line[0] != ' ' && line.back() == ':';
}

}  // namespace

std::string manPageOf(const std::string& usage, const std::string& version) {
    const std::vector<std::string> lines = linesOf(usage);
    std::ostringstream out;
    std::string name = "program";
    std::string summary;
    if (!lines.empty()) {
        // Without ": " the position is npos, so the whole line becomes the name and the summary
        // stays empty.
        const auto colon = lines[0].find(": ");
        name = lines[0].substr(0, colon);
        if (colon != std::string::npos) summary = lines[0].substr(colon + 2);
        if (!summary.empty() && summary.back() == '.') summary.pop_back();
    }
    // Letters are changed by ASCII range, so the result does not depend on the locale and other
    // bytes pass through unchanged.
    std::string command = name;
    for (char& c : command)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    std::string upper = command;
    for (char& c : upper)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);

    out << ".\\\" Made from the text of " << command << " --help by the build; edit that text instead.\n";
    out << ".TH " << upper << " 6 \"\" \"" << name << ' ' << version << "\" \"Games\"\n";
    out << ".SH NAME\n" << command << " \\- " << escaped(summary) << '\n';

    enum class Block { None, Synopsis, Entries };
    Block block = Block::None;
    bool optionsOpened = false;
    bool inEntry = false;
    // Starts at 1 because the first line has already gone into the name and summary.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (trimmed(line).empty()) {
            // Ends the no-fill mode that the synopsis began with .nf; otherwise the following
            // paragraphs would keep their line breaks.
            if (block == Block::Synopsis) out << ".fi\n";
            block = Block::None;
            inEntry = false;
            continue;
        }
        if (isHeading(line)) {
            const std::string heading = line.substr(0, line.size() - 1);
            if (heading == "Usage") {
                out << ".SH SYNOPSIS\n.nf\n";
                block = Block::Synopsis;
            } else if (heading.rfind("Keys", 0) == 0) {
                out << ".SH KEYS\n";
                block = Block::Entries;
            } else {
                // The first such heading opens the section and, unless it is exactly "Options",
                // also gets a sub-section title. With "Options:" then "Video:", the page has
                // OPTIONS with a sub-section Video.
                if (!optionsOpened) {
                    out << ".SH OPTIONS\n";
                    optionsOpened = true;
                    if (heading != "Options") out << ".SS " << escaped(heading) << '\n';
                } else {
                    out << ".SS " << escaped(heading) << '\n';
                }
                block = Block::Entries;
            }
            continue;
        }
        // At most two leading spaces are removed, so a line indented by six keeps four. Taking the
        // smaller of two and the real indent avoids cutting into the text of a less indented line.
        if (block == Block::Synopsis) {
            // Continuation lines keep their indent under the command.
            out << escaped(line.substr(std::min<std::size_t>(2, indentOf(line)))) << '\n';
            continue;
        }
        if (block == Block::Entries) {
            const std::size_t indent = indentOf(line);
            // The first line after a heading opens an entry however deep its indent, so a
            // description is never written without a term before it.
            if (indent <= 2 || !inEntry) {
                // A new entry: its term, then its description after two or more spaces.
                const std::string body = line.substr(indent);
                // Single spaces belong to the term: "-h, --help  Show this" splits after "--help".
                // With no double space the whole line is the term, and deeper lines below supply
                // the description.
                const auto gap = body.find("  ");
                out << ".TP\n.B " << escaped(body.substr(0, gap)) << '\n';
                if (gap != std::string::npos) out << escaped(trimmed(body.substr(gap))) << '\n';
                inEntry = true;
            } else {
                out << escaped(trimmed(line)) << '\n';
            }
            continue;
        }
        // A closing paragraph outside any block.
        const std::string text = trimmed(line);
        const std::string exitCodes = "Exit codes: ";
        if (text.rfind(exitCodes, 0) == 0) {
            out << ".SH EXIT STATUS\n" << escaped(text.substr(exitCodes.size())) << '\n';
        } else {
            out << ".PP\n" << escaped(text) << '\n';
        }
    }
    // Text that ends inside the synopsis has no blank line to close it, so no-fill mode is ended
    // here.
    if (block == Block::Synopsis) out << ".fi\n";
    return out.str();
}

}  // namespace manpage
