#pragma once

#include <array>
#include <string>

#include "framework/behaviour_base.h"
#include "game/content/stage.h"
#include "game/content/story.h"
#include "game/daily_state.h"
#include "game/date_stamp.h"
#include "game/game_constants.h"
#include "game/image_tables.h"
#include "game/panel.h"
#include "game/stage_maker.h"
#include "game/state_record.h"
#include "game/store_keys.h"

class PuzzleSolver;

namespace platform {
class TextLabel;
struct TextColor;
}  // namespace platform

/// The game: its state record and all its logic. The host calls `InitGame` on the first frame and
/// `UpdateGame` and `DrawGame` on every frame.
///
/// The state is a plain public record: the rules read and write it directly, and so do the trace
/// and the tests. The methods live in files by area (state, board, matching, falling, rising, play
/// loop, missions, touch, records, each screen's drawing).
class Game : public Tessel::GameBase, public GameConstants, public GameImageTables {
  public:
    using GameBase::GameBase;

    // ---- The state record (game/state_record.h) ----
#define PLATEWISE_DECLARE_FIELD(type, name, initial, onNewGame, replay) type name{initial};
    PLATEWISE_GAME_STATE(PLATEWISE_DECLARE_FIELD)
#undef PLATEWISE_DECLARE_FIELD

    // ---- Made stages: the board maker and stages from links (not part of the state record) ----
    StageMaker stageMaker;
    MadeStagePlay madeStage;
    IncomingLink incomingLink;
    /// A stage link to open on the first frame (a runner's `--stage`, the page's `#stage=`).
    void openStageLink(const std::string& link);
    /// The link of the board last sent from the maker ("index.html#stage=..."), empty before.
    const std::string& sentStageLink() const { return stageMaker.sent; }

    // ---- Host hooks and the state of a game (game.cpp, game_state.cpp) ----
    void InitGame() override;
    void UpdateGame() override;
    void DrawGame() override;
    void InitState();
    void InitState(int game);
    void ReturnTitle();
    void ChangeBGM(int i);

    // ---- What the game tells its host, so that no runner reads the record for it ----
    bool onTitle() const {
        return gameState == TITLE;
    }
    /// The playing screen shows a game, whatever its state.
    bool onPlayingScreen() const {
        return gameState == PLAYING;
    }
    /// A game is in play: on the playing screen, neither paused nor over.
    bool inPlay() const {
        return onPlayingScreen() && playState != PAUSE && playState != GAMEOVER;
    }
    /// The game on the playing screen has ended: an Endless game over, a stage cleared or failed.
    bool gameHasEnded() const;
    /// The game speaks English (else Japanese).
    bool speaksEnglish() const {
        return eng;
    }

    // ---- Swapping (swapping.cpp) ----
    void swapCakes();
    void swapCakeNow();
    void switchCakes(int xa, int ya, int xb, int yb);

    // ---- Match judging (matching.cpp) ----
    void judgeCake(int x, int y);
    bool canDelete(int i, int h, bool originLanded);
    bool isLand(int x, int y);
    bool isNowDeleted(int i, int h);
    void beDelete(int i, int h);

    // ---- Eating and falling (falling.cpp) ----
    /// One frame of eating; `delete` itself is a reserved word here.
    void Delete(int i, int h);
    void judgeFall(int x, int y);
    void beFall(int x, int y);

    // ---- Rising and new rows (rising.cpp) ----
    void MoveUp();
    void getPanels();
    void createNewRow();
    void setKindOfCakes();
    void setKindOfCake(int i, int h, int noCake, int noCakeTwo);

    // ---- Play loop (play_loop.cpp, level_and_danger.cpp) ----
    void PlayGame();
    void SetLevel();
    bool CanLV();
    int judgeDanger();
    void BeGameOver();

