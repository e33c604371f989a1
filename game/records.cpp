// Records and everything the game keeps between runs: what is loaded at start, how a stamp is
// spread over six keys, and what a finished Endless game leaves behind.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "game/game.h"
#include "game/store_keys.h"

using store_keys::key;
using store_keys::StoreKey;

namespace {

/// A stored value, when there is one and it is a number: a value that is not (a store edited by
/// hand, another backend's) is passed over with a warning, and the caller's default stands.
bool tryLoadFinite(Tessel::ITessel& ts, const std::string& key, float& value) {
    if (!ts.TryLoad(key, value)) return false;
    if (std::isfinite(value)) return true;
    ts.Log("warning: the stored value of " + key + " is not a finite number; it is not used");
    return false;
}

}  // namespace

void Game::loadStoredInt(const std::string& key, int& target) {
    float value = 0.0f;
    if (!tryLoadFinite(ts(), key, value)) return;
    // Whole numbers are stored; reading truncates toward zero as they were written. A value
    // beyond int's range cannot have been written by the game and is clamped into it.
    if (value >= 2147483648.0f) {
        target = INT_MAX;
    } else if (value < -2147483648.0f) {
        target = INT_MIN;
    } else {
        target = static_cast<int>(value);
    }
}

void Game::LoadData() {
    float stored = 0.0f;
    if (tryLoadFinite(ts(), key(StoreKey::first), stored)) first = stored;
    for (int i = 0; i < 5; ++i) {
        loadStoredInt(key(StoreKey::highScore, i), highScores[i]);
        // No game scores more than the cap (a store edited by hand may), and the screens leave
        // room for no more digits than the cap has.
        highScores[i] = std::min(highScores[i], MAX_VALUE);
    }
    for (int i = 0; i < 5; ++i)
        highScoreDates[i] = LoadDate(key(StoreKey::highScoreDates, i));
    loadStoredInt(key(StoreKey::highCombo), highCombo);
    highComboDate = LoadDate(key(StoreKey::highComboDate));
    loadStoredInt(key(StoreKey::highLevel), highLevel);
    highLevelDate = LoadDate(key(StoreKey::highLevelDate));
    for (int n = 0; n < Stage::k_PuzzleStages; ++n)
        loadStoredInt(key(StoreKey::puzzleClear, n), puzzleClear[n]);
    for (int n = 0; n < k_MissionCount; ++n) {
        loadStoredInt(key(StoreKey::normaClear, n), normaClear[n]);
        normaClearDates[n] = LoadDate(key(StoreKey::normaClearDates, n));
    }
    LoadNormaText();
    loadStoredInt(key(StoreKey::showDemo), showDemo);

    if (tryLoadFinite(ts(), key(StoreKey::eng), stored)) {
        eng = stored != 0.0f;
    } else {
        // The device decides until the player picks a language on the title; the choice is not
        // kept, so a device switched to another language later is followed.
        const std::string language = ts().SystemLanguage();
        ts().Log("system language: " + language);
        eng = language != "Japanese";
    }
}

DateStamp Game::LoadDate(const std::string& target) {
    int parts[6] = {0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 6; ++k)
        loadStoredInt(target + std::string(store_keys::k_StampParts[k]), parts[k]);
    DateStamp DS;
    DS.SetYear(parts[0]);
    DS.SetMonth(parts[1]);
    DS.SetDay(parts[2]);
    DS.SetHour(parts[3]);
    DS.SetMinute(parts[4]);
    DS.SetSecond(parts[5]);
    return DS;
}

void Game::SaveDate(const std::string& target, const DateStamp& DS) {
    const int parts[6] = {DS.GetYear(), DS.GetMonth(),  DS.GetDay(),
                          DS.GetHour(), DS.GetMinute(), DS.GetSecond()};
    for (int k = 0; k < 6; ++k)
        ts().Save(target + std::string(store_keys::k_StampParts[k]), static_cast<float>(parts[k]));
}

DateStamp Game::SetNewDate() {
    DateStamp DS;
    DS.SetYear(ts().CurrentYear());
    DS.SetMonth(ts().CurrentMonth());
    DS.SetDay(ts().CurrentDay());
    DS.SetHour(ts().CurrentHour());
    DS.SetMinute(ts().CurrentMinute());
    DS.SetSecond(ts().CurrentSecond());
    return DS;
}

void Game::RecordFinishedGame() {
    // One stamp object for the whole game over: every slot this game sets shares it.
    dateNow = SetNewDate();

    if (score > highScores[4]) {
        // Insertion from the bottom: an equal score stays above the new one, the fifth falls off.
        for (int i = 4; i >= 0; --i) {
            if (highScores[i] < score) {
                if (i <= 3) {
                    highScores[i + 1] = highScores[i];
                    highScoreDates[i + 1] = highScoreDates[i];
                }
                highScores[i] = score;
                highScoreDates[i] = dateNow;
            }
        }
    }
    // The whole list is written every time, changed or not.
    for (int i = 4; i >= 0; --i) {
        ts().Save(key(StoreKey::highScore, i), static_cast<float>(highScores[i]));
        SaveDate(key(StoreKey::highScoreDates, i), highScoreDates[i]);
    }

    if (maxCombo > highCombo) {
        highCombo = maxCombo;
        highComboDate = dateNow;
        ts().Save(key(StoreKey::highCombo), static_cast<float>(highCombo));
        SaveDate(key(StoreKey::highComboDate), highComboDate);
    }
    if (level > highLevel) {
        highLevel = level;
        highLevelDate = dateNow;
        ts().Save(key(StoreKey::highLevel), static_cast<float>(highLevel));
        SaveDate(key(StoreKey::highLevelDate), highLevelDate);
    }
}
