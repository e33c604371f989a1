#include "server/verifier_pool.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace server {
namespace {

// A request: "DAY KIND LENGTH\n" and LENGTH bytes of replay data. An answer:
// "STATUS SCORE MOVES FRAMES ID LENGTH\n" and LENGTH bytes of reason; ID is "-" for none.
std::string requestText(const std::string& day, DayKind kind, const std::string& data) {
    return day + ' ' + dayKindName(kind) + ' ' + std::to_string(data.size()) + '\n' + data;
}

std::string answerText(const Verdict& v) {
    std::ostringstream out;
    out << v.status << ' ' << v.score << ' ' << v.moves << ' ' << v.frames << ' '
        << (v.id.empty() ? "-" : v.id) << ' ' << v.reason.size() << '\n'
        << v.reason;
    return out.str();
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

Verdict failed(int status, const std::string& reason) {
    Verdict v;
    v.status = status;
    v.reason = reason;
    return v;
}

/// Parses an answer that is complete; false while more is to come (or it is malformed: `bad`).
bool parseAnswer(const std::string& text, Verdict& verdict, bool& bad) {
    const std::size_t end = text.find('\n');
    if (end == std::string::npos) return false;
    std::istringstream head(text.substr(0, end));
    std::string id;
    std::size_t length = 0;
    if (!(head >> verdict.status >> verdict.score >> verdict.moves >> verdict.frames >> id >> length)) {
        bad = true;
        return true;
    }
    if (text.size() - end - 1 < length) return false;
    verdict.id = id == "-" ? "" : id;
    verdict.reason = text.substr(end + 1, length);
    return true;
}

}  // namespace

VerifierPool::VerifierPool(Settings settings) : m_Settings(std::move(settings)) {
    for (int i = 0; i < m_Settings.workers; ++i)
        m_Idle.push_back(start());
}

VerifierPool::~VerifierPool() {
    std::unique_lock lock(m_Mutex);
    m_Freed.wait(lock, [&] { return m_Busy.empty(); });
    for (Worker& w : m_Idle)
        stop(w);
}

VerifierPool::Worker VerifierPool::start() {
    int toWorker[2];
    int fromWorker[2];
    if (pipe2(toWorker, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    if (pipe2(fromWorker, O_CLOEXEC) != 0) {
        ::close(toWorker[0]);
        ::close(toWorker[1]);
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toWorker[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromWorker[1], 1);
    // What the game says while a replay plays (a sound it has no clip for) is not the server's news;
    // a worker that fails is seen by its answer not coming.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Nothing else of the server's: above all not its listening socket, which a worker outliving
    // a killed server would otherwise keep bound.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    std::vector<char*> argv;
    argv.push_back(m_Settings.program.data());
    for (std::string& a : m_Settings.arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    Worker w;
    const int spawned =
        posix_spawn(&w.pid, m_Settings.program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toWorker[0]);
    ::close(fromWorker[1]);
    if (spawned != 0) {
        ::close(toWorker[1]);
        ::close(fromWorker[0]);
        throw std::runtime_error("cannot start a verifier: " + std::string(std::strerror(spawned)));
    }
    w.requests = toWorker[1];
    w.answers = fromWorker[0];
    return w;
}

void VerifierPool::stop(Worker& w) {
    ::close(w.requests);
    ::close(w.answers);
    ::kill(w.pid, SIGKILL);
    while (::waitpid(w.pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    w = Worker{};
}

bool VerifierPool::exchange(const Worker& w, const std::string& request, std::string& answer) {
    if (!writeAll(w.requests, request)) return false;
    const auto deadline = std::chrono::steady_clock::now() + m_Settings.timeLimit;
    Verdict scratch;
    bool bad = false;
    while (!parseAnswer(answer, scratch, bad)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{w.answers, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(w.answers, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    return !bad;
}

std::optional<Verdict> VerifierPool::verify(const std::string& day, DayKind kind, const std::string& data) {
    Worker w;
    {
        std::unique_lock lock(m_Mutex);
        if (m_Idle.empty() && m_Waiting >= m_Settings.queueLimit) return std::nullopt;
        ++m_Waiting;
        // Bounded: a pool whose workers cannot be started again says so rather than hold the client.
        const bool freed = m_Freed.wait_for(lock, m_Settings.timeLimit * 3, [&] { return !m_Idle.empty(); });
        --m_Waiting;
        if (!freed) return failed(503, "no verifier is free; try again later");
        w = m_Idle.back();
        m_Idle.pop_back();
        m_Busy.push_back(w);
    }
    const pid_t lent = w.pid;
    std::string answer;
    Verdict verdict;
    bool bad = false;
    if (exchange(w, requestText(day, kind, data), answer)) {
        parseAnswer(answer, verdict, bad);
    } else {
        // Too slow, or gone: what it was doing is lost with it.
        std::fprintf(stderr, "platewise-board: a verifier gave no answer in time; it is started again\n");
        stop(w);
        verdict = failed(503, "the replay could not be verified in time; try again later");
        try {
            w = start();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "platewise-board: %s\n", e.what());
        }
    }
    {
        const std::lock_guard lock(m_Mutex);
        m_Busy.erase(
            std::find_if(m_Busy.begin(), m_Busy.end(), [&](const Worker& b) { return b.pid == lent; }));
        if (w.pid > 0) m_Idle.push_back(w);
    }
    m_Freed.notify_all();
    return verdict;
}

int runVerifierWorker(const DayGames& games, const VerifierLimits& limits) {
    // A worker lives only as long as the server that started it.
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) return 0;
    std::ios::sync_with_stdio(false);
    std::string day;
    std::string kind;
    std::size_t length = 0;
    while (std::cin >> day >> kind >> length) {
        std::cin.get();
        if (length > (std::size_t{1} << 20)) return 2;
        std::string data(length, '\0');
        if (!std::cin.read(data.data(), static_cast<std::streamsize>(length))) return 2;
        const std::optional<DayKind> named = dayKindNamed(kind);
        const Verdict verdict =
            named ? verifyDayGame(day, *named, data, games, limits) : failed(400, "no such kind of game");
        if (!writeAll(1, answerText(verdict))) return 1;
    }
    return 0;
}

}  // namespace server
