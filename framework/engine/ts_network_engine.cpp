/*
 * Keeps running downloads in one map and the bytes of finished ones in another. A download changes
 * maps only when TryGetObject asks for it, so callers poll that method after StartDownload.
 */
#include "framework/engine/ts_network_engine.h"

namespace Tessel::Engine {

bool TsNetworkEngine::StartDownload(const std::string& name, const std::string& url) {
    // A failed download also counts as present until TryGetObject has seen its error, so a restart
    // needs that call first.
    if (m_DownloaderDict.count(name) || m_ObjectDict.count(name)) return true;
    std::unique_ptr<platform::WebDownload> download = m_Downloads.start(url);
    if (!download) return false;
    m_DownloaderDict.emplace(name, std::move(download));
    return true;
}

bool TsNetworkEngine::TryGetObject(const std::string& name, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    auto kept = m_ObjectDict.find(name);
    if (kept == m_ObjectDict.end()) {
        const auto running = m_DownloaderDict.find(name);
        if (running == m_DownloaderDict.end() || !running->second->finished()) return false;
        // A failed download is forgotten, so that it can be started again.
        if (!running->second->error().empty()) {
            m_DownloaderDict.erase(running);
            return false;
        }
        // The bytes are stored before the erase, which destroys the download they come from.
        kept = m_ObjectDict.emplace(name, running->second->bytes()).first;
        m_DownloaderDict.erase(running);
    }
    bytes = kept->second;
    return true;
}

}  // namespace Tessel::Engine
