#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/i_engine.h"
#include "platform/devices/web_downloads.h"

namespace Tessel::Engine {

/// Named web downloads and what they brought.
class TsNetworkEngine final : public IEngine {
  public:
    explicit TsNetworkEngine(platform::WebDownloads& downloads) : m_Downloads(downloads) {}

    /// Starts downloading `url` under `name`, unless that name is already downloading or
    /// downloaded; false when the platform offers no downloads.
    bool StartDownload(const std::string& name, const std::string& url);
    /// What the download of that name brought, once it has finished without error.
    bool TryGetObject(const std::string& name, std::vector<std::uint8_t>& bytes);

    void OnBeforeUpdate(const TsTimeStamp&) override {}
    void OnAfterDraw() override {}
    void Dispose() override {}

  private:
    platform::WebDownloads& m_Downloads;
    std::map<std::string, std::unique_ptr<platform::WebDownload>> m_DownloaderDict;
    std::map<std::string, std::vector<std::uint8_t>> m_ObjectDict;
};

}  // namespace Tessel::Engine
