// Records and everything the game keeps between runs. Still to come: the records are neither
// loaded nor recorded yet; stamps are taken and written, and the mission texts are filled.
#include <string>

#include "game/game.h"

void Game::LoadData() {
    LoadNormaText();
}
DateStamp Game::SetNewDate() {
    DateStamp stamp;
    stamp.SetYear(ts().CurrentYear());
    stamp.SetMonth(ts().CurrentMonth());
    stamp.SetDay(ts().CurrentDay());
    stamp.SetHour(ts().CurrentHour());
    stamp.SetMinute(ts().CurrentMinute());
    stamp.SetSecond(ts().CurrentSecond());
    return stamp;
}
void Game::SaveDate(const std::string& target, const DateStamp& DS) {
    ts().Save(target + "Year", static_cast<float>(DS.GetYear()));
    ts().Save(target + "Month", static_cast<float>(DS.GetMonth()));
    ts().Save(target + "Day", static_cast<float>(DS.GetDay()));
    ts().Save(target + "Hour", static_cast<float>(DS.GetHour()));
    ts().Save(target + "Minute", static_cast<float>(DS.GetMinute()));
    ts().Save(target + "Second", static_cast<float>(DS.GetSecond()));
}
void Game::RecordFinishedGame() {}
