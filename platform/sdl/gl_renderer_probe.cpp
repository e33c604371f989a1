/*
 * Decides whether GL on this machine is drawn in software, keeping GL itself out of this process.
 * The constructor first tries to settle it from the environment and the device files; failing
 * that, it forks a child that opens a hidden GL window and writes the renderer's name to a pipe.
 * softwareGl later collects that name, waiting up to a deadline, and remembers the verdict for
 * further calls. The child and the pipe's read end belong to the probe until reap releases them.
 */
#include "platform/sdl/gl_renderer_probe.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

// A GL stack that takes longer than this to open a window is not one to draw with either.
constexpr int k_AnswerMilliseconds = 3000;
constexpr unsigned k_GlRenderer = 0x1F01;

std::string lowerCase(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The child's whole life: open GL as the window would, name its renderer, go.
[[noreturn]] void answerInChild(int out) {
    std::string renderer;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
        using GetString = const unsigned char* (*)(unsigned);
        const auto getString =
            context ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
        const unsigned char* name = getString ? getString(k_GlRenderer) : nullptr;
        if (name) renderer = reinterpret_cast<const char*>(name);
    }
    const char* data = renderer.data();
    std::size_t left = renderer.size();
    // A write may take only part of the data, so the rest is sent again. If it fails the child
    // gives up, and the parent works with what has arrived.
    while (left > 0) {
        const ssize_t written = write(out, data, left);
        if (written <= 0) break;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // No exit handlers, no SDL_Quit: nothing of the parent's may be flushed or closed twice.
    _exit(0);
}

}  // namespace

// Matches a part of the name in any letter case, since renderer strings usually carry further
// details around it.
bool isSoftwareGlRenderer(const std::string& renderer) {
    const std::string name = lowerCase(renderer);
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (name.find(software) != std::string::npos) return true;
    }
    return false;
}

GlGuess guessGl(const char* softwareAsked, const char* videoDriver, bool graphicsDevice) {
    // Unset, empty, "0" and "false" in any case count as not asked; any other value, such as "1",
    // settles on software.
    if (softwareAsked && *softwareAsked && std::string(softwareAsked) != "0" &&
        lowerCase(softwareAsked) != "false")
        return GlGuess::Software;
    const std::string driver = videoDriver ? lowerCase(videoDriver) : "";
    if (driver == "dummy" || driver == "offscreen") return GlGuess::Software;
    return graphicsDevice ? GlGuess::Ask : GlGuess::Software;
}

bool hasGraphicsDevice() {
    std::error_code ec;
    // The error code keeps a missing directory from throwing: the loop then has no entries, and
    // the device files below are tried.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec) || std::filesystem::exists("/dev/nvidiactl", ec);
}

GlRendererProbe::GlRendererProbe(bool needed) {
    // When the answer is not needed, it is fixed as "not software", so softwareGl returns at once.
    if (!needed) {
        m_Known = true;
        return;
    }
    if (guessGl(SDL_getenv("LIBGL_ALWAYS_SOFTWARE"), SDL_getenv("SDL_VIDEODRIVER"), hasGraphicsDevice()) ==
        GlGuess::Software) {
        m_Known = true;
        m_Software = true;
        m_Detail = "no graphics device";
        return;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        m_Known = true;
        m_Detail = "cannot ask: no pipe";
        return;
    }
    m_Child = fork();
    if (m_Child == 0) {
        close(fds[0]);
        answerInChild(fds[1]);
    }
    // The parent must drop its own copy of the write end: the read reaches end of file only when
    // every copy is closed, and that is how the child's answer ends.
    close(fds[1]);
    if (m_Child < 0) {
        close(fds[0]);
        m_Known = true;
        m_Detail = "cannot ask: no child process";
        return;
    }
    m_Pipe = fds[0];
}

GlRendererProbe::~GlRendererProbe() {
    // Only a child not yet collected still has a positive id here. Killing it first keeps the wait
    // in reap from lasting as long as a hung child.
    if (m_Child > 0) kill(m_Child, SIGKILL);
    reap();
}

// Closes the pipe and waits for the child so that no zombie is left. Both members go back to -1,
// which makes a second call, as from the destructor after softwareGl, do nothing.
void GlRendererProbe::reap() {
    if (m_Pipe >= 0) close(m_Pipe);
    m_Pipe = -1;
    if (m_Child > 0) {
        while (waitpid(m_Child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    m_Child = -1;
}

bool GlRendererProbe::softwareGl() {
    if (m_Known) return m_Software;
    m_Known = true;
    std::string renderer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(k_AnswerMilliseconds);
    bool answered = false;
    while (!answered) {
        // The time left is worked out anew each round, so interrupted or partial reads cannot
        // stretch the total wait: after 1000 ms, the next poll gets at most 2000.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd wait{m_Pipe, POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buffer[256];
        const ssize_t got = read(m_Pipe, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // End of file closes the answer, even an empty one; a read error is treated the same way.
        if (got <= 0) {
            answered = true;
        } else if (renderer.size() < 4096) {
            renderer.append(buffer, static_cast<std::size_t>(got));
        }
    }
    // A late child is killed before reap, whose wait has no time limit. The verdict then stays at
    // its default, not software.
    if (!answered) kill(m_Child, SIGKILL);
    reap();
    if (!answered) {
        m_Detail = "no answer about GL in time";
    } else if (renderer.empty()) {
        // No GL window could be made: SDL's software renderer is what would draw anyway.
        m_Detail = "no GL";
        m_Software = true;
    } else {
        m_Detail = renderer;
        m_Software = isSoftwareGlRenderer(renderer);
    }
    return m_Software;
}

}  // namespace platform
