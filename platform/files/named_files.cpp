/*
 * Reads and writes files by name, with care for links, pipes and devices. `writeNamedFile` follows
 * links to their end, writes straight into anything that is not a regular file, and otherwise
 * builds a temporary file and renames it over the target. `replaceFile` shares that last path but
 * flushes to disk and does not follow links. Pipes are opened without blocking and against a
 * deadline, so a missing partner cannot hang the program. Failures come back as text in `error`.
 */
#include "platform/files/named_files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <thread>

namespace platform {
namespace {

// As many links as the system itself follows in one path.
constexpr int k_MostLinksFollowed = 40;

std::string errnoText() {
    return std::strerror(errno);
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        // No progress and no error would otherwise repeat this loop forever.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

/// The file a chain of links ends at (the path itself when it is no link): where the user meant
/// the output to go. Empty with `error` set for a chain that does not end.
std::filesystem::path followLinks(const std::filesystem::path& path, std::string& error) {
    std::filesystem::path current = path;
    // One round more than the limit: a chain of 40 links uses 40 rounds to follow them and the
    // last to find the end, while 41 links fail.
    for (int hops = 0; hops <= k_MostLinksFollowed; ++hops) {
        struct stat st {};
        // A path that does not exist is also an end, so new files and the targets of dangling
        // links can be created.
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::error_code ec;
        const std::filesystem::path target = std::filesystem::read_symlink(current, ec);
        if (ec) {
            error = ec.message();
            return {};
        }
        // A relative target counts from the link's own directory: /a/b/link pointing to ../c
        // becomes /a/b/../c.
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    error = std::strerror(ELOOP);
    return {};
}

// For pipes and devices, where a rename would put a regular file in place of the special one.
bool writeInPlace(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
    const int fd = isNamedPipe(path) ? openPipeWaiting(path, true, error)
                                     : ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (error.empty()) error = errnoText();
        return false;
    }
    const bool written = writeAll(fd, bytes);
    error = written ? "" : errnoText();
    // Closing can report a write error that was held back. An earlier error from the write itself
    // takes precedence.
    if (::close(fd) != 0 && written) {
        error = errnoText();
        return false;
    }
    return written;
}

// Whoever opens the target sees either the old contents or the new, as the rename swaps them in
// one step. The temporary file lies beside the target because a rename cannot cross file systems.
// After any failure it is deleted and the target stays as it was.
bool replaceWhole(const std::filesystem::path& target, const std::string& bytes, bool flushToDisk,
                  std::string& error) {
    std::filesystem::path temporary;
    const int fd = createTemporaryBeside(target, temporary);
    if (fd < 0) {
        error = "cannot create " + temporary.string() + ": " + errnoText();
        return false;
    }
    bool done = writeAll(fd, bytes) && (!flushToDisk || ::fsync(fd) == 0);
    error = done ? "" : errnoText();
    if (::close(fd) != 0 && done) {
        done = false;
        error = errnoText();
    }
    if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
        done = false;
        error = errnoText();
    }
    if (!done) ::unlink(temporary.c_str());
    return done;
}

}  // namespace

// `stat` follows links, so a link to a pipe counts as one.
bool isNamedPipe(const std::filesystem::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

int openPipeWaiting(const std::filesystem::path& path, bool forWriting, std::string& error,
                    int waitMilliseconds) {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::milliseconds(waitMilliseconds);
    const auto timedOut = [&](const char* who) {
        error = std::string("no process ") + who + " the pipe within " +
                std::to_string(waitMilliseconds / 1000) + " s";
        errno = ETIMEDOUT;
        return -1;
    };
    // Non-blocking mode serves only the opening. Left on, a full pipe would make later writes fail
    // with EAGAIN, which `writeAll` takes for an error.
    const auto blocking = [&](int fd) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        return fd;
    };
    if (forWriting) {
        // Opening a pipe's writing end without blocking fails (ENXIO) until someone reads it.
        for (;;) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd >= 0) return blocking(fd);
            if (errno != ENXIO && errno != EINTR) {
                error = errnoText();
                return -1;
            }
            // Tested after the attempt, so even a wait of zero tries once.
            if (Clock::now() >= until) return timedOut("reads");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // Unlike the writing end, this opens at once even without a writer, so the waiting is left to
    // `poll`.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = errnoText();
        return -1;
    }
    // Readable once a writer has written, or has come and gone.
    for (;;) {
        // Worked out anew each round, so that signals cannot stretch the wait: interrupted after
        // 1200 of 5000 ms, it polls for 3800 more.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) {
            ::close(fd);
            return timedOut("writes into");
        }
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready > 0) return blocking(fd);
        if (ready < 0 && errno != EINTR) {
            error = errnoText();
            ::close(fd);
            return -1;
        }
    }
}

