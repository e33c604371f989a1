#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

/// Reads a WAV file of 16-bit PCM or 32-bit float samples, mono or stereo, at 48 kHz, into a
/// stereo clip; float samples become the nearest 16-bit ones. On failure `error` says what is
/// wrong with the file and `clip` is left empty.
bool readWav(const std::filesystem::path& path, AudioClip& clip, std::string& error);

/// Writes interleaved stereo samples as a 16-bit PCM WAV file at 48 kHz, appended block by block;
/// the header's sizes are filled in by `close`. Samples beyond full scale are clipped. An output
/// that cannot seek back (a pipe) gets the sizes a stream of unknown length has, up front.
class WavWriter {
  public:
    WavWriter() = default;
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    bool open(const std::filesystem::path& path);
    /// Writes into a file already open for writing, which it then owns.
    bool open(std::FILE* file);
    bool isOpen() const { return m_File != nullptr; }
    void append(const float* interleaved, std::size_t frames);
    void append(const std::int16_t* interleaved, std::size_t frames);
    /// Completes the header; false when any write failed (`error` says why).
    bool close();
    const std::string& error() const { return m_Error; }

  private:
    void write(const std::vector<unsigned char>& bytes, std::size_t frames);
    void fail();

    std::FILE* m_File = nullptr;
    std::uint64_t m_Frames = 0;
    bool m_Failed = false;
    bool m_Seekable = true;
    std::string m_Error;
};

/// Writes a whole clip at once.
bool writeWav(const std::filesystem::path& path, const AudioClip& clip);

}  // namespace platform
