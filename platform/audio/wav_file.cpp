/*
 * Converts between WAV bytes and interleaved 16-bit samples. Reading walks the chunks until the
 * first sample data, checks the format that came before it, and only then converts into the clip.
 * Writing puts a 44-byte header first and appends blocks after it; `close` goes back over the
 * header once the frame count is known, if the output can seek. A failed write is remembered in
 * the writer rather than returned at once, so the result of `close` covers everything since
 * `open`.
 */
#include "platform/audio/wav_file.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

namespace platform {
namespace {

// The largest clip file accepted: ten minutes of stereo float, far beyond any of the game's sounds,
// so that a damaged size field cannot make us allocate the machine's memory away.
constexpr std::uint64_t k_MaxDataBytes = 10ull * 60 * k_AudioSampleRate * 2 * 4;

constexpr std::uint16_t k_FormatPcm = 1;
constexpr std::uint16_t k_FormatFloat = 3;
constexpr std::uint16_t k_FormatExtensible = 0xFFFE;

std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
// Put together byte by byte, so the host's byte order does not matter: 80 BB 00 00 gives 0xBB80,
// or 48000. Each byte is widened to unsigned first, because shifting a promoted int by 24 could
// reach its sign bit.
std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void put16(unsigned char* p, std::uint16_t v) {
    p[0] = static_cast<unsigned char>(v & 0xFF);
    p[1] = static_cast<unsigned char>(v >> 8);
}
void put32(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}

struct Format {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
};

bool fail(std::string& error, const std::string& message) {
    error = message;
    return false;
}

}  // namespace

bool readWav(const std::filesystem::path& path, AudioClip& clip, std::string& error) {
    // Emptied first and resized only after the last check below, so every failing return leaves
    // the clip empty.
    clip.samples.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(error, "cannot open the file");

    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0) {
        return fail(error, "not a RIFF WAVE file");
    }

    Format format;
    bool haveFormat = false;
    std::vector<unsigned char> data;
    bool haveData = false;
    unsigned char header[8];
    // Stops at the first data chunk; whatever follows it is not read. When the file ends before
    // that, the header read fails and the checks after the loop say which chunk was absent.
    while (!haveData && in.read(reinterpret_cast<char*>(header), 8)) {
        const std::uint32_t size = le32(header + 4);
        if (std::memcmp(header, "fmt ", 4) == 0) {
            // The fields below reach up to byte 15, and the buffer holds 64, so both bounds must
            // be checked before the read.
            if (size < 16 || size > 64) return fail(error, "bad format chunk");
            unsigned char fmt[64];
            if (!in.read(reinterpret_cast<char*>(fmt), size)) return fail(error, "truncated format chunk");
            format.tag = le16(fmt);
            format.channels = le16(fmt + 2);
            format.rate = le32(fmt + 4);
            format.bits = le16(fmt + 14);
            // The extensible form keeps the actual tag in the first two bytes of its subformat, at
            // offset 24, hence the minimum of 26.
            if (format.tag == k_FormatExtensible) {
                if (size < 26) return fail(error, "bad extensible format chunk");
                format.tag = le16(fmt + 24);
            }
            // Chunks are padded to an even length, and the declared size leaves the pad byte out.
            // Without this skip the next header would be read one byte early.
            if (size & 1u) in.ignore(1);
            haveFormat = true;
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (!haveFormat) return fail(error, "sample data before the format chunk");
            // Checked before the resize, since the size comes straight from the file: at 48 kHz
            // the limit is 230,400,000 bytes.
            if (size > k_MaxDataBytes) return fail(error, "sample data too long");
            data.resize(size);
            if (!in.read(reinterpret_cast<char*>(data.data()), size))
                return fail(error, "truncated sample data");
            haveData = true;
        } else {
            if (!in.seekg(size + (size & 1u), std::ios::cur)) return fail(error, "truncated chunk");
        }
    }
    if (!haveFormat) return fail(error, "no format chunk");
    if (!haveData) return fail(error, "no sample data");
    if (format.channels != 1 && format.channels != 2) return fail(error, "only mono or stereo is supported");
    if (format.rate != static_cast<std::uint32_t>(k_AudioSampleRate)) {
        return fail(error, "sample rate " + std::to_string(format.rate) + " Hz, 48000 Hz expected");
    }
    const bool pcm16 = format.tag == k_FormatPcm && format.bits == 16;
    const bool float32 = format.tag == k_FormatFloat && format.bits == 32;
    if (!pcm16 && !float32) return fail(error, "only 16-bit PCM or 32-bit float samples are supported");

    const std::size_t bytesPerSample = pcm16 ? 2 : 4;
    // The division drops an incomplete last frame: 10 bytes of 16-bit stereo make 10 / 4 = 2
    // frames. The channel check above also rules out dividing by zero.
    const std::size_t frames = data.size() / (bytesPerSample * format.channels);
    clip.samples.resize(frames * k_AudioChannels);
    for (std::size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < k_AudioChannels; ++c) {
            // Mono has a single source channel, which is copied to each output channel.
            const int sourceChannel = format.channels == 1 ? 0 : c;
            const unsigned char* p = data.data() + (f * format.channels + sourceChannel) * bytesPerSample;
            std::int16_t value;
            if (pcm16) {
                value = static_cast<std::int16_t>(le16(p));
            } else {
                const std::uint32_t bits = le32(p);
                float sample;
                // Copying the bits avoids reading an integer through a float pointer, which the
                // language does not allow.
                std::memcpy(&sample, &bits, 4);
                // A damaged file must not poison the mix with infinities.
                value = std::isfinite(sample) ? sampleOfFloat(sample) : 0;
            }
            clip.samples[f * k_AudioChannels + c] = value;
        }
    }
    return true;
}

