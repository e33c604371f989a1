/*
 * Feeds made-up SDL key events to the key input and checks what the game sees frame by frame.
 * Events go in through observeEvent, and latchFrame then settles the state that the pressed, held
 * and released queries answer from until the next latch.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/sdl/sdl_key_input.h"

using platform::KeyCode;
using platform::keyCodeOf;
using platform::SdlKeyInput;

namespace {

// The event starts zeroed, and a non-zero `repeat` marks a key-down that the system generates
// while a key stays down.
SDL_Event keyEvent(Uint32 type, SDL_Keycode symbol, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = symbol;
    e.key.repeat = repeat;
    return e;
}

}  // namespace

TEST(SdlKeyInput, SymbolsMapToTheGamesKeys) {
    struct Case {
        SDL_Keycode symbol;
        std::optional<KeyCode> key;
    };
    const Case cases[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Digit0},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_KP_0, KeyCode::Keypad0},
        {SDLK_KP_9, KeyCode::Keypad9},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_AC_BACK, KeyCode::Back},
        {SDLK_DELETE, KeyCode::Delete},
        // Keys the game has no code for are not reported at all.
        {SDLK_EXCLAIM, std::nullopt},
        {SDLK_VOLUMEUP, std::nullopt},
        {SDLK_UNKNOWN, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyCodeOf(c.symbol), c.key) << SDL_GetKeyName(c.symbol);
}

// A tap shorter than a frame is still a press in one frame and a release in the next; repeats of a
// held key are no new presses.
TEST(SdlKeyInput, EachFrameTakesOneChangePerKey) {
    SdlKeyInput keys;
    keys.observeEvent(keyEvent(SDL_KEYDOWN, SDLK_a));
    keys.observeEvent(keyEvent(SDL_KEYDOWN, SDLK_b));
    // A's release arrives before the latch that reports its press. That frame shows A pressed and
    // held, and the release waits for the next latch.
    keys.observeEvent(keyEvent(SDL_KEYUP, SDLK_a));
    keys.latchFrame();
    EXPECT_TRUE(keys.anyKeyPressed());
    EXPECT_TRUE(keys.keyPressed(KeyCode::A));
    EXPECT_TRUE(keys.keyHeld(KeyCode::A));
    EXPECT_TRUE(keys.keyPressed(KeyCode::B));
    EXPECT_FALSE(keys.keyReleased(KeyCode::A));

    // B's repeat must not count as a press, while the same latch brings A's postponed release.
    keys.observeEvent(keyEvent(SDL_KEYDOWN, SDLK_b, 1));
    keys.latchFrame();
    EXPECT_FALSE(keys.anyKeyPressed());
    EXPECT_TRUE(keys.keyReleased(KeyCode::A));
    EXPECT_FALSE(keys.keyHeld(KeyCode::A));
    EXPECT_TRUE(keys.keyHeld(KeyCode::B));

    // With no new events a release lasts just one frame, but B stays held because no key-up has
    // come.
    keys.latchFrame();
    EXPECT_FALSE(keys.keyReleased(KeyCode::A));
    EXPECT_TRUE(keys.keyHeld(KeyCode::B));
    EXPECT_EQ(keys.openScreenKeyboard(), nullptr);
}
