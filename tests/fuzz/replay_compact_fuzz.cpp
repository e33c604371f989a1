// Any bytes as what a link unpacks to, the compact form above all (the page hands its bytes to the
// same reader): read without a fault, a replay text within the bound, a refusal one short line
// of printable text, and a text read from a compact form comes back from its own compact form.
//   bash scripts/fuzz.sh replay_compact
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/replay/replay_compact.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void judge(const std::string& unpacked) {
    std::string text;
    std::string error;
    if (!app::replayTextOfUnpackedLink(unpacked, text, error)) {
        if (error.empty() || error.size() > 200 || !text.empty())
            fuzzing::broken("a refusal is empty, too long or keeps text: " +
                            fuzzing::shown(error.substr(0, 300)));
        for (const char c : error) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte >= 0x7f)
                fuzzing::broken("the error holds unprintable bytes: " + fuzzing::shown(error));
        }
        return;
    }
    if (text.size() > app::k_MaxReplayLinkText) fuzzing::broken("a link's text is larger than the bound");
    std::string back;
    if (!app::expandReplayText(app::compactReplayText(text), back, error) || back != text)
        fuzzing::broken("a text read from a link does not come back from its compact form: " +
                        fuzzing::shown(error));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    judge("\x01" + bytes);
    judge(bytes);
    return 0;
}