namespace {

// The sizes a stream of unknown length declares: the largest a 32-bit header holds.
constexpr std::uint32_t k_StreamDataBytes = 0xFFFFFFF0u;

// The RIFF size counts all that follows its own field, 36 header bytes plus the data: 192000 data
// bytes declare 192036. It is capped, because k_StreamDataBytes + 36 would wrap round to 20.
std::vector<unsigned char> headerOf(std::uint32_t dataBytes) {
    std::vector<unsigned char> h(44);
    std::memcpy(h.data(), "RIFF", 4);
    put32(h.data() + 4, dataBytes > 0xFFFFFFFFu - 36 ? 0xFFFFFFFFu : 36 + dataBytes);
    std::memcpy(h.data() + 8, "WAVEfmt ", 8);
    put32(h.data() + 16, 16);
    put16(h.data() + 20, k_FormatPcm);
    put16(h.data() + 22, k_AudioChannels);
    put32(h.data() + 24, k_AudioSampleRate);
    put32(h.data() + 28, k_AudioSampleRate * k_AudioChannels * 2);
    put16(h.data() + 32, k_AudioChannels * 2);
    put16(h.data() + 34, 16);
    std::memcpy(h.data() + 36, "data", 4);
    put32(h.data() + 40, dataBytes);
    return h;
}

}  // namespace

// Completes the header of a writer that was not closed, but the result is lost; callers who need
// it must call `close` themselves.
WavWriter::~WavWriter() {
    close();
}

// Keeps the first failure's text, as later ones are often mere consequences. errno tells the cause
// only because callers zero it just before their file operations.
void WavWriter::fail() {
    if (!m_Failed) m_Error = errno != 0 ? std::strerror(errno) : "write error";
    m_Failed = true;
}

bool WavWriter::open(const std::filesystem::path& path) {
    return open(std::fopen(path.c_str(), "wb"));
}

bool WavWriter::open(std::FILE* file) {
    close();
    m_File = file;
    m_Frames = 0;
    m_Failed = false;
    m_Error.clear();
    if (!m_File) return false;
    // The seek doubles as a probe: it fails on a pipe. It has to come before the header, whose
    // sizes depend on the answer.
    m_Seekable = std::fseek(m_File, 0, SEEK_SET) == 0;
    std::vector<unsigned char> header = headerOf(m_Seekable ? 0 : k_StreamDataBytes);
    errno = 0;
    // A failed header write still returns true; `close` reports it.
    if (std::fwrite(header.data(), 1, header.size(), m_File) != header.size()) fail();
    return true;
}

void WavWriter::append(const float* interleaved, std::size_t frames) {
    if (!m_File) return;
    std::vector<unsigned char> bytes(frames * k_AudioChannels * 2);
    for (std::size_t i = 0; i < frames * k_AudioChannels; ++i) {
        put16(bytes.data() + 2 * i, static_cast<std::uint16_t>(sampleOfFloat(interleaved[i])));
    }
    write(bytes, frames);
}

void WavWriter::append(const std::int16_t* interleaved, std::size_t frames) {
    if (!m_File) return;
    std::vector<unsigned char> bytes(frames * k_AudioChannels * 2);
    for (std::size_t i = 0; i < frames * k_AudioChannels; ++i)
        put16(bytes.data() + 2 * i, static_cast<std::uint16_t>(interleaved[i]));
    write(bytes, frames);
}

// Frames are counted even after a short write, which does no harm to the result: `m_Failed`
// already makes `close` return false.
void WavWriter::write(const std::vector<unsigned char>& bytes, std::size_t frames) {
    if (bytes.empty()) return;  // an empty vector's data() may be null, which fwrite must not see
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_File) != bytes.size()) fail();
    m_Frames += frames;
}

bool WavWriter::close() {
    if (!m_File) return !m_Failed;
    if (m_Seekable) {
        // Counted in 64 bits and capped for the 32-bit field. With four bytes a frame,
        // 1,073,741,820 frames are the most whose size is still exact, a little over six hours.
        const std::uint64_t dataBytes = m_Frames * k_AudioChannels * 2;
        const std::uint32_t data32 =
            dataBytes > 0xFFFFFFF0ull ? 0xFFFFFFF0u : static_cast<std::uint32_t>(dataBytes);
        const std::vector<unsigned char> header = headerOf(data32);
        errno = 0;
        if (std::fseek(m_File, 0, SEEK_SET) != 0 ||
            std::fwrite(header.data(), 1, header.size(), m_File) != header.size())
            fail();
    }
    errno = 0;
    // Closing flushes the stream's buffer, so a full disk may show up only here. The pointer is
    // cleared even on failure, because the stream is gone and the destructor must not close it
    // again.
    if (std::fclose(m_File) != 0) fail();
    m_File = nullptr;
    return !m_Failed;
}

bool writeWav(const std::filesystem::path& path, const AudioClip& clip) {
    WavWriter writer;
    if (!writer.open(path)) return false;
    writer.append(clip.samples.data(), clip.frameCount());
    return writer.close();
}

}  // namespace platform
