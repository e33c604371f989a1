#pragma once

#include <string>

#include "game/board_news.h"

namespace app {

/// The board's news as the page's board module writes it (page_board.js, `newsText`): a first line
/// "SENDING<TAB>SENT_RANK<TAB>READING<TAB>PROBLEM" (progress 0 idle, 1 busy, 2 done, 3 failed),
/// then one line an entry, "RANK<TAB>SCORE<TAB>ID<TAB>NAME". Anything it cannot read is left out.
BoardNews boardNewsOfText(const std::string& text);

}  // namespace app
