#pragma once

#include "game/content/missions.h"

/// The game's plain integer constants. `Game` and `Panel` both derive from this, so the code of
/// either reads them unqualified, as the game's rules name them.
struct GameConstants {
    // Screens (`gameState`).
    static constexpr int TITLE = 0;
    static constexpr int PLAYING = 1;
    static constexpr int NORMA = 2;
    static constexpr int RECORD = 5;
    static constexpr int STORY = 7;
    static constexpr int SELECT_LESSON = 9;
    static constexpr int SELECT_PUZZLE = 31;
    /// The day picker of the daily stages (ours: reached only from the stage menu's Today entry).
    static constexpr int SELECT_DAY = 32;
    static constexpr int SELECT_RECORD = 41;
    /// The board maker, reached from the stage menu, and a stage arriving from a link; neither is
    /// reached by any touch of the fifty stages' game.
    static constexpr int MAKE_STAGE = 71;
    static constexpr int LINK_STAGE = 72;

    // Modes (`gameMode`).
    static constexpr int ENDLESS = 1;
    static constexpr int PUZZLE = 3;
    static constexpr int LESSON = 4;

    // Play states (`playState`).
    static constexpr int k_InPlay = 0;
    static constexpr int GAMEOVER = 2;
    static constexpr int PAUSE = 3;
    static constexpr int STARTGAME = 12;

    // What runs during a playing frame (`playSwitch`).
    /// The game runs: the board moves and takes touches.
    static constexpr int k_PlayRuns = 0;
    /// A page of the guide or of a lesson is shown over a frozen game; a touch turns it.
    static constexpr int k_PlayShowsPage = 1;
    /// A lesson's demonstration plays itself; the player's touches are ignored.
    static constexpr int k_PlayDemonstrates = 2;

    // A puzzle's progress (`puzzleState`).
    static constexpr int k_PuzzleInPlay = 0;
    /// The last swap is made or only stones are left: the verdict comes when the board settles.
    static constexpr int k_PuzzleVerdictDue = 1;
    static constexpr int k_PuzzleFailed = 2;
    static constexpr int k_PuzzleCleared = 3;

    // The lessons (`lessonSelect` on the lesson menu and during a lesson); 0 is none.
    static constexpr int k_NoLesson = 0;
    static constexpr int k_LessonEating = 1;
    static constexpr int k_LessonCombos = 2;
    static constexpr int k_LessonMoreCombos = 3;
    static constexpr int k_LessonModes = 4;
    static constexpr int k_LessonSushi = 5;
    // The records menu keeps its pressed entry in `lessonSelect` too; 0 is none.
    static constexpr int k_RecordsMenuNone = 0;
    static constexpr int k_RecordsMenuMissions = 1;
    static constexpr int k_RecordsMenuRecords = 2;

    // Pages of the lessons (`pageNum` during a lesson) the board waits on or changes at.
    static constexpr int k_LessonPageFirst = 0;
    /// Lesson 1: the page that asks for a sushi to be chosen.
    static constexpr int k_EatingPageChoose = 6;
    /// Lesson 1: the page that asks for the swap.
    static constexpr int k_EatingPageSwap = 10;
    /// Lesson 1: the page that waits for the chain to settle.
    static constexpr int k_EatingPageSettle = 13;
    /// Lesson 2: the two pages that wait for the sushi at (3, 7) to be eaten.
    static constexpr int k_CombosPageEatFirst = 4;
    static constexpr int k_CombosPageEatAgain = 6;
    /// Lesson 4: the board rises by itself up to this page, and shows its buttons up to the earlier one.
    static constexpr int k_ModesPageLastRising = 24;
    static constexpr int k_ModesPageLastButtons = 21;
    /// Lesson 4: the page the lesson jumps to for its last board.
    static constexpr int k_ModesPageLastBoard = 27;

    // The guide's events during an Endless game (`playDemoFlags`): each shows its pages once.
    static constexpr int k_GuideFirstChoice = 0;
    static constexpr int k_GuideFirstEating = 1;
    static constexpr int k_GuideFirstChain = 2;
    static constexpr int k_GuideUrchinRow = 3;
    static constexpr int k_GuideIkuraRow = 4;
    static constexpr int k_GuideFattyTuna = 5;
    static constexpr int k_GuideLevelUp = 6;
    static constexpr int k_GuideDanger = 7;
    static constexpr int k_GuidePlatelessRow = 8;

