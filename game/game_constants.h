#pragma once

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

    // Modes (`gameMode`).
    static constexpr int ENDLESS = 1;
    static constexpr int PUZZLE = 3;
    static constexpr int LESSON = 4;

    // Play states (`playState`); 0 is in play.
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

    // The missions (`normaClear`, `normaDone`), by the number the store keys carry.
    static constexpr int k_MissionCombo2 = 0;
    static constexpr int k_MissionEat30 = 1;
    static constexpr int k_MissionAddAfter = 2;
    static constexpr int k_MissionEat4AtOnce3Times = 3;
    static constexpr int k_MissionDifferentKindsAtOnce = 4;
    static constexpr int k_MissionCombo2Times3 = 5;
    static constexpr int k_MissionEat50 = 6;
    static constexpr int k_MissionScore2000 = 7;
    static constexpr int k_MissionShrimpAndEggAtOnce = 8;
    static constexpr int k_MissionOrderIkuraAndUrchin = 9;
    static constexpr int k_MissionCombo3 = 10;
    static constexpr int k_MissionCrossOrL3Times = 11;
    static constexpr int k_MissionAddAfter3Times = 12;
    static constexpr int k_MissionOrderFattyTuna = 13;
    static constexpr int k_MissionEatIkuraAndUrchin = 14;
    static constexpr int k_MissionCombo4 = 15;
    static constexpr int k_MissionWholeRow3Times = 16;
    static constexpr int k_MissionScore5000 = 17;
    static constexpr int k_MissionEat6AtOnce3Times = 18;
    static constexpr int k_MissionEat50Shrimps = 19;
    static constexpr int k_MissionCombo5 = 20;
    static constexpr int k_MissionTotal50Combos = 21;
    static constexpr int k_MissionEat10AtOnce = 22;
    static constexpr int k_MissionLevel10 = 23;
    static constexpr int k_MissionIkuraAndUrchinAtOnce = 24;
    static constexpr int k_MissionCombo5Times3 = 25;
    static constexpr int k_MissionTunaShrimpEggAtOnce = 26;
    static constexpr int k_MissionEat12AtOnce = 27;
    static constexpr int k_MissionScore10000 = 28;
    static constexpr int k_MissionEatFattyTuna = 29;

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
};