    // ---- Missions (missions.cpp) ----
    void NormaClear(int n);
    void LoadNormaText();
    void CheckClearAtozuke();
    void checkClearCombo();
    void checkClearNum();
    void checkClearKumi();
    void checkClearDouji(int deleteNowNumber);
    void checkClearRare();
    void checkClearSP(int i, int h);
    /// The score missions, after a match's points are added.
    void checkClearScore();
    /// The level mission, after a level up.
    void checkClearLevel();
    /// Eating fatty tuna.
    void checkClearEatenRare();

    // ---- Records and persistence (records.cpp, reset_gestures.cpp) ----
    void LoadData();
    DateStamp SetNewDate();
    void SaveDate(const std::string& target, const DateStamp& DS);
    DateStamp LoadDate(const std::string& target);
    /// Records the scores, combo and level of the Endless game that has just ended.
    void RecordFinishedGame();
    /// A touch-down on a screen with a hidden reset gesture (RECORD, NORMA or SELECT_PUZZLE):
    /// counts a tap in the top-right corner, and on the tenth wipes that screen's records.
    void countSecretTap(int screen, int x, int y);
    /// Sets to 0, in the store and in the state record, every key the store catalogue says the
    /// reset gesture of `screen` wipes.
    void wipeStoredRecords(store_keys::Wipe screen);
    /// Loads one stored whole number into `target`; an absent key leaves it as it was.
    void loadStoredInt(const std::string& key, int& target);

    // ---- Title (title.cpp) ----
    /// The title button under canvas point (x, y): a mode, ENG 9, or 999 for none; keeps
    /// `current` when x is outside the buttons' column.
    int titleButtonAt(int x, int y, int current) const;

    // ---- Touch routing and the playing screen's controls (touch.cpp) ----
    void TouchProcess();
    int GetTouchSituation(int currentPointerFrameCount);
    void ProcessTouched();
    void ProcessTouching();
    void ProcessReleased();
    void ProcessTouched_Playing();
    void ProcessTouching_Playing();
    void ProcessReleased_Playing();

    // ---- The other screens' touch handlers, called by the touch routing ----
    // Title and story (title.cpp).
    void ProcessTouched_Title();
    void ProcessTouching_Title();
    void ProcessReleased_Title();
    void ProcessTouched_Story();
    // Puzzle stage menu and the stage loader (puzzle.cpp).
    void ProcessTouched_SelectPuzzle();
    void ProcessTouchingSelectPuzzle();
    void ProcessReleased_SelectPuzzle();
    void setStage(int stageNum, bool isForPuzzle);
    // Lesson menu and the pages of lessons and demos (lesson_menu.cpp, lesson_pages.cpp, demo_pages.cpp).
    void ProcessTouched_SelectLesson();
    void ProcessTouching_SelectLesson();
    void ProcessReleased_SelectLesson();
    void AddPlayLesson();
    void AddPlayDemo();
    // Record menu, records and missions lists (record_screens.cpp).
    void ProcessTouched_SelectRecord();
    void ProcessTouching_SelectRecord();
    void ProcessReleased_SelectRecord();
    void ProcessTouched_Record();
    void ProcessTouching_Record();
    void ProcessReleased_Record();
    void ProcessTouched_Norma();
    void ProcessTouching_Norma();
    void ProcessReleased_Norma();

    // ---- Lessons and demos (lesson_menu.cpp, lesson_pages.cpp, lesson_scripts.cpp, demo_pages.cpp) ----
    void showLesson();
    void goSelectLesson();

