// Any bytes as the store file: the store opens without a fault, a damaged file is kept aside
// byte for byte, and what the store then writes reads back as the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "platform/store/file_preferences.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path directory = fuzzing::freshDataDirectory();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(directory / platform::FilePreferences::k_FileName, std::ios::binary) << bytes;

    fuzzing::QuietLog log;
    std::map<std::string, float> first;
    {
        platform::FilePreferences store(directory, log);
        if (!store.damagedCopy().empty() && contentsOf(store.damagedCopy()) != bytes)
            fuzzing::broken("the damaged store was not kept aside as it was");
        first = store.values();
        // The values are written again whether or not the file was sound.
        store.save();
    }
    platform::FilePreferences again(directory, log);
    if (!again.damagedCopy().empty()) fuzzing::broken("the store that save() wrote reads back as damaged");
    fuzzing::expectSameValues(first, again.values());
    return 0;
}
