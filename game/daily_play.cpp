// The daily games: the stage menu's Today entry and its day picker, today's stage played and
// kept, today's Endless from the title, and the shares of their results.
#include <string>

#include "framework/ts_math.h"
#include "framework/ts_sound.h"
#include "game/daily_records.h"
#include "game/day_calendar.h"
#include "game/game.h"
#include "game/runner_requests.h"
#include "game/stage_menu_layout.h"
#include "game/touch_boxes.h"
#include "platform/labels/text_labels.h"

using Tessel::TsImage;
using Tessel::TsSound;
using Tessel::TsSoundTrack;

namespace {

// The title's entry, painted at the conveyor's right end (see STAGE_MENU.md).
bool inTitleToday(int x, int y) {
    return 830 <= x && x <= 1075 && 680 <= y && y <= 870;
}

// The day picker: seven rows, today on top.
constexpr int k_RowTop = 300;
constexpr int k_RowPitch = 150;
constexpr int k_ShareX = 378;
constexpr int k_ShareY = GameConstants::LEFTBUTTON_SELECT_Y;
// The share button of a finished day's Endless, right of the playing screen's buttons.
constexpr int k_EndlessShareX = 400;
constexpr int k_EndlessShareY = GameConstants::LEFTBUTTON_Y;
// Its Send to today's board, beside the share, only where a board's address is set.
constexpr int k_EndlessSendX = 550;

// Gives the row under a point, or -1 beside, above or below the list. The top is tested first
// because integer division rounds towards zero: y = 200 would give -90 / 150 = 0 and choose today.
// y = 445 gives 155 / 150 = 1; from 1340 on the result is 7 or more and is refused.
int dayRowAt(int x, int y) {
    if (x < 100 || x > 1000 || y < k_RowTop - 10) return -1;
    const int row = (y - (k_RowTop - 10)) / k_RowPitch;
    return row < daily_records::k_DaysShown ? row : -1;
}

const platform::TextColor k_Ink{0.33f, 0.2f, 0.1f, 1.0f};
const platform::TextColor k_Done{0.2f, 0.55f, 0.25f, 1.0f};

const char* const k_WeekdaysE[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const k_WeekdaysJ[] = {"月", "火", "水", "木", "金", "土", "日"};

int todayOf(Tessel::ITessel& ts) {
    const int y = ts.CurrentYear();
    const int m = ts.CurrentMonth();
    const int d = ts.CurrentDay();
    // A clock outside the calendar the daily games know gives them its first day.
    if (!day_calendar::isValidDate(y, m, d))
        return day_calendar::daysFromCivil({day_calendar::k_FirstYear, 1, 1});
    return day_calendar::daysFromCivil({y, m, d});
}

void drawAt(Tessel::ITessel& ts, TsImage image, int x, int y) {
    ts.DrawImage(image, static_cast<float>(x), static_cast<float>(y), 0.0f);
}

}  // namespace

// ---- The stage menu's entry and the day picker ----

bool Game::touchedDailyOnStageMenu(int x, int y) {
    if (!stage_menu_layout::k_TodayEntry.holds(x, y)) return false;
    openDayPicker();
    ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
    return true;
}

void Game::openDayPicker() {
    // While a day's stage is being played, `level` holds a day of the month, so it must not
    // replace the menu's stage. Coming from stage 12 keeps 12; startDayStage may then set `level`
    // to 23, and reopening the picker leaves the 12 alone.
    if (!daily.playingDay) daily.menuLevel = level;
    // The day is read once here. Rows, streak and shares count from it, so a picker left open past
    // midnight keeps its days.
    daily.today = todayOf(ts());
    daily.chosenBack = 0;
    daily.touchingPlay = daily.touchingReturn = daily.touchingShare = false;
    gameState = SELECT_DAY;
    faceCount = 0;
}

// Does one slice of the work on the chosen day's board a call. A change of day is found by
// comparing with `boardDay`, which starts at INT_MIN so that the first call begins a search. While
// the day stays the same a finished board is kept, so reopening the picker on it needs no new
// search.
void Game::stepDayMaking() {
    const int wanted = daily.today - daily.chosenBack;
    if (daily.boardDay != wanted) {
        // The day is noted before the solver is asked, so without a solver the request is not
        // repeated at each call.
        daily.boardDay = wanted;
        daily.boardReady = false;
        daily.makingFrames = 0;
        daily.making.reset();
        if (puzzleSolver()) {
            const day_calendar::CivilDate date = day_calendar::civilFromDays(wanted);
            daily.making = puzzleSolver()->dayStage(date.year, date.month, date.day);
        }
    }
    if (daily.boardReady || !daily.making) return;
    daily.makingFrames += 1;
    if (daily.making->step(DailyState::k_MakingBudgetPerFrame)) {
        // The result is taken before the task is destroyed. An unsolved one leaves `boardReady`
        // false and `making` null, the pair DrawSelectDay shows as no stage for the day.
        daily.board = daily.making->result();
        daily.boardReady = daily.board.solved();
        daily.making.reset();
    }
}

// Call only with `boardReady` true, as the release handler does. The date comes from `boardDay`,
// the day the board was made for. Writing `level` gives up the menu's stage, which openDayPicker
// has kept in `menuLevel`.
void Game::startDayStage() {
    const day_calendar::CivilDate date = day_calendar::civilFromDays(daily.boardDay);
    daily.playingDay = true;
    // The playing screen shows the day of the month where a built-in stage shows its number.
    level = date.day;
    setStage(level, true);
}

void Game::ProcessTouched_SelectDay() {
    const int x = touchedPointX;
    const int y = touchedPointY;
    if (touch_boxes::inButton(x, y, LEFTBUTTON_SELECT_X, LEFTBUTTON_SELECT_Y)) {
        // A press made before the board is ready has no effect, even when the board is finished
        // before the finger lifts.
        daily.touchingPlay = daily.boardReady;
        return;
    }
    if (touch_boxes::inButton(x, y, RIGHTBUTTON_SELECT_X, RIGHTBUTTON_SELECT_Y)) {
        daily.touchingReturn = true;
        return;
    }
    if (touch_boxes::inButton(x, y, k_ShareX, k_ShareY)) {
        daily.touchingShare = daily_records::clearedMoves(ts(), daily.today - daily.chosenBack) != 0;
        return;
    }
    if (touchedBoardOnSelectDay(x, y)) return;
    const int row = dayRowAt(x, y);
    // Touching the chosen row again does nothing. For another row only `chosenBack` changes here;
    // the next stepDayMaking sees the new day and drops the old search.
    if (row < 0 || row == daily.chosenBack) return;
    daily.chosenBack = row;
    ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
}

// Leaving Play, Return or Share disarms it for the rest of the touch: their flags are only cleared
// here, so sliding back on does not arm them again.
void Game::ProcessTouching_SelectDay() {
    const int x = touchingPointX;
    const int y = touchingPointY;
    if (!touch_boxes::inButton(x, y, LEFTBUTTON_SELECT_X, LEFTBUTTON_SELECT_Y)) daily.touchingPlay = false;
    if (!touch_boxes::inButton(x, y, RIGHTBUTTON_SELECT_X, RIGHTBUTTON_SELECT_Y))
        daily.touchingReturn = false;
    if (!touch_boxes::inButton(x, y, k_ShareX, k_ShareY)) daily.touchingShare = false;
    if (daily.touchingBoardSend || daily.touchingBoardOpen) touchedBoardOnSelectDay(x, y);
}

// Acts on what the press armed and the drag left armed, not on where the finger lifts. The flags
// are cleared at the end whichever branch ran, so one press acts once.
void Game::ProcessReleased_SelectDay() {
    if (daily.touchingPlay && daily.boardReady) {
        startDayStage();
        ChangeBGM(k_TunePlaying);
        ts().UnpauseSound(TsSoundTrack::BGM1);
        ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
    } else if (daily.touchingReturn) {
        daily.playingDay = false;
        // `level` has to be a stage number again before the lookup below it: `score` takes element
        // 0 of that stage's table, its number of moves.
        level = daily.menuLevel;
        score = stageData.GetStageInfo(level, 0);
        gameState = SELECT_PUZZLE;
        isTouchingPlayBotton = false;
        isTouchingReturnBotton = false;
        faceCount = 0;
        ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
    } else if (daily.touchingShare) {
        shareDailyResult();
        ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
    } else {
        releasedBoardOnSelectDay();
    }
    daily.touchingPlay = daily.touchingReturn = daily.touchingShare = false;
    daily.touchingBoardSend = daily.touchingBoardOpen = false;
}

void Game::DrawSelectDay() {
    tsDrawString(eng ? "Today's Stage" : "今日のステージ", 100, 140, 80, k_Ink);
    // `back` is both the row and the number of days ago, the same numbering dayRowAt returns and
    // `chosenBack` holds.
    for (int back = 0; back < daily_records::k_DaysShown; ++back) {
        const int days = daily.today - back;
        const int y = k_RowTop + k_RowPitch * back;
        const int moves = daily_records::clearedMoves(ts(), days);
        drawAt(ts(), moves != 0 ? TsImage::Img10_0 : TsImage::Img10_8, 120 + (moves != 0 ? 6 : 0), y);
        if (back == daily.chosenBack) drawAt(ts(), TsImage::Img1, 105, y - 20);
        const day_calendar::CivilDate date = day_calendar::civilFromDays(days);
        const int weekday = day_calendar::weekdayOfDays(days);
        std::string line =
            day_calendar::isoText(date) + " " + (eng ? k_WeekdaysE[weekday] : k_WeekdaysJ[weekday]);
        if (back == 0) line += eng ? "  today" : "  今日";
        // One label a row: the scene has fifteen for the whole screen.
        if (moves != 0)
            line +=
                eng ? "  cleared in " + std::to_string(moves) : "  " + std::to_string(moves) + "手でクリア";
        tsDrawString(line, 260, y + 10, 44, moves != 0 ? k_Done : k_Ink);
    }
    // The streak is read from the store at each drawing, one key a day back to the first gap, so a
    // new clear shows without a counter to keep in step.
    const int streakDays = daily_records::streak(ts(), daily.today);
    tsDrawString(eng ? "Streak: " + std::to_string(streakDays) + (streakDays == 1 ? " day" : " days")
                     : "連続クリア：" + std::to_string(streakDays) + "日",
                 120, 1380, 56, k_Ink);
    std::string status;
    if (daily.boardReady) {
        status = eng ? "Moves: " + std::to_string(daily.board.board[0])
                     : "手数：" + std::to_string(daily.board.board[0]);
    } else if (daily.making) {
        status = eng ? "Laying out the board..." : "ならべています…";
    } else {
        status = eng ? "No stage for this day" : "この日のステージはありません";
    }
    tsDrawString(status, 120, 1480, 56, k_Ink);
    drawAt(ts(), daily.touchingPlay ? TsImage::Img43_3 : TsImage::Img42_3, LEFTBUTTON_SELECT_X,
           LEFTBUTTON_SELECT_Y);
    drawAt(ts(), daily.touchingReturn ? TsImage::Img43_5 : TsImage::Img42_5, RIGHTBUTTON_SELECT_X,
           RIGHTBUTTON_SELECT_Y);
    if (daily_records::clearedMoves(ts(), daily.today - daily.chosenBack) != 0)
        drawAt(ts(), daily.touchingShare ? TsImage::Img43_6 : TsImage::Img42_6, k_ShareX, k_ShareY);
    drawBoardOnSelectDay();
    // `faceCount` is 0 when the picker opens, so 50 is drawn for 16 frames (0 to 15) and 53 after
    // that. The cap stops the counter growing while the screen stays open.
    if (faceCount >= 61) faceCount = 61;
    DrawCharacter(faceCount <= 15 ? 50 : 53);
    faceCount += 1;
}

// ---- Today's Endless ----

bool Game::touchedDailyOnTitle(int x, int y) {
    // Assigned rather than only set, so a touch elsewhere clears an earlier press. The game itself
    // starts in releasedDailyOnTitle.
    daily.touchingTitleEntry = inTitleToday(x, y);
    return daily.touchingTitleEntry;
}

void Game::releasedDailyOnTitle() {
    if (!daily.touchingTitleEntry) return;
    daily.touchingTitleEntry = false;
    startDayEndless();
}

void Game::startDayEndless() {
    const int today = todayOf(ts());
    // Every player on this date gets the same rising rows: the generator starts from the date, and
    // the sparkle, which draws from the same generator every eighth frame of play, starts its
    // cycle with the game, so that what came before the press (an earlier game) changes nothing.
    Tessel::TsMath::s_Random = day_calendar::endlessRandomState(day_calendar::civilFromDays(today));
    flashCount = 0;
    InitState(ENDLESS);
    SetLevel();
    ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
    ChangeBGM(k_TunePlaying);
    faceCount = 0;
    daily.endlessOfDay = true;
    // The starting day is kept, so a game that runs past midnight still shows, shares and sends
    // its result under the day whose rows it used.
    daily.endlessDay = today;
    daily.newEndlessBest = false;
    daily.touchingEndlessShare = false;
}

// Takes a touch on Send or Share after a day's Endless; false means neither was touched. Both act
// at the press, unlike the picker's buttons, which wait for the release.
bool Game::touchedDailyOnGameOver(int x, int y) {
    if (daily.endlessOfDay && boardAvailable() &&
        touch_boxes::inButton(x, y, k_EndlessSendX, k_EndlessShareY)) {
        sendDayGame(true, daily.endlessDay);
        ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
        return true;
    }
    if (!daily.endlessOfDay || !touch_boxes::inButton(x, y, k_EndlessShareX, k_EndlessShareY)) return false;
    shareDailyResult();
    ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
    return true;
}

// Does not test `endlessOfDay` itself, so it is only for the end of a day's Endless, when
// `endlessDay` is set.
void Game::drawDayEndlessOver() {
    drawAt(ts(), TsImage::Img42_6, k_EndlessShareX, k_EndlessShareY);
    const int best = daily_records::endlessBest(ts(), daily.endlessDay);
    const std::string date = day_calendar::isoText(day_calendar::civilFromDays(daily.endlessDay));
    tsDrawString(eng ? "Today's Endless " + date : "今日のエンドレス " + date, 140, 1000, 44,
                 {1.0f, 1.0f, 1.0f, 1.0f});
    tsDrawString((eng ? "Best of the day: " : "この日のベスト：") + std::to_string(best) +
                     (daily.newEndlessBest ? (eng ? "  new!" : "  更新！") : ""),
                 140, 1070, 44, {1.0f, 1.0f, 1.0f, 1.0f});
    if (!boardAvailable()) return;
    drawBoardSend(k_EndlessSendX, k_EndlessShareY, false);
    tsDrawString(eng ? "Send to today's board" : "今日のランキングに送る", 140, 1560, 40,
                 {1.0f, 1.0f, 1.0f, 1.0f});
    tsDrawString(eng ? "Kept: only your chosen name, the replay and the score"
                     : "残るのは選んだ名前・リプレイ・スコアだけです",
                 140, 1620, 32, {1.0f, 1.0f, 1.0f, 1.0f});
}

void Game::shareDailyResult() {
    const std::string text = dailyShareText();
    // The log says what was offered, so that a run without a share sheet (headless) shows it too.
    ts().Log("share: " + text);
    if (daily.runner) daily.runner->shareFinishedGame(text);
}

std::string Game::dailyShareText() {
    // The flag alone does not decide: outside ENDLESS mode the text is that of the picker's chosen
    // day, even with `endlessOfDay` still set.
    if (daily.endlessOfDay && gameMode == ENDLESS) {
        const std::string date = day_calendar::isoText(day_calendar::civilFromDays(daily.endlessDay));
        return eng ? "Platewise " + date + " today's Endless: " + std::to_string(score) + " points"
                   : "Platewise " + date + " 今日のエンドレス：" + std::to_string(score) + "点";
    }
    const int days = daily.today - daily.chosenBack;
    const std::string date = day_calendar::isoText(day_calendar::civilFromDays(days));
    const int moves = daily_records::clearedMoves(ts(), days);
    return eng ? "Platewise " + date + ": cleared in " + std::to_string(moves) +
                     (moves == 1 ? " move" : " moves")
               : "Platewise " + date + "：" + std::to_string(moves) + "手でクリア";
}