    // ---- Drawing (draw_*.cpp) ----
    // Numbers and text (draw_text.cpp, draw_numbers.cpp).
    void InitText();
    void ClearText();
    void DrawNumbers_Large(int num, int drawX, int drawY);
    void DrawNumbers_Medium(int num, int drawX, int drawY);
    void DrawNumbers_Medium_White(int num, int drawX, int drawY);
    void DrawNumbers_Medium_Red(int num, int drawX, int drawY);
    void DrawNumbers_Small(int num, int drawX, int drawY);
    void DrawNumbers_Biggest(int numb, int drawX, int drawY, int color, bool back);
    void DrawStrings(const std::string& word, int x, int y, int wordColor);
    void DrawStrings(int word, int x, int y, int wordColor);
    void DrawChar(int drawCharX, int drawCharY, int whatChar, int set, int sColor);
    void tsDrawString(const std::string& str, int x, int y, int size, const platform::TextColor& color);
    // The play field and the guide character (draw_board.cpp, draw_character.cpp).
    void DrawCakes();
    void DrawCake(int i, int h, int dk, int isbox);
    void drawSelectCake(int i, int h);
    void drawMovingCakes(int ax, int ay, int bx, int by);
    void DrawAnimation();
    void DrawCharacter(int num);
    void DrawBigCharacter(int num);
    // Pages of the lessons and the demo over the playing screen (draw_lessons.cpp).
    void DrawLesson(int page);
    void DrawDemo(int page);
    void DrawTitle();
    void DrawStory();
    void DrawPlaying();
    void DrawNorma();
    void DrawRecord();
    void DrawSelectRecord();
    void DrawSelectLesson();
    void DrawSelectPuzzle();
    // The board maker and a stage from a link (maker_screen.cpp, draw_maker.cpp, link_stage.cpp).
    void DrawMakeStage();
    void ProcessTouched_MakeStage();
    void ProcessTouching_MakeStage();
    void ProcessReleased_MakeStage();
    void DrawLinkStage();
    void ProcessTouched_LinkStage();
    void ProcessReleased_LinkStage();
    /// Plays `table` as a puzzle stage from outside the fifty.
    void playMadeStage(const PuzzleTable& table, MadeStagePlay::Origin origin);

    // ---- Our own helpers ----
    /// The ring row directly below / above ring row `y`.
    static int rowBelow(int y) {
        return (y + 1) % k_Rows;
    }
    static int rowAbove(int y) {
        return (y + k_Rows - 1) % k_Rows;
    }
    /// Column and ring row of `cell` when it is one of the 54 board cells; false for a spare cell
    /// or none.
    bool findCell(const Panel* cell, int& x, int& y) const;
    bool normaDone(int n) const {
        return normaClear[n] != 0;
    }

    /// The puzzle solver the runner handed in (see `game/puzzle_solver.h`), or null when it gave
    /// none (a test's game). Not part of the state record: the trace never shows it.
    const PuzzleSolver* puzzleSolver() const { return m_PuzzleSolver; }
    void setPuzzleSolver(const PuzzleSolver* solver) { m_PuzzleSolver = solver; }

    // ---- The daily games and the answer of a failed stage (daily_*.cpp, day_picker.cpp) ----
    /// Their state, kept out of the state record (see `DailyState`).
    DailyState daily;
    void setRunnerRequests(RunnerRequests* runner) { daily.runner = runner; }
    /// The stage menu's Today entry: the day picker opens on today.
    void openDayPicker();
    void DrawSelectDay();
    void ProcessTouched_SelectDay();
    void ProcessTouching_SelectDay();
    void ProcessReleased_SelectDay();
    /// One frame's share of making the chosen day's stage.
    void stepDayMaking();
    /// The chosen day's stage on the board, ready to play.
    void startDayStage();
    /// Today's Endless from the title: the shared generator set from the date, then Endless.
    void startDayEndless();
    /// The title's Today entry and the shares of a finished day's game: touches in boxes that
    /// did nothing before; true when the touch was theirs.
    bool touchedDailyOnTitle(int x, int y);
    bool touchedDailyOnStageMenu(int x, int y);
    bool touchedDailyOnGameOver(int x, int y);
    void releasedDailyOnTitle();
    void drawDayEndlessOver();
    /// The share text of the finished day's game in the game's language.
    std::string dailyShareText();
    void shareDailyResult();
    /// "Show me" after a failed stage (answer_shown.cpp): the solver's search stepped between
    /// frames, its control beside the playing screen's buttons, the answer as a replay to watch.
    void stepAnswer();
    void forgetAnswer();
    bool answerReady() const;
    void drawAnswerControl();
    bool touchedAnswerControl(int x, int y);
    void touchingAnswerControl(int x, int y);
    void releasedAnswerControl();
    std::string answerReplayText();
    /// Today's board (board_screen.cpp), reached only when the runner has a board's address: the
    /// Send of a finished game of the day, the board screen over the current one and its Watch.
    bool boardAvailable() const;
    void sendDayGame(bool endless, int days);
    void openBoardScreen(bool endless, int days);
    void drawBoardSend(int x, int y, bool pressed);
    void drawBoardScreen();
    void touchedBoardScreen(int x, int y);
    bool touchedBoardOnSelectDay(int x, int y);
    void releasedBoardOnSelectDay();
    void drawBoardOnSelectDay();

