// Any keys and values given to `set`: after `save`, a new store on the same directory reads back
// exactly what the first one held (a key `set` refuses is simply not held).
//
// Input: records of [4 bytes: the float's bits][1 byte: key length][key bytes], repeated.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "platform/store/file_preferences.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path directory = fuzzing::freshDataDirectory();
    fuzzing::QuietLog log;
    std::map<std::string, float> held;
    {
        platform::FilePreferences store(directory, log);
        std::size_t at = 0;
        while (at + 5 <= size) {
            float value = 0.0f;
            std::memcpy(&value, data + at, sizeof value);
            const std::size_t length = data[at + 4];
            at += 5;
            const std::size_t taken = length < size - at ? length : size - at;
            store.set(std::string(reinterpret_cast<const char*>(data + at), taken), value);
            at += taken;
        }
        store.save();
        held = store.values();
    }
    platform::FilePreferences again(directory, log);
    if (!again.damagedCopy().empty()) fuzzing::broken("the store that save() wrote reads back as damaged");
    fuzzing::expectSameValues(held, again.values());
    return 0;
}
