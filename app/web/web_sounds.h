#pragma once

#include "platform/audio/clip_library.h"

namespace app {

/// The page's sounds, handed over encoded by the page (see web_sounds.cpp) and decoded by our own
/// code: the same samples in every browser. They outlive any one run of the game.
platform::ClipLibrary& webSounds();
/// Decodes every sound handed over so far (a test run wants them all before its first frame).
void decodeAllWebSounds();

}  // namespace app
