// Any bytes as the atlas manifest: parsed without a fault, and every rectangle of a manifest that
// is accepted lies on one of its pages.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/pictures/atlas_manifest.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::AtlasManifestResult result =
        platform::parseAtlasManifest(std::string(reinterpret_cast<const char*>(data), size));
    if (!result.ok()) {
        if (result.error.empty()) fuzzing::broken("a refused manifest gives no reason");
        return 0;
    }
    constexpr long long k_MaxPageSide = 16384;
    for (const auto& [name, s] : result.manifest.sprites) {
        if (s.page < 0 || s.page >= result.manifest.pages)
            fuzzing::broken("sprite " + name + " on a missing page");
        if (s.x < 0 || s.y < 0 || s.width <= 0 || s.height <= 0)
            fuzzing::broken("sprite " + name + " has a negative or empty rectangle");
        if (static_cast<long long>(s.x) + s.width > k_MaxPageSide ||
            static_cast<long long>(s.y) + s.height > k_MaxPageSide)
            fuzzing::broken("sprite " + name + " reaches past the largest page");
    }
    return 0;
}
