// The pooled text labels. Still to come: the slots are found on every use.
#include <string>

#include "framework/ts_context.h"
#include "framework/ts_proxy.h"
#include "game/game.h"

void Game::InitText() {}
void Game::ClearText() {
    textnum = 0;
    // A slot shows nothing until this frame writes it again.
    auto& labels = Proxy().Context().Platform().textLabels;
    for (int k = 0; k < TEXTNUM; ++k) {
        if (platform::TextLabel* slot = labels.findLabel("Canvas/t" + std::to_string(k))) slot->setText("");
    }
}
