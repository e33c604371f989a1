#pragma once

// The page's side of the browser backend: small JavaScript functions of platewise_library.js that
// the C++ side calls. Strings are UTF-8 and null-terminated unless a length comes with them;
// whatever a function hands back through a pointer belongs to the caller.

extern "C" {

/// Writes a line to the browser's console at level 0 info, 1 warning, 2 error.
void pw_console(int level, const char* message);
/// Shows a plain message over the game, for whatever keeps the game from working as it should.
void pw_show_message(const char* message);
/// Shows a plain message for what keeps the game from starting at all, and starts nothing more.
void pw_fail(const char* message);

/// The stored store text as UTF-8 bytes (malloc'd, the caller frees it), `*length` of them, a NUL
/// among them included; and `*status`: 0 none stored, 1 read, -1 the browser refuses storage.
char* pw_store_read(int* status, int* length);
/// Writes the store text as one item: 0 written, 1 the storage is full, 2 storage refused.
int pw_store_write(const char* text);
/// Keeps the store text the last `pw_store_read` read, exactly as the browser held it, under an
/// item of its own; answers that item's name (malloc'd), or null when it could not be kept.
char* pw_store_keep_aside();

/// Opens `url` in a new tab; an address without a scheme is taken relative to the page.
void pw_open_url(const char* url);
/// A short vibration where the device has `navigator.vibrate` and the game's sound plays; the
/// page counts every wish (`window.platewise.vibrations`) for the tests.
void pw_vibrate(int milliseconds);
/// Offers `text` and `link` to the browser's share sheet, or copies the link where there is none
/// and says so in the game's language (page_share.js).
void pw_share(const char* text, const char* link);

/// Makes the canvas's drawing buffer as many pixels as its place on the page shows and answers
/// its size.
void pw_canvas_size(int* width, int* height);
/// Fills the bound 2D texture with atlas page `index` as decoded by the browser and lets the
/// decoded picture go: 1 done (its size in `*width`, `*height`), 0 not decoded yet (the browser
/// fetches and decodes it, if it was not doing so already), -1 the page cannot be had (the page
/// has said why).
int pw_page_upload(int index, int* width, int* height);
/// The texture of atlas page `index` is gone: a decode of it still under way is dropped.
void pw_page_release(int index);
/// Sets `text` at `pixelSize` device pixels in white and fills the bound 2D texture with its ink
/// and a pixel of margin: 1 done with the raster's size and the offset of its top-left pixel from
/// the text box's top-left corner in `box` (width, height, x, y); 0 when nothing shows.
int pw_text_upload(const char* text, float pixelSize, int* box);

/// Tells the page that the first complete picture of the title is on the screen.
void pw_first_frame_drawn();
/// Tells the page whether the frames wait for picture pages still on their way (1) or not (0).
void pw_pages_awaited(int awaited);
/// Tells the page whether a game is in play (not on a menu, not paused, not over) and whether the
/// game speaks English (1) or Japanese (0), whenever either changes.
void pw_play_state(int inPlay, int english);
/// Hands the page the milliseconds one game frame took on the C++ side.
void pw_frame_time(double milliseconds);
/// Hands the page one trace line of a test run.
void pw_trace_line(const char* line);
}
