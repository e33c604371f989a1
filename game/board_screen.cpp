// Today's board: the Send of a finished game of the day, and the board screen with the day's best
// twenty, the player's own rank and a Watch on every entry. All of it is reached only when the
// runner has a board's address, so a game without one draws and plays exactly as it did.
#include <string>

#include "framework/ts_sound.h"
#include "game/day_calendar.h"
#include "game/game.h"
#include "game/runner_requests.h"
#include "game/touch_boxes.h"
#include "platform/labels/text_labels.h"

using Tessel::TsImage;
using Tessel::TsSound;
using Tessel::TsSoundTrack;

namespace {

// With ten rows a page, 120 units apart from 330, the last row of a page is drawn at 330 + 120 * 9
// = 1410.
constexpr int k_RowsPerPage = 10;
constexpr int k_RowTop = 330;
constexpr int k_RowPitch = 120;
// The day picker's board controls, right of its share.
constexpr int k_PickerSendX = 528;
constexpr int k_PickerBoardX = 678;
constexpr int k_PickerY = GameConstants::LEFTBUTTON_SELECT_Y;
// The board screen's own buttons: more entries, back, send again.
constexpr int k_PageX = GameConstants::LEFTBUTTON_SELECT_X;
constexpr int k_BackX = GameConstants::RIGHTBUTTON_SELECT_X;
constexpr int k_RetryX = 378;
constexpr int k_ButtonsY = GameConstants::LEFTBUTTON_SELECT_Y;

// Ink is for ordinary text, k_Mine for the sent rank and the entry that holds it, k_Trouble for a
// failed send or read.
const platform::TextColor k_Ink{0.33f, 0.2f, 0.1f, 1.0f};
const platform::TextColor k_Mine{0.2f, 0.55f, 0.25f, 1.0f};
const platform::TextColor k_Trouble{0.75f, 0.2f, 0.15f, 1.0f};

void drawAt(Tessel::ITessel& ts, TsImage image, int x, int y) {
    ts.DrawImage(image, static_cast<float>(x), static_cast<float>(y), 0.0f);
}

// The day number becomes ISO text here for the runner's requests, the log and the screen's heading
// alike, so all three name the same day.
std::string dayText(int days) {
    return day_calendar::isoText(day_calendar::civilFromDays(days));
}

const char* kindName(bool endless) {
    return endless ? "endless" : "stage";
}

// Maps a touch to a row of the current page, or -1 outside the list. Each band starts 10 units
// above its text: y 320 to 439 is row 0, 440 starts row 1, and 1520 would be row 10, so it gives
// -1. The early test on y matters because integer division rounds toward zero: y 300 would
// otherwise count as row 0.
int entryRowAt(int x, int y) {
    if (x < 80 || x > 1000 || y < k_RowTop - 10) return -1;
    const int row = (y - (k_RowTop - 10)) / k_RowPitch;
    return row < k_RowsPerPage ? row : -1;
}

}  // namespace

// The null test comes first, so a game without a runner never reaches the address query.
bool Game::boardAvailable() const {
    return daily.runner != nullptr && daily.runner->boardAddressSet();
}

// Opens the board after asking for the send, so the player sees its progress there; the read that
// opening starts does not wait for the send to finish.
void Game::sendDayGame(bool endless, int days) {
    if (!boardAvailable()) return;
    daily.runner->sendFinishedGame(dayText(days), kindName(endless));
    ts().Log(std::string("board: sent the finished ") + kindName(endless) + " of " + dayText(days));
    openBoardScreen(endless, days);
}

// Records the day and kind on show, which the heading and a repeated send rely on, and goes back
// to the first page because the new list may be shorter than the old one.
void Game::openBoardScreen(bool endless, int days) {
    if (!boardAvailable()) return;
    daily.boardOpen = true;
    daily.boardShowsEndless = endless;
    daily.boardShownDay = days;
    daily.boardPage = 0;
    daily.runner->readBoard(dayText(days), kindName(endless));
}

