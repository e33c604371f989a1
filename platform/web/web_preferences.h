#pragma once

#include <map>
#include <string>

#include "platform/log/log.h"
#include "platform/store/preferences.h"
#include "platform/devices/system_language.h"
#include "platform/web/store_loss_notice.h"

namespace platform {

/// The store as one item of the browser's local storage, in the same text as the desktop's store
/// file. Every `save` writes the whole text as one item, so the stored store is always either the
/// old table or the new one. A stored text that cannot be read completely is kept aside under an
/// item of its own, what could be read is kept, and a sound store is written at once. A full or
/// refused storage is reported; the game goes on with the table in memory. The first time records
/// will not be kept, the page tells the player so, in the game's language.
///
/// A test run uses the table in memory only and never touches the player's storage.
class WebPreferences final : public Preferences {
  public:
    enum class Backing { BrowserStorage, MemoryOnly };

    /// `deviceLanguage` picks the language of what the page tells the player until the store holds
    /// the player's own choice.
    WebPreferences(Backing backing, Log& log, Language deviceLanguage);

    bool has(const std::string& key) const override;
    float get(const std::string& key) const override;
    void set(const std::string& key, float value) override;
    void remove(const std::string& key) override;
    void save() override;

    const std::map<std::string, float>& values() const { return m_Values; }

  private:
    void load();
    void tellPlayer(StoreLoss loss);

    Backing m_Backing;
    Log& m_Log;
    Language m_DeviceLanguage;
    std::map<std::string, float> m_Values;
    // Storage refused by the browser: said once, then every save stays in memory.
    bool m_Refused = false;
    // Whether the page has told the player of a loss already: once is enough.
    bool m_PlayerTold = false;
};

}  // namespace platform
