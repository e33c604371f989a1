// platewise-board: the board of the day's games. See --help and the README.
#include <httplib.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/strings/shown_text.h"
#include "server/board_api.h"
#include "server/board_options.h"
#include "server/board_store.h"
#include "server/day_text.h"
#include "server/score_verifier.h"
#include "server/verifier_pool.h"

namespace {

/// Forgets the days past keeping, at the start and then every hour, until told to stop.
class Forgetting {
  public:
    Forgetting(server::BoardStore& store, const server::BoardOptions& options)
        : m_Store(store), m_Options(options) {
        forgetNow();
        m_Thread = std::thread([this] {
            std::unique_lock lock(m_Mutex);
            while (!m_Stop) {
                if (m_Wake.wait_for(lock, std::chrono::hours(1), [&] { return m_Stop; })) break;
                lock.unlock();
                forgetNow();
                lock.lock();
            }
        });
    }
    ~Forgetting() {
        {
            const std::lock_guard lock(m_Mutex);
            m_Stop = true;
        }
        m_Wake.notify_all();
        m_Thread.join();
    }

  private:
    void forgetNow() {
        const std::string before =
            server::Day::ofSerial(server::serverDay(m_Options).serial() - m_Options.daysKept).text();
        try {
            m_Store.forgetBefore(before);
        } catch (const server::StoreError& e) {
            std::fprintf(stderr, "platewise-board: %s\n", e.what());
        }
    }
    server::BoardStore& m_Store;
    const server::BoardOptions& m_Options;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_Stop = false;
    std::thread m_Thread;
};

}  // namespace

int main(int argc, char** argv) {
    const server::BoardOptionsRead read =
        server::parseBoardOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!read.ok()) {
        std::fprintf(stderr, "platewise-board: %s\n", platform::shownText(read.error).c_str());
        return 2;
    }
    const server::BoardOptions& options = read.options;
    if (options.help) {
        std::fputs(server::k_BoardUsage, stdout);
        return 0;
    }
    if (options.version) {
        std::printf("platewise-board %s\n", PLATEWISE_VERSION);
        return 0;
    }
    const std::unique_ptr<server::DayGames> games = server::gameDayGames();
    server::VerifierLimits limits;
    limits.maxFrames = options.maxFrames;
    if (options.verifyWorker) {
        // Each verified game's store is a temporary folder made there.
        if (!options.scratch.empty()) setenv("TMPDIR", options.scratch.c_str(), 1);
        return server::runVerifierWorker(*games, limits);
    }

    // SIGTERM and SIGINT end the server in order (the answers under way are finished first): every
    // thread started from here on leaves them to the one that waits for them.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGTERM);
    sigaddset(&stopping, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    // A client that goes away mid-answer is its own loss, not the server's end.
    signal(SIGPIPE, SIG_IGN);
    if (!options.dataDirectory.empty() && !std::filesystem::is_directory(options.dataDirectory)) {
        std::fprintf(stderr, "platewise-board: --data: '%s' is not a directory\n",
                     platform::shownText(options.dataDirectory).c_str());
        return 2;
    }
    std::unique_ptr<server::BoardStore> store;
    try {
        store = server::openBoardStore(options.database, options.dataDirectory);
    } catch (const server::StoreError& e) {
        std::fprintf(stderr, "platewise-board: %s\n", platform::shownText(e.what()).c_str());
        return 1;
    }

    server::VerifierPool::Settings pool;
    pool.program = std::filesystem::read_symlink("/proc/self/exe").string();
    pool.arguments = {"--verify-worker", "--max-frames", std::to_string(options.maxFrames)};
    if (!options.scratch.empty()) pool.arguments.insert(pool.arguments.end(), {"--scratch", options.scratch});
    pool.workers = options.workers;
    pool.queueLimit = options.queueLimit;
    pool.timeLimit = std::chrono::seconds(options.verifySeconds);
    std::unique_ptr<server::VerifierPool> verifiers;
    try {
        verifiers = std::make_unique<server::VerifierPool>(pool);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "platewise-board: %s\n", e.what());
        return 1;
    }
    Forgetting forgetting(*store, options);

    httplib::Server http;
    // Room for every submission a verifier plays or that waits in the queue, and for readers beside them.
    const int threads = options.workers + options.queueLimit + 32;
    http.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    server::BoardApi api(options, *store, *verifiers);
    api.install(http);

    int port = options.port;
    if (port == 0) {
        port = http.bind_to_any_port(options.host);
    } else if (!http.bind_to_port(options.host, port)) {
        port = -1;
    }
    if (port < 0) {
        std::fprintf(stderr, "platewise-board: cannot listen on %s:%d\n",
                     platform::shownText(options.host).c_str(), options.port);
        return 1;
    }
    std::printf("platewise-board: listening on %s:%d\n", options.host.c_str(), port);
    std::fflush(stdout);

    std::atomic<bool> signalled{false};
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopping, &signal);
        signalled = true;
        http.stop();
    });
    const bool served = http.listen_after_bind();
    // Served to its end some other way: the waiting thread is woken as a signal would wake it.
    if (!signalled) kill(getpid(), SIGTERM);
    stopper.join();
    return served ? 0 : 1;
}
