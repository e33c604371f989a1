// The pooled text labels: fifteen labels of the scene, written afresh every frame.
#include <string>

#include "game/game.h"

void Game::InitText() {
    platform::TextLabels& labels = Proxy().Context().Platform().textLabels;
    for (int k = 0; k < TEXTNUM; ++k)
        texts[k] = labels.findLabel("Canvas/t" + std::to_string(k));
}

void Game::ClearText() {
    textnum = 0;
    for (platform::TextLabel* label : texts) {
        if (label) label->setText("");
    }
}

void Game::tsDrawString(const std::string& str, int x, int y, int size, const platform::TextColor& color) {
    // No screen writes more than fifteen strings in a frame; one more is dropped, not written
    // over another slot.
    if (textnum >= TEXTNUM) return;
    platform::TextLabel* label = texts[textnum];
    textnum += 1;
    if (!label) return;
    label->setText(str);
    label->setLocalPosition(static_cast<float>(x) - platform::k_TextLayerOriginX,
                            platform::k_TextLayerOriginY - static_cast<float>(y));
    label->setFontSize(static_cast<float>(size));
    label->setColor(color.r, color.g, color.b, color.a);
}
