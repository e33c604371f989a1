// The hidden reset gestures: ten taps in the top-right corner of the records screen, the missions
// list or the stage menu wipe that screen's records, with no sound and no question asked.
#include <cstddef>
#include <string>
#include <type_traits>

#include "game/game.h"

namespace {

bool inSecretCorner(int x, int y) {
    return x >= 981 && x <= 1079 && y >= 1 && y <= 99;
}

}  // namespace

void Game::countSecretTap(int screen, int x, int y) {
    if (!inSecretCorner(x, y)) return;
    // One counter for all three screens, kept when a screen is left: the tenth tap wipes the
    // screen it lands on, wherever the first nine were.
    secret += 1;
    if (secret < 10) return;
    secret = 0;
    switch (screen) {
        case RECORD:
            wipeStoredRecords(store_keys::Wipe::Records);
            break;
        case NORMA:
            wipeStoredRecords(store_keys::Wipe::Missions);
            break;
        case SELECT_PUZZLE:
            wipeStoredRecords(store_keys::Wipe::Stages);
            break;
        default:
            break;
    }
}

namespace {

template <store_keys::Wipe wipedBy, class Field>
void wipeStored(Tessel::ITessel& ts, store_keys::Wipe screen, store_keys::StoreKey key, Field& field) {
    if constexpr (wipedBy != store_keys::Wipe::Never) {
        if (screen != wipedBy) return;
        if constexpr (std::is_integral_v<Field>) {
            field = 0;
            ts.Save(store_keys::key(key), 0.0f);
        } else {
            for (std::size_t n = 0; n < field.size(); ++n) {
                field[n] = 0;
                ts.Save(store_keys::key(key, static_cast<int>(n)), 0.0f);
            }
        }
    }
}

}  // namespace

void Game::wipeStoredRecords(store_keys::Wipe screen) {
    // The numbers only; the stamps stay as they were, as they always have.
#define PLATEWISE_WIPE_KEY(name, count, kind, wipedBy, field, meaning) \
    wipeStored<store_keys::Wipe::wipedBy>(ts(), screen, store_keys::StoreKey::name, field);
    PLATEWISE_STORE_KEYS(PLATEWISE_WIPE_KEY)
#undef PLATEWISE_WIPE_KEY
}
