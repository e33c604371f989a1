/*
 * Saves go straight to the preferences store and only set a flag. WriteFrameSaves turns that flag
 * into at most one disk write, however many keys changed, while TryLoad sees a new value before it
 * reaches the disk.
 */
#include "framework/engine/ts_storage_engine.h"

#include "framework/ts_context.h"

namespace Tessel::Engine {

void TsStorageEngine::Save(const std::string& key, std::optional<float> value) {
    // The journal gets every request, even the removal of a key that is not stored, which leaves
    // the flag alone and so causes no disk write.
    m_Context.Journal().saves.push_back({key, value});
    platform::Preferences& store = m_Context.Platform().preferences;
    if (value) {
        store.set(key, *value);
        m_FrameSaved = true;
    } else if (store.has(key)) {
        store.remove(key);
        m_FrameSaved = true;
    }
}

void TsStorageEngine::WriteFrameSaves() {
    if (!m_FrameSaved) return;
    m_FrameSaved = false;
    m_Context.Platform().preferences.save();
}

bool TsStorageEngine::TryLoad(const std::string& key, float& value) {
    const platform::Preferences& store = m_Context.Platform().preferences;
    if (!store.has(key)) {
        // A missing key overwrites the caller's variable with 0, so a default put there beforehand
        // does not survive; the return value tells it from a stored 0.
        value = 0.0f;
        return false;
    }
    value = store.get(key);
    return true;
}

}  // namespace Tessel::Engine
