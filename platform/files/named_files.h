#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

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
