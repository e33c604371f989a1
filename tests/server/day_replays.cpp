/*
 * Builds replay texts for the server tests: header lines such as the clock, then pointer lines
 * that each begin with a frame number. Some texts are read from a file and altered by replacing
 * the clock, cutting the tail or adding a header line. The day's stage is instead solved on the
 * spot and its solution written out as taps. Cutting and inserting both tell the two parts apart
 * by a line's first character being a digit.
 */
#include "tests/server/day_replays.h"

#include <fstream>
#include <sstream>

#include "solver/board_solver.h"

namespace board_test {
namespace {

/// A cell's centre in screen pixels (origin bottom-left), as the stage table counts cells.
std::string cellTap(int frame, int column, int row) {
    // Cells are 150 pixels apart and rows count down from the top, so column 2, row 7 is tapped at
    // 465 635.
    const std::string at = std::to_string(165 + 150 * column) + ' ' + std::to_string(1685 - 150 * row);
    return std::to_string(frame) + " down " + at + '\n' + std::to_string(frame + 2) + " up " + at + '\n';
}

}  // namespace

std::string testFile(const std::string& name) {
    std::ifstream in(std::string(PLATEWISE_SOURCE_DIR) + "/tests/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string withClock(std::string text, const std::string& clock) {
    // The 7 skips the newline and "clock ", so a clock line must exist and cannot be the first
    // line.
    const std::size_t at = text.find("\nclock ") + 7;
    text.replace(at, text.find('\n', at) - at, clock);
    return text;
}

std::string dayEndless(const std::string& time) {
    return withClock(testFile("server/replays/day_endless_2027-01-04.txt"), std::string(k_Day) + "T" + time);
}

std::string cutAfter(const std::string& text, int frame) {
    std::istringstream in(text);
    std::string out;
    std::string line;
    while (std::getline(in, line)) {
        // Stops at the first later frame, so the pointer lines must be in frame order.
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])) && std::stoi(line) > frame)
            break;
        out += line + '\n';
    }
    return out;
}

std::string withHeaderLine(std::string text, const std::string& line) {
    std::istringstream in(text);
    std::size_t at = 0;
    std::string each;
    while (std::getline(in, each) && !(each.size() && std::isdigit(static_cast<unsigned char>(each[0]))))
        at += each.size() + 1;
    text.insert(at, line + '\n');
    return text;
}

std::string dayStageReplay(const std::string& day, int back) {
    const int year = std::stoi(day.substr(0, 4));
    const int month = std::stoi(day.substr(5, 2));
    // Nothing is borrowed from the month, so `back` must be smaller than the day of the month.
    const int date = std::stoi(day.substr(8, 2)) - back;
    std::unique_ptr<PuzzleTask> task = solver::puzzleSolver().dayStage(year, month, date);
    for (int i = 0; i < 10'000 && !task->step(100'000); ++i) {
    }
    std::string text = "screen 1080 1920\nclock " + day + "T12:00:00\nlang en\nstore first 1\n";
    // The title's puzzle button, the stage menu's Today entry, the day, then play once it is made.
    text += "20 down 300 820\n22 up 300 820\n50 down 180 1715\n52 up 180 1715\n";
    if (back == 1) text += "80 down 500 1460\n82 up 500 1460\n";
    text += "200 down 140 140\n202 up 140 140\n";
    int frame = 300;
    for (const PuzzleSwap& swap : task->result().solution) {
        text += cellTap(frame, swap.column1, swap.row1) + cellTap(frame + 10, swap.column2, swap.row2);
        frame += 400;
    }
    return text;
}

}  // namespace board_test
