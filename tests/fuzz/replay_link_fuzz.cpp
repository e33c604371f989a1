// Any bytes as a link, and as a replay text put into a link: a link is read without a fault, a
// refusal is one short line of printable text, and a text comes back from its link byte for byte.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/replay/replay_link.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const app::ReplayLinkRead read = app::readReplayLink("#watch=" + bytes);
    if (!read.ok()) {
        if (read.error.size() > 200 || !read.text.empty())
            fuzzing::broken("a refusal is too long or keeps text: " + fuzzing::shown(read.error.substr(0, 300)));
        for (const char c : read.error) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte >= 0x7f)
                fuzzing::broken("the error holds unprintable bytes: " + fuzzing::shown(read.error));
        }
    } else if (read.text.size() > app::k_MaxReplayLinkText) {
        fuzzing::broken("a link gave more than the bound");
    }

    std::string back;
    std::string error;
    if (!app::expandReplayText(app::compactReplayText(bytes), back, error) || back != bytes)
        fuzzing::broken("a text's compact form does not give it back: " + fuzzing::shown(error));
    if (bytes.size() < 4096 && app::readReplayLink("#watch=" + app::replayLinkData(bytes)).text != bytes)
        fuzzing::broken("a text does not come back from its link");
    app::expandReplayText("\x01" + bytes, back, error);
    return 0;
}
