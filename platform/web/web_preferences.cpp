/*
 * Keeps the game's records as a table in memory and, for a player's page, copies it to and from
 * the browser's storage. The constructor loads the stored text once; after that, reads and changes
 * touch only the table until save writes it out whole. Loading and saving share two flags: one
 * stops all further writes, the other limits the player to a single notice.
 */
#include "platform/web/web_preferences.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/store/store_text.h"
#include "platform/web/web_bridge.h"

namespace platform {
namespace {

// The bridge hands back malloc'd text, so it must go to free, not delete.
struct FreeDeleter {
    void operator()(char* p) const { std::free(p); }
};
using JsString = std::unique_ptr<char, FreeDeleter>;

}  // namespace

WebPreferences::WebPreferences(Backing backing, Log& log, Language deviceLanguage)
    : m_Backing(backing), m_Log(log), m_DeviceLanguage(deviceLanguage) {
    if (m_Backing == Backing::BrowserStorage) load();
}

void WebPreferences::load() {
    int status = 0;
    int length = 0;
    const JsString bytes(pw_store_read(&status, &length));
    if (status < 0) {
        m_Refused = true;
        m_Log.warning("the browser refuses storage to this page: records are kept until the page closes");
        tellPlayer(StoreLoss::StorageRefused);
        return;
    }
    // With nothing stored, the table stays empty and later saves still write.
    if (status == 0 || !bytes || length < 0) return;

    // Every byte, a NUL included: what follows one is read, and judged, as well.
    StoreTextRead read = readStoreText(std::string_view(bytes.get(), static_cast<std::size_t>(length)));
    m_Values = std::move(read.values);
    if (read.problem.empty()) return;
    const JsString aside(pw_store_keep_aside());
    if (!aside) {
        // Keep our hands off a text we could not copy: writing over it would lose it.
        m_Log.warning("the stored store is damaged (" + read.problem +
                      ") and cannot be kept aside; starting from the " + std::to_string(m_Values.size()) +
                      " values that could be read, without saving over it");
        m_Refused = true;
        tellPlayer(StoreLoss::DamagedNotKeptAside);
        return;
    }
    m_Log.warning("the stored store is damaged (" + read.problem + "); kept aside as '" + aside.get() +
                  "'; starting from the " + std::to_string(m_Values.size()) + " values that could be read");
    // This must follow the copy made above, since it overwrites the damaged text. If it fails, its
    // own notice uses up the one the player gets.
    save();
    // Records the text held and the game cannot read are lost, as the other losses are: the player
    // is told, not only the log.
    if (read.valuesLost) tellPlayer(StoreLoss::DamagedKeptAside);
}

bool WebPreferences::has(const std::string& key) const {
    return m_Values.count(key) != 0;
}

float WebPreferences::get(const std::string& key) const {
    const auto it = m_Values.find(key);
    return it == m_Values.end() ? 0.0f : it->second;
}

void WebPreferences::set(const std::string& key, float value) {
    // A refused value leaves the table as it was, so an earlier value under the key survives.
    const std::string refusal = storeRefusal(m_Values, key, value);
    if (!refusal.empty()) {
        m_Log.warning(refusal);
        return;
    }
    m_Values[key] = value;
}

void WebPreferences::remove(const std::string& key) {
    m_Values.erase(key);
}

void WebPreferences::save() {
    // m_Refused is also set when a damaged text could not be copied, which keeps that text from
    // being overwritten.
    if (m_Backing == Backing::MemoryOnly || m_Refused) return;
    switch (pw_store_write(writeStoreText(m_Values).c_str())) {
        case 0:
            break;
        case 1:
            m_Log.error(
                "the browser's storage for this page is full: this save is not kept; the previous store "
                "is unchanged");
            tellPlayer(StoreLoss::StorageFull);
            break;
        default:
            m_Log.error("the browser refused to store the records: this save is not kept");
            tellPlayer(StoreLoss::SaveRefused);
            break;
    }
}

void WebPreferences::tellPlayer(StoreLoss loss) {
    if (m_PlayerTold) return;
    m_PlayerTold = true;
    // The language is looked up in the table as it stands now, so load fills m_Values before it
    // reports damage.
    pw_show_message(storeLossNotice(loss, gameSpeaksEnglish(m_Values, m_DeviceLanguage)).c_str());
}

}  // namespace platform
