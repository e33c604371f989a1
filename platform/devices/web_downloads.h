#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// One web download in progress.
class WebDownload {
  public:
    virtual ~WebDownload() = default;
    virtual bool finished() const = 0;
    /// Empty while running or after a success, else what went wrong.
    virtual std::string error() const = 0;
    /// What arrived, once finished without error.
    virtual std::vector<std::uint8_t> bytes() const = 0;
    virtual void abort() = 0;
};

/// Downloads from the web. Where the platform offers none, no download starts.
class WebDownloads {
  public:
    virtual ~WebDownloads() = default;
    /// A download of `url` that has started; none when downloads are not available.
    virtual std::unique_ptr<WebDownload> start(const std::string& url) = 0;
};

}  // namespace platform
