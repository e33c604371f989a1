// The fifteen text slots of the scene, written afresh every frame.
#include <string>

#include "framework/i_text_slots.h"
#include "game/game.h"

void Game::InitText() {
    for (int k = 0; k < TEXTNUM; ++k)
        texts[k] = textSlots().FindTextLabel("Canvas/t" + std::to_string(k));
}

void Game::ClearText() {
    textnum = 0;
    for (platform::TextLabel* label : texts) {
        if (label) label->setText({});
    }
}

void Game::tsDrawString(const std::string& str, int x, int y, int size, const platform::TextColor& color) {
    if (textnum >= TEXTNUM) {
        // Every slot is taken this frame: the string is dropped rather than written past the pool.
        ts().Log("tsDrawString: no free text slot for \"" + str + "\"");
        return;
    }
    const auto canvasX = static_cast<float>(x);
    const auto canvasY = static_cast<float>(y);
    if (platform::TextLabel* label = texts[textnum]) {
        label->setText(str);
        label->setLocalPosition(canvasX - platform::k_TextLayerOriginX,
                                platform::k_TextLayerOriginY - canvasY);
        label->setFontSize(static_cast<float>(size));
        label->setColor(color.r, color.g, color.b, color.a);
    }
    textSlots().NoteTextDrawn(textnum, str, canvasX, canvasY, size, color);
    textnum += 1;
}
