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
    static constexpr int SELECT_RECORD = 41;

    // Modes (`gameMode`).
    static constexpr int ENDLESS = 1;
    static constexpr int PUZZLE = 3;
    static constexpr int LESSON = 4;

    // Play states (`playState`); 0 is in play.
    static constexpr int GAMEOVER = 2;
    static constexpr int PAUSE = 3;
    static constexpr int STARTGAME = 12;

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
