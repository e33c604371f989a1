/*
 * Judges a submitted name in one pass over its code points, gathering what is wrong, and then
 * reports a single problem in a fixed order. The name itself is not changed.
 */
#include "server/entry_name.h"

#include <glib.h>

#include "platform/strings/utf8_decode.h"

namespace server {
namespace {

/// Letters and digits of every script, with the marks that some scripts' letters need (vowel
/// signs, viramas, accents), by the Unicode character database as GLib holds it.
bool isNameCharacter(char32_t c) {
    if (c == U' ' || c == U'-' || c == U'_' || c == U'.') return true;
    switch (g_unichar_type(static_cast<gunichar>(c))) {
        case G_UNICODE_UPPERCASE_LETTER:
        case G_UNICODE_LOWERCASE_LETTER:
        case G_UNICODE_TITLECASE_LETTER:
        case G_UNICODE_MODIFIER_LETTER:
        case G_UNICODE_OTHER_LETTER:
        case G_UNICODE_DECIMAL_NUMBER:
        case G_UNICODE_NON_SPACING_MARK:
        case G_UNICODE_SPACING_MARK:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string nameProblem(const std::string& name) {
    int characters = 0;
    bool malformed = false;
    bool refused = false;
    bool seen = false;
    std::size_t length = 0;
    for (std::size_t i = 0; i < name.size(); i += length) {
        const char32_t c = platform::decodeUtf8At(name, i, length);
        ++characters;
        // A U+FFFD that is really in the name takes three bytes in UTF-8, so a length of 1 marks a
        // byte that could not be decoded. The genuine one goes on to the character check, which
        // refuses it as a symbol.
        if (c == platform::k_ReplacementCharacter && length == 1) {
            malformed = true;
            continue;
        }
        if (!isNameCharacter(c)) refused = true;
        if (c != U' ') seen = true;
    }
    if (characters == 0) return "the name is empty";
    // Comes before the length check because each undecodable byte was counted as a character.
    if (malformed) return "the name is not UTF-8 text";
    if (characters > k_NameLongest) return "the name is longer than 16 characters";
    if (refused) return "a name holds only letters, digits, spaces and - _ .";
    if (!seen) return "the name is only spaces";
    return {};
}

}  // namespace server
