// Any bytes as a replay file: read without a fault; a refusal is one short line of printable text
// that names the file and line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/replay/replay_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const app::ReplayReadResult result = app::readReplay(in, "r.txt");
    if (result.ok()) {
        int lastFrame = 0;
        for (const auto& action : result.replay.pointers) {
            if (action.frame < 1 || action.frame < lastFrame || action.pointer < 0)
                fuzzing::broken("a pointer line out of order or range is accepted");
            lastFrame = action.frame;
        }
        return 0;
    }
    if (result.error.rfind("r.txt:", 0) != 0 || result.error.size() > 300)
        fuzzing::broken("the error does not name the file or is too long: " +
                        fuzzing::shown(result.error.substr(0, 400)));
    for (const char c : result.error) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f)
            fuzzing::broken("the error holds unprintable bytes: " + fuzzing::shown(result.error));
    }
    return 0;
}
