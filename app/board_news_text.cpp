/*
 * Turns the board's tab-separated text back into a BoardNews. The first line fills the state of
 * sending and reading, and each later line becomes an entry or is dropped on its own, so one
 * damaged entry does not cost the rest.
 */
#include "app/board_news_text.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace app {
namespace {

// Empty fields are kept, so that a field's position never shifts: "1\t\tx" gives "1", "" and "x",
// and an empty line gives one empty field.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type tab = line.find('\t', start);
        out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return out;
        start = tab + 1;
    }
}

bool wholeNumber(const std::string& text, long long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return *end == '\0';
}

BoardNews::Progress progressOf(const std::string& text) {
    long long value = 0;
    // The range is checked before the cast, so that the enum never takes a number from the text
    // that has no meaning here.
    if (!wholeNumber(text, value) || value < 0 || value > 3) return BoardNews::Progress::Idle;
    return static_cast<BoardNews::Progress>(value);
}

}  // namespace

BoardNews boardNewsOfText(const std::string& text) {
    BoardNews news;
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line)) return news;
    const std::vector<std::string> head = fields(line);
    // Without exactly four fields here no entry is read either, and the caller gets a default
    // BoardNews.
    if (head.size() != 4) return news;
    news.sending = progressOf(head[0]);
    wholeNumber(head[1], news.sentRank);
    news.reading = progressOf(head[2]);
    news.problem = head[3];
    while (std::getline(lines, line)) {
        const std::vector<std::string> f = fields(line);
        BoardNews::Entry entry;
        if (f.size() != 4 || !wholeNumber(f[0], entry.rank) || !wholeNumber(f[1], entry.score) ||
            f[2].empty())
            continue;
        entry.id = f[2];
        entry.name = f[3];
        news.entries.push_back(std::move(entry));
    }
    return news;
}

}  // namespace app
