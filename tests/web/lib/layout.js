// Where the game's buttons and cells are on its 1080x1920 canvas (y down), from game/: the title's
// buttons and the board geometry of game_constants.h.
'use strict';

// The middle of the title's Endless button (x 0 … 650, y 800 … 980 in game/title.cpp).
const ENDLESS_BUTTON = [325, 890];

const PSIZE = 150;
const XSPACE = 90;

// The middle of the board cell in column `column` (0 … 5) whose top edge is at canvas y `top`.
function cellMiddle(column, top) {
  return [XSPACE + column * PSIZE + PSIZE / 2, top + PSIZE / 2];
}

module.exports = { ENDLESS_BUTTON, PSIZE, XSPACE, cellMiddle };

// The middle of the screen, where a tap turns a page of the story.
const MIDDLE = [540, 960];

// The lowest open row of a new Endless game, whose top edge lies near canvas y 1200 for its first
// seconds (the board rises one unit in five frames); its two leftmost pieces both sit on red plates
// (the opening board is the same in every game: the generator stands still on the title).
const FIRST_ROW_TOP = 1196;
const RED_PAIR = [cellMiddle(0, FIRST_ROW_TOP), cellMiddle(1, FIRST_ROW_TOP)];

module.exports.MIDDLE = MIDDLE;
module.exports.FIRST_ROW_TOP = FIRST_ROW_TOP;
module.exports.RED_PAIR = RED_PAIR;
