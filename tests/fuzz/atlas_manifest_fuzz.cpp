// Any bytes as the atlas manifest: parsed without a fault, and every rectangle of a manifest that
// is accepted lies on one of its pages.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/atlas_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::AtlasManifestResult result =
        platform::parseAtlasManifest(std::string(reinterpret_cast<const char*>(data), size));
    if (!result.ok()) {
        if (result.error.empty()) std::abort();
        return 0;
    }
    constexpr long long k_MaxPageSide = 16384;
    for (const auto& [name, s] : result.manifest.sprites) {
        if (s.page < 0 || s.page >= result.manifest.pages) std::abort();
        if (s.x < 0 || s.y < 0 || s.width <= 0 || s.height <= 0) std::abort();
        if (static_cast<long long>(s.x) + s.width > k_MaxPageSide) std::abort();
        if (static_cast<long long>(s.y) + s.height > k_MaxPageSide) std::abort();
    }
    return 0;
}
