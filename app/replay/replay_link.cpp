/*
 * Packs a replay into the characters of a link and unpacks them again. Writing goes through the
 * compact form, raw deflate and base64url without padding; reading undoes these in the opposite
 * order, and also accepts plain replay text that was deflated directly. Both sides share the size
 * limits, so the writer returns an empty string for a replay or data too large for the reader.
 */
#include "app/replay/replay_link.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <vector>

#include "platform/strings/base64url.h"

namespace app {
namespace {

constexpr const char* k_Alphabet = platform::k_Base64UrlAlphabet;
// Deflate cannot shrink text more than about a thousand times: data longer than this cannot hold a
// replay within the bound, and is refused before it is decoded.
constexpr std::size_t k_MaxData = 2 * k_MaxReplayLinkText;

// Quotes up to 24 characters for a message. Bytes outside printable ASCII, and the quote and
// backslash themselves, are escaped, so a newline shows as \x0a.
std::string shown(const std::string& text, std::size_t at) {
    constexpr std::size_t k_Shown = 24;
    std::string out = "'";
    for (std::size_t i = at; i < text.size() && i < at + k_Shown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f && c != '\'' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    out += text.size() > at + k_Shown ? "'..." : "'";
    return out;
}

}  // namespace

bool isReplayLink(const std::string& text) {
    return text.find(k_ReplayLinkMarker) != std::string::npos;
}

ReplayLinkRead readReplayLink(const std::string& link) {
    ReplayLinkRead result;
    const std::size_t marker = link.find(k_ReplayLinkMarker);
    if (marker == std::string::npos) {
        result.error = "the link holds no '#watch=' part";
        return result;
    }
    const std::size_t start = marker + std::char_traits<char>::length(k_ReplayLinkMarker);
    std::string data = link.substr(start);
    // Padding is not written, but a link that went through a tool that adds it still reads.
    for (int pad = 0; pad < 2 && !data.empty() && data.back() == '='; ++pad)
        data.pop_back();
    if (data.empty()) {
        result.error = "the link holds no replay after '#watch='";
        return result;
    }
    if (data.size() > k_MaxData) {
        result.error = "the link is too long to be a replay (" + std::to_string(data.size()) + " characters)";
        return result;
    }
    std::string bytes;
    bytes.reserve(data.size() * 3 / 4);
    unsigned buffer = 0;
    int bits = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const int value = platform::base64UrlValue(data[i]);
        if (value < 0) {
            result.error = "the link is not base64url from " + shown(link, start + i);
            return result;
        }
        // Each character adds six bits and each full eight leave as a byte, so four characters
        // give three bytes. Bits already used drop off the top of the unsigned buffer, and the
        // mask ignores them until then.
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((buffer >> bits) & 0xff);
        }
    }
    // One character over a multiple of four brings six bits, too few for a byte. Two or three over
    // leave four or two spare bits, which are ignored.
    if (data.size() % 4 == 1) {
        result.error = "the link's data ends in the middle of a byte: it is cut short";
        return result;
    }

    z_stream z{};
    // Negative window bits mean raw deflate, with no zlib header or checksum; replayLinkData must
    // pack with the same setting.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) {
        result.error = "the link cannot be unpacked: out of memory";
        return result;
    }
    z.next_in = reinterpret_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    std::array<char, 16384> chunk;
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk.data());
        z.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&z, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        result.text.append(chunk.data(), chunk.size() - z.avail_out);
        // Measured after each chunk, so a short link that unpacks to a huge text is stopped at
        // most one chunk past the limit.
        if (result.text.size() > k_MaxReplayLinkUnpacked) {
            status = Z_MEM_ERROR;
            break;
        }
        // All input is used, the output had room to spare and no end came: the stream is cut
        // short. A full chunk may mean that more output is waiting, so the loop goes on.
        if (status == Z_OK && z.avail_in == 0 && z.avail_out != 0) {
            status = Z_BUF_ERROR;
            break;
        }
    }
    const bool trailing = status == Z_STREAM_END && z.avail_in != 0;
    inflateEnd(&z);
    // Tested before the status, because the loop leaves Z_MEM_ERROR behind when it stops for size.
    if (result.text.size() > k_MaxReplayLinkUnpacked) {
        result.error = tooLargeLinkMessage();
    } else if (status == Z_BUF_ERROR) {
        result.error = "the link's data is cut short: it does not unpack to the end";
    } else if (status != Z_STREAM_END) {
        result.error = "the link's data is not a packed replay: it does not unpack";
    } else if (trailing) {
        result.error = "the link's data goes on after the packed replay's end";
    }
    if (result.ok()) {
        // The bound is the replay text's, what the reader hands on, whichever form was packed.
        std::string text;
        if (replayTextOfUnpackedLink(result.text, text, result.error)) result.text = std::move(text);
    }
    if (!result.ok()) result.text.clear();
    return result;
}

ReplayReadResult readReplayFileOrLink(const std::string& argument) {
    // The marker decides: an argument that contains it anywhere is read as a link, even if a file
    // has that name.
    if (!isReplayLink(argument)) return readReplayFile(argument);
    const ReplayLinkRead link = readReplayLink(argument);
    if (!link.ok()) {
        ReplayReadResult result;
        result.error = "--replay: " + link.error;
        return result;
    }
    std::istringstream in(link.text);
    return readReplay(in, "the link");
}

std::string replayLinkData(const std::string& replay) {
    // What no reader would take is not written.
    if (replay.size() > k_MaxReplayLinkText) return {};
    const std::string text = compactReplayText(replay);
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    // deflateBound gives room for the worst case, so that one call with Z_FINISH can write the
    // whole stream; the string is then cut to total_out.
    std::string packed(deflateBound(&z, static_cast<uLong>(text.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(packed.data());
    z.avail_out = static_cast<uInt>(packed.size());
    deflate(&z, Z_FINISH);
    packed.resize(z.total_out);
    deflateEnd(&z);

    std::string data;
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : packed) {
        buffer = (buffer << 8) | static_cast<unsigned char>(c);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            data += k_Alphabet[(buffer >> bits) & 63];
        }
    }
    // The last two or four bits move to the top of a final character, with zeros below: one byte
    // gives two characters, two bytes give three.
    if (bits > 0) data += k_Alphabet[(buffer << (6 - bits)) & 63];
    if (data.size() > k_MaxData) return {};
    return data;
}

}  // namespace app