void Game::drawBoardSend(int x, int y, bool pressed) {
    drawAt(ts(), pressed ? TsImage::Img43_8 : TsImage::Img42_8, x, y);
}

void Game::drawBoardScreen() {
    // One copy serves the whole frame, so the status, rows and buttons agree with each other. The
    // runner is used unchecked here: openBoardScreen sets boardOpen only once boardAvailable has
    // passed.
    const BoardNews news = daily.runner->boardNews();
    const bool endless = daily.boardShowsEndless;
    tsDrawString((eng ? "Today's board " : "今日のランキング ") + dayText(daily.boardShownDay) +
                     (endless ? (eng ? "  Endless" : "  エンドレス") : (eng ? "  Stage" : "  ステージ")),
                 80, 140, 60, k_Ink);
    std::string status;
    platform::TextColor statusColour = k_Ink;
    // Any state of the send other than Idle takes the line ahead of the read, so a known rank
    // stays up while the entries are still being read.
    if (news.sending == BoardNews::Progress::Busy) {
        status = eng ? "Sending your game..." : "送っています…";
    } else if (news.sending == BoardNews::Progress::Failed) {
        status = (eng ? "Not sent: " : "送れませんでした：") + news.problem +
                 (eng ? "  Touch Send to try again" : "  もう一度送るにはタッチ");
        statusColour = k_Trouble;
    } else if (news.sending == BoardNews::Progress::Done) {
        status = eng ? "Your rank: " + std::to_string(news.sentRank)
                     : "あなたの順位：" + std::to_string(news.sentRank) + "位";
        statusColour = k_Mine;
    } else if (news.reading == BoardNews::Progress::Busy) {
        status = eng ? "Reading the board..." : "読みこんでいます…";
    } else if (news.reading == BoardNews::Progress::Failed) {
        status = (eng ? "The board could not be read: " : "読みこめませんでした：") + news.problem;
        statusColour = k_Trouble;
    } else if (news.reading == BoardNews::Progress::Done && news.entries.empty()) {
        status = eng ? "No games on this board yet" : "まだだれもいません";
    }
    if (!status.empty()) tsDrawString(status, 80, 230, 40, statusColour);

    // Page 1 starts at index 10; with 13 entries it draws three rows and the loop stops at the end
    // of the list.
    const int firstShown = daily.boardPage * k_RowsPerPage;
    for (int row = 0; row < k_RowsPerPage; ++row) {
        const int index = firstShown + row;
        if (index >= static_cast<int>(news.entries.size())) break;
        const BoardNews::Entry& e = news.entries[static_cast<std::size_t>(index)];
        const std::string points = endless ? std::to_string(e.score) + (eng ? " pts" : "点")
                                           : std::to_string(e.score) + (eng ? " moves" : "手");
        // The name is the label's text: shown as the characters it is, never read as markup.
        tsDrawString(
            std::to_string(e.rank) + ".  " + e.name + "   " + points + (eng ? "   ▶ Watch" : "   ▶ 見る"),
            100, k_RowTop + k_RowPitch * row, 44, e.rank == news.sentRank ? k_Mine : k_Ink);
    }
    if (news.entries.size() > static_cast<std::size_t>(k_RowsPerPage)) {
        drawAt(ts(), TsImage::Img42_0, k_PageX, k_ButtonsY);
        // The label names the page the button leads to, not the one on show.
        tsDrawString(daily.boardPage == 0 ? (eng ? "11-20" : "11〜20位") : (eng ? "1-10" : "1〜10位"),
                     k_PageX, k_ButtonsY - 60, 40, k_Ink);
    }
    drawAt(ts(), TsImage::Img42_5, k_BackX, k_ButtonsY);
    if (news.sending == BoardNews::Progress::Failed) drawBoardSend(k_RetryX, k_ButtonsY, false);
    // The guide stands by, as on the day picker this screen is reached from.
    DrawCharacter(50);
}

