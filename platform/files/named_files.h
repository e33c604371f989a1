#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// Creates a file of this process's own beside `target` ("NAME.PID[-N].part" in its folder),
/// afresh: never an existing file, never through a link. The open descriptor, or -1 with errno
/// set; `temporary` is the name it was given.
int createTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temporary);

/// Writes `bytes` to a path the user named, as a tool writes its output:
/// - a regular file, or no file, is replaced whole: the bytes go to a temporary file beside it,
///   which is flushed and renamed over it, so an interrupted write leaves no half file;
/// - a symbolic link is written through to the file it points to, by the same rules;
/// - anything else that exists (a device, a pipe) is written in place, never replaced.
/// False with the reason in `error` when it cannot.
bool writeNamedFile(const std::filesystem::path& path, const std::string& bytes, std::string& error);

/// Replaces a file the game keeps for itself with `bytes`: a temporary file beside it, flushed to
/// the disk and renamed over it (over a link too, never through it). False with the reason.
bool replaceFile(const std::filesystem::path& path, const std::string& bytes, std::string& error);

/// How long a run waits for the other end of a named pipe it is to read or write: long enough for
/// a reader started beside it, short enough that a pipe no one opens does not hang the run.
inline constexpr int k_PipeWaitMilliseconds = 10000;

/// Whether `path` (its links followed) is a named pipe.
bool isNamedPipe(const std::filesystem::path& path);

/// Opens a named pipe for reading or writing without hanging: waits at most
/// `k_PipeWaitMilliseconds` for a process at the other end. The descriptor, in blocking mode, or
/// -1 with errno set (ETIMEDOUT when no one came) and the reason in `error`.
int openPipeWaiting(const std::filesystem::path& path, bool forWriting, std::string& error,
                    int waitMilliseconds = k_PipeWaitMilliseconds);

/// Opens an output a run streams into (a trace, a sound file) as fopen(path, "wb") does, except
/// that a named pipe is waited on for a bounded time (`openPipeWaiting`). Null with the reason.
std::FILE* openOutputStream(const std::filesystem::path& path, std::string& error);

/// The writing ends of named pipes a run will write into later, opened (`openPipeWaiting`) at its
/// start and held until it ends, so that a later write finds the reader there at once.
class HeldPipes {
  public:
    HeldPipes() = default;
    ~HeldPipes();
    HeldPipes(const HeldPipes&) = delete;
    HeldPipes& operator=(const HeldPipes&) = delete;
    /// Holds `path` open when it is a named pipe (anything else is left for later); false with the
    /// reason when no one reads it in time.
    bool hold(const std::filesystem::path& path, std::string& error);

  private:
    std::vector<int> m_Fds;
};

/// What `readSmallFile` found.
enum class SmallFileRead {
    Read,     ///< `text` holds the file
    Missing,  ///< no file of that name
    Refused,  ///< `error` says why it was not read
};

/// Reads a small file the game keeps for itself: without following a link, without waiting on a
/// pipe or a device, only a regular file of at most `maxBytes`.
SmallFileRead readSmallFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& text,
                            std::string& error);

}  // namespace platform
