// The page's side of the sounds: it names every sound it will fetch, then hands each over as its
// Ogg Vorbis file arrives, the title's tune first. That one is decoded at once, before the game
// starts; the others after the first frame, a couple of milliseconds at a time between the
// page's frames (page_sounds.js), or at once when the game plays one before its turn came.

#include "app/web/web_sounds.h"

#include <emscripten.h>

#include <vector>

#include "platform/web/vorbis_clip_library.h"
#include "platform/web/web_log.h"

namespace {

platform::WebLog g_SoundLog;
platform::VorbisClipLibrary g_Sounds{g_SoundLog};

}  // namespace

namespace app {

platform::ClipLibrary& webSounds() {
    return g_Sounds;
}

void decodeAllWebSounds() {
    g_Sounds.decodeAll();
}

}  // namespace app

extern "C" {

/// The page will hand over sound `name`: until it does, the game's plays of it are silent.
EMSCRIPTEN_KEEPALIVE void platewise_expect_sound(const char* name) {
    g_Sounds.expect(name);
}

/// Takes sound `name`'s Ogg Vorbis file (`size` bytes, copied) and its exact length in frames;
/// `now` non-zero decodes it at once.
EMSCRIPTEN_KEEPALIVE void platewise_add_sound(const char* name, const unsigned char* file, int size,
                                              int frames, int now) {
    g_Sounds.addEncoded(name, std::vector<unsigned char>(file, file + (size > 0 ? size : 0)),
                        static_cast<std::size_t>(frames > 0 ? frames : 0));
    if (now) g_Sounds.load(name);
}

/// Decodes sounds handed over for at most about `milliseconds` (a slice is well under one);
/// answers how many still wait.
EMSCRIPTEN_KEEPALIVE int platewise_decode_sounds(double milliseconds) {
    const double deadline = emscripten_get_now() + milliseconds;
    return static_cast<int>(g_Sounds.decodeUntil(deadline, [] { return emscripten_get_now(); }));
}
}