// Acts on the touch itself, and each button returns, so one touch does one thing. The retry and
// page buttons repeat the conditions they are drawn under, so neither answers while hidden.
void Game::touchedBoardScreen(int x, int y) {
    const BoardNews news = daily.runner->boardNews();
    if (touch_boxes::inButton(x, y, k_BackX, k_ButtonsY)) {
        daily.boardOpen = false;
        ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
        return;
    }
    if (news.sending == BoardNews::Progress::Failed && touch_boxes::inButton(x, y, k_RetryX, k_ButtonsY)) {
        // Repeats the day and kind on show; this also reopens the screen at its first page and
        // reads the board again.
        sendDayGame(daily.boardShowsEndless, daily.boardShownDay);
        ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
        return;
    }
    if (news.entries.size() > static_cast<std::size_t>(k_RowsPerPage) &&
        touch_boxes::inButton(x, y, k_PageX, k_ButtonsY)) {
        // Flips between pages 0 and 1, which together cover indices 0 to 19.
        daily.boardPage = 1 - daily.boardPage;
        ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
        return;
    }
    const int row = entryRowAt(x, y);
    const int index = daily.boardPage * k_RowsPerPage + row;
    // The row needs its own test: on page 1 a miss gives 10 - 1 = 9, a valid index that would open
    // the wrong entry.
    if (row < 0 || index >= static_cast<int>(news.entries.size())) return;
    daily.runner->watchBoardEntry(news.entries[static_cast<std::size_t>(index)].id);
    ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
}

// ---- The day picker's Send and Today's board ----

bool Game::touchedBoardOnSelectDay(int x, int y) {
    // The board controls belong to today only; with an earlier day chosen the touch is declined
    // and the flags stay as they were.
    if (!boardAvailable() || daily.chosenBack != 0) return false;
    // Send also needs today's stage to be the cleared one, the same condition that draws it. Both
    // flags are only set here; releasedBoardOnSelectDay does the work.
    daily.touchingBoardSend =
        daily.clearedDayToSend == daily.today && touch_boxes::inButton(x, y, k_PickerSendX, k_PickerY);
    daily.touchingBoardOpen = touch_boxes::inButton(x, y, k_PickerBoardX, k_PickerY);
    return daily.touchingBoardSend || daily.touchingBoardOpen;
}

// Goes by the flags from the touch, not by where the finger lifts. The false passed on selects the
// stage board, not the endless one.
void Game::releasedBoardOnSelectDay() {
    if (daily.touchingBoardSend) {
        sendDayGame(false, daily.today);
        ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
    } else if (daily.touchingBoardOpen) {
        openBoardScreen(false, daily.today);
        ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
    }
    // Cleared after either action, so a second release does nothing and the controls are drawn
    // unpressed again.
    daily.touchingBoardSend = daily.touchingBoardOpen = false;
}

void Game::drawBoardOnSelectDay() {
    // Must match the test in touchedBoardOnSelectDay, so that what is drawn is what can be
    // touched.
    if (!boardAvailable() || daily.chosenBack != 0) return;
    if (daily.clearedDayToSend == daily.today) {
        drawBoardSend(k_PickerSendX, k_PickerY, daily.touchingBoardSend);
        tsDrawString(eng ? "Send to today's board" : "今日のランキングに送る", 400, k_PickerY - 70, 40,
                     k_Ink);
        tsDrawString(eng ? "Kept: only your chosen name, the replay and the score"
                         : "残るのは選んだ名前・リプレイ・スコアだけです",
                     100, k_PickerY + 150, 32, k_Ink);
    }
    drawAt(ts(), daily.touchingBoardOpen ? TsImage::Img43_9 : TsImage::Img42_9, k_PickerBoardX, k_PickerY);
    tsDrawString(eng ? "Board" : "ランキング", k_PickerBoardX + 140, k_PickerY + 40, 40, k_Ink);
}
