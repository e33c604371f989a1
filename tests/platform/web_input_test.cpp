/*
 * Queues browser pointer and key events and checks what the game sees after latchFrame, which
 * stands for one frame here. A press and its release queued together are spread over two frames,
 * so that the game cannot miss a short tap or keystroke. Touches are also checked for their order
 * and finger ids, and browser key names for the KeyCode they map to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/web/web_key_input.h"
#include "platform/web/web_pointer_input.h"

namespace {

using platform::KeyCode;
using platform::TouchPhase;
using Kind = platform::WebPointerInput::Kind;

platform::WebPointerInput::Event event(Kind kind, int id, float x, float y) {
    platform::WebPointerInput::Event e;
    e.kind = kind;
    e.pointerId = id;
    e.x = x;
    e.y = y;
    return e;
}

// One phase per touch in index order, so a comparison checks the number of touches and their order
// as well.
std::vector<TouchPhase> phases(const platform::WebPointerInput& input) {
    std::vector<TouchPhase> result;
    for (std::size_t i = 0; i < input.touchCount(); ++i)
        result.push_back(input.touch(i).phase);
    return result;
}

TEST(WebPointerInput, ATapShorterThanAFrameStillBeginsAndEnds) {
    platform::WebPointerInput input;
    input.queue(event(Kind::Down, 7, 10, 20));
    input.queue(event(Kind::Move, 7, 12, 22));
    input.queue(event(Kind::Up, 7, 12, 22));
    input.latchFrame();
    // The move comes with the press; the release waits for the next frame.
    EXPECT_EQ(phases(input), std::vector<TouchPhase>{TouchPhase::Began});
    EXPECT_FLOAT_EQ(input.touch(0).x, 12.0f);
    input.latchFrame();
    EXPECT_EQ(phases(input), std::vector<TouchPhase>{TouchPhase::Ended});
    input.latchFrame();
    EXPECT_EQ(input.touchCount(), 0u);
}

TEST(WebPointerInput, SeveralPointersKeepTheirTouchesUntilReleased) {
    platform::WebPointerInput input;
    input.queue(event(Kind::Down, 41, 1, 1));
    input.queue(event(Kind::Down, 42, 2, 2));
    input.latchFrame();
    ASSERT_EQ(input.touchCount(), 2u);
    // Finger ids are compared with each other and not with fixed numbers; they need not equal the
    // pointer ids 41 and 42.
    const int first = input.touch(0).fingerId;
    const int second = input.touch(1).fingerId;
    EXPECT_NE(first, second);

    input.queue(event(Kind::Move, 42, 5, 5));
    input.queue(event(Kind::Cancel, 41, 1, 1));
    input.latchFrame();
    EXPECT_EQ(phases(input), (std::vector<TouchPhase>{TouchPhase::Canceled, TouchPhase::Moved}));
    EXPECT_EQ(input.touch(1).fingerId, second);

    // A new pointer takes the finger id that has come free, the held one keeps its own.
    input.queue(event(Kind::Down, 43, 3, 3));
    input.latchFrame();
    ASSERT_EQ(input.touchCount(), 2u);
    // The canceled touch is gone, so the held one moves from index 1 to 0, and with no event since
    // the last frame it is Stationary.
    EXPECT_EQ(input.touch(0).fingerId, second);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.touch(1).fingerId, first);
    EXPECT_EQ(input.touch(1).phase, TouchPhase::Began);
}

TEST(WebKeyInput, BrowserKeyNamesBecomeTheGamesKeys) {
    struct Case {
        const char* key;
        const char* code;
        std::optional<KeyCode> expected;
    };
    // Both names count: "7" is Digit7 or Keypad7 depending on the code, while "é" on KeyE maps to
    // nothing although the code names a letter key.
    const Case cases[] = {
        {"a", "KeyA", KeyCode::A},
        {"A", "KeyA", KeyCode::A},
        {"7", "Digit7", KeyCode::Digit7},
        {"7", "Numpad7", KeyCode::Keypad7},
        {"Enter", "Enter", KeyCode::Return},
        {"Enter", "NumpadEnter", KeyCode::KeypadEnter},
        {"Escape", "Escape", KeyCode::Escape},
        {" ", "Space", KeyCode::Space},
        {"ArrowLeft", "ArrowLeft", KeyCode::LeftArrow},
        {"F12", "F12", KeyCode::F12},
        {"Shift", "ShiftRight", KeyCode::RightShift},
        {"F13", "F13", std::nullopt},
        {"é", "KeyE", std::nullopt},
        {"Unidentified", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::keyCodeOfWebKey(c.key, c.code), c.expected) << c.key << " " << c.code;

    platform::WebKeyInput keys;
    keys.queue(KeyCode::Space, true);
    keys.queue(KeyCode::Space, false);
    keys.latchFrame();
    EXPECT_TRUE(keys.keyPressed(KeyCode::Space));
    // The release was queued before the latch but has to wait for the next one, as with a tap.
    EXPECT_FALSE(keys.keyReleased(KeyCode::Space));
    keys.latchFrame();
    EXPECT_TRUE(keys.keyReleased(KeyCode::Space));
    EXPECT_FALSE(keys.keyHeld(KeyCode::Space));
}

}  // namespace
