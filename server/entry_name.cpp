#include "server/entry_name.h"

#include <locale.h>
#include <wctype.h>

#include "platform/utf8_decode.h"

namespace server {
namespace {

/// The C library's classes of every script, whatever locale the server was started in.
locale_t unicodeClasses() {
    static const locale_t classes = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return classes;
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
        if (c == platform::k_ReplacementCharacter && length == 1) {
            malformed = true;
            continue;
        }
        const bool allowed = c == U' ' || c == U'-' || c == U'_' || c == U'.' ||
                             (unicodeClasses() && iswalnum_l(static_cast<wint_t>(c), unicodeClasses()));
        if (!allowed) refused = true;
        if (c != U' ') seen = true;
    }
    if (characters == 0) return "the name is empty";
    if (malformed) return "the name is not UTF-8 text";
    if (characters > k_NameLongest) return "the name is longer than 16 characters";
    if (refused) return "a name holds only letters, digits, spaces and - _ .";
    if (!seen) return "the name is only spaces";
    return {};
}

}  // namespace server
