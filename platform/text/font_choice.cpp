/*
 * Picks the font family for text through fontconfig and keeps the set of characters it has.
 * `chooseTextFont` tries the preferred family, then the first installed family by name that has
 * all probe characters, then whatever fontconfig gives for sans-serif, logging when it has to
 * leave the first choice. The resulting `FontChoice` owns one reference to the character set,
 * which `covers` consults and the destructor gives back.
 */
#include "platform/text/font_choice.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

/// Characters a family must have to set the game's Japanese and English text.
constexpr char32_t k_ProbeCharacters[] = {U'A', U'z', U'0', U'あ', U'ア', U'寿', U'司', U'ー', U'！'};

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

/// The best installed match for `family`, after fontconfig's usual substitutions.
Pattern match(const std::string& family) {
    Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    // Both substitutions must run before `FcFontMatch`, which expects a pattern completed by the
    // configuration and the defaults.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    // fontconfig returns the closest font it has, even when `family` is not installed, so a result
    // alone does not prove the family exists; `hasFamily` checks that.
    return Pattern(FcFontMatch(nullptr, wanted.get(), &result));
}

// A font can carry several family names, for instance one per language, so each is compared,
// ignoring case, until the index runs out. The names belong to the pattern and are not freed here.
bool hasFamily(const FcPattern* pattern, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) return true;
    }
    return false;
}

std::string firstFamily(const FcPattern* pattern) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &name) != FcResultMatch) return {};
    // Copied into a string, because the name is only valid while the pattern lives.
    return reinterpret_cast<const char*>(name);
}

// The set found belongs to the pattern. `FcCharSetCopy` takes a further reference, so the result
// outlives the pattern and the caller has to release it. Null means that the pattern lists no
// characters.
FcCharSet* charsetOf(const FcPattern* pattern) {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &charset) != FcResultMatch) return nullptr;
    return FcCharSetCopy(charset);
}

bool coversProbe(const FcPattern* pattern) {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &charset) != FcResultMatch) return false;
    return std::all_of(std::begin(k_ProbeCharacters), std::end(k_ProbeCharacters),
                       [&](char32_t c) { return FcCharSetHasChar(charset, c) != 0; });
}

/// Every installed family that has the probe characters, by name so that the choice does not
/// depend on the order in which fonts were installed.
std::vector<std::string> japaneseFamilies() {
    Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    // Listed patterns contain only the properties named here, so both the family and the character
    // set must be asked for: `coversProbe` and `firstFamily` read them.
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_CHARSET, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, wanted.get(), objects);
    FcObjectSetDestroy(objects);
    std::vector<std::string> families;
    if (fonts) {
        for (int i = 0; i < fonts->nfont; ++i) {
            if (coversProbe(fonts->fonts[i])) families.push_back(firstFamily(fonts->fonts[i]));
        }
        FcFontSetDestroy(fonts);
    }
    // `std::unique` removes only neighbouring duplicates, so the sort must come first. Duplicates
    // are normal, as the regular and bold fonts of one family are listed separately.
    std::sort(families.begin(), families.end());
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return families;
}

}  // namespace

// Takes over the caller's reference to `charset`; null is allowed and makes `covers` answer false
// for every character.
FontChoice::FontChoice(std::string family, FcCharSet* charset)
    : m_Family(std::move(family)), m_Charset(charset) {}

FontChoice::~FontChoice() {
    if (m_Charset) FcCharSetDestroy(m_Charset);
}

// The source is left with null, so its destructor does not release the reference that has moved
// here.
FontChoice::FontChoice(FontChoice&& other) noexcept
    : m_Family(std::move(other.m_Family)), m_Charset(std::exchange(other.m_Charset, nullptr)) {}

FontChoice& FontChoice::operator=(FontChoice&& other) noexcept {
    if (this != &other) {
        // The old set is released before its pointer is overwritten, or its reference would leak.
        // The self-assignment test keeps this from destroying the set that is about to be kept.
        if (m_Charset) FcCharSetDestroy(m_Charset);
        m_Family = std::move(other.m_Family);
        m_Charset = std::exchange(other.m_Charset, nullptr);
    }
    return *this;
}

bool FontChoice::covers(char32_t codePoint) const {
    return m_Charset && FcCharSetHasChar(m_Charset, codePoint) != 0;
}

FontChoice chooseTextFont(Log& log, const std::string& preferred) {
    if (!FcInit()) {
        log.error("fontconfig cannot start; text is set in the default sans-serif font");
        return FontChoice("sans-serif", nullptr);
    }
    // The preferred family is taken on its name alone; its characters are not probed.
    if (Pattern found = match(preferred); found && hasFamily(found.get(), preferred)) {
        return FontChoice(preferred, charsetOf(found.get()));
    }
    const std::vector<std::string> families = japaneseFamilies();
    if (!families.empty()) {
        log.warning("font family '" + preferred +
                    "' is not installed (Debian package fonts-noto-cjk); text is set in '" +
                    families.front() + "'");
        // The list holds only names, so the family is matched again to get a pattern with its
        // character set.
        Pattern found = match(families.front());
        return FontChoice(families.front(), found ? charsetOf(found.get()) : nullptr);
    }
    Pattern fallback = match("sans-serif");
    const std::string family = fallback ? firstFamily(fallback.get()) : std::string("sans-serif");
    log.error(
        "no installed font covers Japanese (install the Debian package fonts-noto-cjk); text is set in '" +
        family + "' and Japanese characters may not show");
    // An empty name, from a match without a family, is replaced so that the choice always names
    // one.
    return FontChoice(family.empty() ? std::string("sans-serif") : family,
                      fallback ? charsetOf(fallback.get()) : nullptr);
}

}  // namespace platform