HeldPipes::~HeldPipes() {
    for (const int fd : m_Fds)
        ::close(fd);
}

// While the writing end is held, a reader sees no end of file, even when other writers come and
// go. A path that is no pipe succeeds with nothing held.
bool HeldPipes::hold(const std::filesystem::path& path, std::string& error) {
    if (!isNamedPipe(path)) return true;
    const int fd = openPipeWaiting(path, true, error);
    if (fd < 0) return false;
    m_Fds.push_back(fd);
    return true;
}

std::FILE* openOutputStream(const std::filesystem::path& path, std::string& error) {
    error.clear();
    // `fopen` on a pipe would block until a reader came, with no time limit.
    if (isNamedPipe(path)) {
        const int fd = openPipeWaiting(path, true, error);
        if (fd < 0) return nullptr;
        std::FILE* file = ::fdopen(fd, "wb");
        // On success the stream owns the descriptor; when `fdopen` fails it is still ours to
        // close.
        if (!file) {
            error = errnoText();
            ::close(fd);
        }
        return file;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) error = errnoText();
    return file;
}

// The names tried for out.wav in process 812 are out.wav.812.part, then out.wav.812-1.part and so
// on, up to 100. O_EXCL refuses an existing file, and only that refusal leads to the next name.
// `temporary` keeps the last name tried, also on failure, for the caller's message.
int createTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temporary) {
    const std::string stem = target.string() + "." + std::to_string(::getpid());
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = stem + (attempt > 0 ? "-" + std::to_string(attempt) : "") + ".part";
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    return fd;
}

bool writeNamedFile(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
    // Resolved first, because renaming over a link would replace the link and leave the file it
    // points to unchanged.
    const std::filesystem::path target = followLinks(path, error);
    if (target.empty()) return false;
    struct stat st {};
    // A target that does not exist yet fails `stat` and goes on to be created below.
    if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode)) {
            error = std::strerror(EISDIR);
            return false;
        }
        return writeInPlace(target, bytes, error);
    }
    return replaceWhole(target, bytes, false, error);
}

bool replaceFile(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
    return replaceWhole(path, bytes, true, error);
}

SmallFileRead readSmallFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& text,
                            std::string& error) {
    text.clear();
    // O_NONBLOCK keeps a pipe without a writer from hanging the open; the check on the opened file
    // then refuses it. O_NOFOLLOW makes a link in the last place fail with ELOOP.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // `error` is not touched here, so a missing file can be told from a refused one by the
        // result alone.
        if (errno == ENOENT) return SmallFileRead::Missing;
        error = errno == ELOOP ? "it is a link" : errnoText();
        return SmallFileRead::Refused;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = S_ISREG(st.st_mode) ? errnoText() : "it is not a regular file";
        ::close(fd);
        return SmallFileRead::Refused;
    }
    // Read one byte past the bound, so that a file that grew since fstat is caught too.
    const std::string tooLarge = "it is larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        error = tooLarge;
        return SmallFileRead::Refused;
    }
    text.resize(maxBytes + 1);
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errnoText();
            ::close(fd);
            text.clear();
            return SmallFileRead::Refused;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text.resize(done);
    // With a bound of 100 the buffer holds 101: a file of exactly 100 bytes passes, and a 101st
    // byte shows that it is too large.
    if (done > maxBytes) {
        text.clear();
        error = tooLarge;
        return SmallFileRead::Refused;
    }
    return SmallFileRead::Read;
}

}  // namespace platform
