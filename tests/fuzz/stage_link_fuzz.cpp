// Any bytes as a stage link: it is read without a fault, a link read is one whose board writes the
// same link again, and a refusal's message is one line of at most a couple of hundred bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/stage_link.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string& link : {bytes, "index.html#stage=" + bytes}) {
        const stage_link::LinkRead read = stage_link::readStageLink(link);
        if (read.ok()) {
            const std::string data = stage_link::stageLinkData(read.table);
            if (data.empty() || stage_link::readStageLink(data).table != read.table)
                fuzzing::broken("a link read does not write its board back: " +
                                fuzzing::shown(link.substr(0, 80)));
            continue;
        }
        for (bool english : {true, false}) {
            const std::string message = stage_link::linkErrorMessage(read, english);
            if (message.empty() || message.size() > 200 || message.find('\n') != std::string::npos)
                fuzzing::broken("a refusal's message is empty, long or more than a line: " +
                                fuzzing::shown(message));
        }
    }
    return 0;
}