  private:
    const PuzzleSolver* m_PuzzleSolver = nullptr;

    /// Adds `add` to an open mission's progress and achieves it at `target`; false when it was
    /// already achieved.
    bool countTowardsNorma(int n, int add, int target);
    // The record screens' helpers (record_screens.cpp, draw_records.cpp).
    void playClick();
    void keepReturnArmedWhileInBox();
    void drawIdleGuide();
    void drawGreetingGuide();
    void drawImage(const Tessel::TsImage& image, int x, int y);
    void drawReturnButton();
    void drawRecordDate(const DateStamp& date, int y);
    // Drawing helpers (draw_numbers.cpp, draw_board.cpp, draw_playing.cpp).
    void drawDigitsRightAligned(const std::array<Tessel::TsImage, 10>& digits, int num, int drawX, int drawY,
                                int base, int step, int shiftOfOne);
    void drawPlate(const Panel& p, bool dark);
    void drawEatenPieceNumbers(const Panel& p);
    void drawPlayingButtons();
    void drawScoreArea();
    void drawModeAndLevel();
    void drawPaused();
    void drawGameOver();
    void drawRecordsRow();
    void drawClearAnimation();
    void drawMissionBanner();
    /// The character spinning and then crushed, by a frame counter, at (x, y).
    void drawSpinThenCrush(int frames, int x, int y);
    /// `select` one frame on, kept to 1 ... 19.
    void advanceSelect();
    Tessel::TsImage localised(Tessel::TsImage japanese, Tessel::TsImage english) const {
        return eng ? english : japanese;
    }

    // The steps of PlayGame, in their order (play_loop.cpp).
    void riseAtStart();
    void countFinishedGame();
    void countVerdictOrWatchDanger();
    void pageAtSelection();
    /// Neither over, paused nor still in its opening rise: the board moves this frame.
    bool boardInPlay() const;
    void stepSwap();
    void riseQuietBoard();
    void passChainBoard();
    /// Where a chain advances: a frame whose pass began eating pieces is its next match.
    void advanceChain(int eatenNow);
    void waitForLessonEating();
    struct BoardPassTally;
    void boardPassCell(int x, int y, BoardPassTally& tally);
    bool boardIsBusy() const;
    bool anyCellDeleting() const;
    void judgeLandedPieces();
    void endChainIfSettled(bool busy);
    void judgePuzzleVerdict();
    void watchOpenedRowForDemo();
    // Touch (touch_playing.cpp).
    void touchBoard(int x, int y);
    void leavePuzzle();
    // Made stages (maker_screen.cpp, link_stage.cpp).
    void stepMadeStageChecks();
    void beginIncomingLink();
    /// After a made stage's return: the maker it came from, or the stage menu for a link's stage.
    void endMadeStage();
    void madeStageCleared();
    void drawMadeBoard(const PuzzleTable& table, int chosenColumn, int chosenRow);
    void drawMessageLines(const std::string& message, int y);
};
