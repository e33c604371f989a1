#pragma once

#include <string>

#include "platform/store/store_text.h"
#include "platform/devices/system_language.h"

namespace platform {

/// Why the records a player makes in a browser page will not all be kept.
enum class StoreLoss {
    /// The browser lets the page store nothing at all.
    StorageRefused,
    /// The stored text is damaged and there is no room to keep it aside, so nothing is saved over it.
    DamagedNotKeptAside,
    /// The stored text is damaged: what could be read is kept, a copy of the whole text is kept
    /// aside, and what could not be read is lost to the game.
    DamagedKeptAside,
    /// A save found the page's storage full.
    StorageFull,
    /// A save was refused for another reason.
    SaveRefused,
};

/// Whether the game speaks English: as the player chose on the title when the store holds the
/// choice ("eng"), otherwise as the device's language asks (Japanese only on a Japanese device).
bool gameSpeaksEnglish(const StoreValues& values, Language device);

/// What the page tells the player about `loss`, in English or Japanese.
std::string storeLossNotice(StoreLoss loss, bool english);

}  // namespace platform