    // The guide's pages (`pageNum` during an Endless game) that an event opens at.
    static constexpr int k_GuidePageFirst = 0;
    static constexpr int k_GuidePageFirstChoice = 8;
    static constexpr int k_GuidePageFirstEating = 13;
    static constexpr int k_GuidePageFirstChain = 16;
    static constexpr int k_GuidePageIkuraRow = 20;
    static constexpr int k_GuidePageUrchinRow = 23;
    static constexpr int k_GuidePageIkuraAndUrchinRow = 26;
    static constexpr int k_GuidePageFattyTuna = 30;
    static constexpr int k_GuidePageLevelUp = 35;
    static constexpr int k_GuidePageDanger = 39;
    static constexpr int k_GuidePagePlatelessRow = 43;

    // The missions (`normaClear`, `normaDone`), by the number the store keys carry: one
    // k_Mission<name> a line of game/content/missions.h, and their count.
#define PLATEWISE_MISSION_NUMBER(name, ...) k_Mission##name,
    enum MissionNumber : int { PLATEWISE_MISSIONS(PLATEWISE_MISSION_NUMBER) k_MissionCount };
#undef PLATEWISE_MISSION_NUMBER

    // The music on BGM1 (`ChangeBGM`, `nowBGM`). ChangeBGM also takes two short codes of its
    // own, 0 for the playing tune and 1 for the menu tune, and nowBGM holds the tune it chose.
    static constexpr int k_TunePlayingShortCode = 0;
    static constexpr int k_TuneMenuShortCode = 1;
    static constexpr int k_TunePlaying = 2;
    static constexpr int k_TuneMenu = 3;
    static constexpr int k_TuneDanger = 4;
    /// The choice sound looped as music; nothing asks for it.
    static constexpr int k_TuneChoiceLoop = 5;
    /// A jingle stopped the music.
    static constexpr int k_NoTune = 99;
    /// Nothing has played since the launch: the first ChangeBGM always starts its tune.
    static constexpr int k_NoTuneYet = 999;

    // Touch situations.
    static constexpr int NOT_TOUCHED = 0;
    static constexpr int TOUCHED = 1;
    static constexpr int TOUCHING = 2;
    static constexpr int RELEASED = 3;

    // Mascot expressions (`face`); 6, a failed puzzle, has no name.
    static constexpr int NORMAL = 0;
    static constexpr int HAPPY = 1;
    static constexpr int CRY = 2;
    static constexpr int OVER = 3;
    static constexpr int VERYHAPPY = 5;
    static constexpr int HAPPY2 = 7;

    // Board geometry in canvas units.
    static constexpr int PSIZE = 150;
    static constexpr int XSPACE = 90;
    static constexpr int YSPACE = 310;

    // Kinds of sushi (`cake`).
    static constexpr int SHORT = 0;
    static constexpr int ROLL = 1;
    static constexpr int PUDDING = 2;
    static constexpr int BIG = 3;
    static constexpr int CHOCOLATE = 4;
    static constexpr int MONTBLANC = 5;
    static constexpr int MILLEFEUILLE = 6;
    static constexpr int RARECHEESE = 7;
    static constexpr int STONE = 9;
    /// A piece of the newest row, still closed in its case.
    static constexpr int k_UndecidedCake = 999;

    // Plate colours (`color`).
    static constexpr int YELLOW = 0;
    static constexpr int GREEN = 1;
    static constexpr int RED = 2;
    static constexpr int BLUE = 3;
    static constexpr int NOTHING = 4;
    static constexpr int ALLCOLER = 6;

    // Cell states (`cakeState`).
    static constexpr int ON = 0;
    static constexpr int OFF = 1;
    static constexpr int DEL = 2;
    static constexpr int FALL = 3;

    // Timing in frames, and the score cap.
    static constexpr int MAXDELCOUNT = 95;
    static constexpr int SOONDEL = 15;
    static constexpr int SCOREVIEWCOUNT = 55;
    static constexpr int FALLENDCOUNT = 75;
    static constexpr int MAX_VALUE = 9999999;

