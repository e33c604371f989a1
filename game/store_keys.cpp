/*
 * Decides whether a stored name is one of the game's keys by matching it against the header's two
 * catalogues, the carried feature families first. A match strips the entry's stem and requires the
 * remainder to have exactly the form that entry allows.
 */
#include "game/store_keys.h"

namespace store_keys {

namespace {

bool isCarriedFeatureKey(std::string_view stored) {
    for (const FeatureEntry& entry : k_FeatureEntries) {
        if (!entry.carried || stored.substr(0, entry.name.size()) != entry.name) continue;
        const std::string_view date = stored.substr(entry.name.size());
        if (entry.form == Form::Date && date.size() == 8 &&
            date.find_first_not_of("0123456789") == std::string_view::npos)
            return true;
    }
    return false;
}

}  // namespace

bool isGameKey(std::string_view stored) {
    if (isCarriedFeatureKey(stored)) return true;
    for (const Entry& entry : k_Entries) {
        // One stem can begin another, so a mismatch moves on to the next entry:
        // `highScoreDates0Year` fails under `highScore`, where no digit follows, and matches under
        // `highScoreDates`.
        if (stored.substr(0, entry.name.size()) != entry.name) continue;
        std::string_view rest = stored.substr(entry.name.size());
        if (entry.count > 1) {
            // A number in the family's range, written as the game writes it: no sign, no leading 0.
            std::size_t digits = 0;
            while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
                ++digits;
            // At most four digits reach `std::stoi`, so it cannot overflow.
            if (digits == 0 || digits > 4 || (digits > 1 && rest[0] == '0')) continue;
            const int n = std::stoi(std::string(rest.substr(0, digits)));
            if (n >= entry.count) continue;
            rest = rest.substr(digits);
        }
        if (entry.kind == Kind::Number && rest.empty()) return true;
        if (entry.kind == Kind::Stamp) {
            for (const std::string_view part : k_StampParts) {
                if (rest == part) return true;
            }
        }
    }
    return false;
}

}  // namespace store_keys
