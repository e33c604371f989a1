/*
 * Sorts a picture name into a screen group by a chain of tests in which the first match wins. The
 * whole name is tried against the Story prefix and the unused list, then a trailing "e" is dropped
 * from "img" names and the rest is tried against exact lists and family prefixes. A name that
 * matches nothing falls through to Playing, so a new picture for another screen must be entered in
 * a table here.
 */
#include "tools/art/screen_groups.h"

#include <string>

namespace art {
namespace {

// Pictures named by their Japanese name stand for the English version ("…e") too.
constexpr std::string_view k_Title[] = {"img7",    "img13",   "img38",   "img39",   "img40",
                                        "img27_0", "img27_1", "img27_2", "img27_3", "img27_6",
                                        "img28_0", "img28_1", "img28_2", "img28_3", "img28_6",
                                        "Eng",     "Eng2",    "Jap",     "Jap2"};
constexpr std::string_view k_Menus[] = {"img1",    "img23",   "img24",   "img26",  "img41",
                                        "img27_4", "img27_5", "img28_4", "img28_5"};
// Every picture of these families belongs to the menus.
constexpr std::string_view k_MenuFamilies[] = {"img10_", "img25_", "img44_"};
constexpr std::string_view k_PlayingExtras[] = {"img5",  "img8",  "img15", "img16", "img18", "img19",
                                                "img20", "img32", "img64", "img65", "img66", "img67"};
// listed() compares whole names, so "img67" needs its entry above while a name such as "img67_1"
// is caught by this prefix.
constexpr std::string_view k_PlayingExtraFamilies[] = {"img67_"};
constexpr std::string_view k_Unused[] = {"BallRed", "BallYellow", "BlueSky"};

bool listed(std::string_view name, const auto& list) {
    for (std::string_view entry : list) {
        if (name == entry) return true;
    }
    return false;
}

}  // namespace

ScreenGroup screenGroupOf(std::string_view name) {
    if (name.substr(0, 5) == "Story") return ScreenGroup::Story;
    if (listed(name, k_Unused)) return ScreenGroup::Unused;
    std::string_view base = name;
    // "img27_4e" becomes "img27_4" and lands in Menus beside its twin.
    if (base.size() > 3 && base.substr(0, 3) == "img" && base.back() == 'e') base.remove_suffix(1);
    if (listed(base, k_Title)) return ScreenGroup::Title;
    if (listed(base, k_Menus)) return ScreenGroup::Menus;
    for (std::string_view family : k_MenuFamilies) {
        if (base.substr(0, family.size()) == family) return ScreenGroup::Menus;
    }
    if (listed(base, k_PlayingExtras)) return ScreenGroup::PlayingExtras;
    for (std::string_view family : k_PlayingExtraFamilies) {
        if (base.substr(0, family.size()) == family) return ScreenGroup::PlayingExtras;
    }
    return ScreenGroup::Playing;
}

}  // namespace art