    // Buttons of the playing and selection screens.
    static constexpr int LEFTBUTTON_X = 78;
    static constexpr int LEFTBUTTON_Y = 1410;
    static constexpr int RIGHTBUTTON_X = 228;
    static constexpr int RIGHTBUTTON_Y = 1410;
    static constexpr int LEFTBUTTON_SELECT_X = 78;
    static constexpr int LEFTBUTTON_SELECT_Y = 1720;
    static constexpr int RIGHTBUTTON_SELECT_X = 228;
    static constexpr int RIGHTBUTTON_SELECT_Y = 1720;
    static constexpr int BUTTONSIZE_W = 126;
    static constexpr int BUTTONSIZE_H = 126;

    // Title menu boxes.
    static constexpr int MODESEL_WIDTH = 650;
    static constexpr int MODESEL_HEIGHT = 180;
    static constexpr int MODESEL_E_WIDTH = 210;
    static constexpr int MODESEL_E_HEIGHT = 55;
    static constexpr int MODESEL_Y_1 = 800;
    static constexpr int MODESEL_Y_2 = 1000;
    static constexpr int MODESEL_Y_3 = 1200;
    static constexpr int MODESEL_Y_4 = 1400;
    static constexpr int MODESEL_Y_5 = 1600;
    static constexpr int MODESEL_Y_6 = 1850;
    /// The language button, as `selectingGameMode` names it beside the modes and screens.
    static constexpr int ENG = 9;

    // How a piece is drawn.
    static constexpr int NOTDARK = 0;
    static constexpr int DARK = 1;
    static constexpr int LIGHT = 2;
    static constexpr int NOTBOX = 0;
    static constexpr int BOX = 1;

    /// Pooled text labels.
    static constexpr int TEXTNUM = 15;

    // The board's size: columns, and rows of the ring.
    static constexpr int k_Columns = 6;
    static constexpr int k_Rows = 9;

    // The board's heights (`panelY`): 0 at the top row in play, one PSIZE a row downward.
    /// The ring rows in play at once; the ninth is the newest, still closed in its case.
    static constexpr int k_RowsInPlay = 7;
    /// The lowest row in play. A row lower down is the newest row, rising in closed: nothing in
    /// it falls, lands or is drawn as open, and the next row is made when it rises to here.
    static constexpr int k_LowestRowY = (k_RowsInPlay - 1) * PSIZE;
    /// Where the newest row waits, closed, a row under the lowest in play; a match reaches no
    /// lower.
    static constexpr int k_NewestRowY = k_LowestRowY + PSIZE;
    /// Every cell in play holds a piece (stones left out): the board is full and the game lost.
    static constexpr int k_FullBoardPieces = k_RowsInPlay * k_Columns;
    /// Every cell of the rows in play but the top one filled, counting the top row's pieces
    /// falling into them: the second danger level.
    static constexpr int k_LowerRowsCells = (k_RowsInPlay - 1) * k_Columns;

    // A finished game (an Endless game over, a cleared stage) counts its frames in `finishCount`.
    /// Frames its closing sequence runs; a touch leaves it only after them.
    static constexpr int k_FinishFrames = 70;
    /// The frame of the Endless game over's second jingle, the last of the sequence.
    static constexpr int k_FinishJingleFrame = k_FinishFrames - 1;
    // A puzzle's verdict animation (`count`) runs once to its end, then round its last part.
    static constexpr int k_VerdictEnd = 101;
    static constexpr int k_VerdictLoopFrom = 61;

    /// `selectingGameMode` with no title button pressed.
    static constexpr int k_NoTitleButton = 999;

    // The demonstration boards of the lessons (`setStage`) that a page turn lays out; each
    // lesson's first board is the lesson menu's.
    static constexpr int k_BoardEatingSecond = 52;
    static constexpr int k_BoardCombosSecond = 54;
    static constexpr int k_BoardCombosThird = 55;
    static constexpr int k_BoardMoreCombosSecond = 57;
    static constexpr int k_BoardModesSlow = 59;
    static constexpr int k_BoardModesQuick = 60;
    static constexpr int k_BoardModesLast = 61;
};
