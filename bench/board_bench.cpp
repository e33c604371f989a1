// Load on a running board server: N clients send verified Endless games (one replay, its clock
// moved a second for every submission so that each is a game of its own) for a while, then read
// the day's board for a while. Prints what it measured; asserts nothing.
//   board_bench PORT REPLAY_FILE [CLIENTS] [SECONDS]
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/replay/replay_link.h"

namespace {

using Clock = std::chrono::steady_clock;

// The current UTC date, such as 2024-05-17: ten characters and a terminator, which fit the buffer.
std::string today() {
    const std::time_t t = std::time(nullptr);
    std::tm fields{};
    gmtime_r(&t, &fields);
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &fields);
    return buffer;
}

/// The replay on `day`, its clock at second `n` of the day.
std::string gameNumber(const std::string& text, const std::string& day, int n) {
    // The leading newline ties the match to the start of a line. The search for the end begins one
    // past it, or it would find that same newline again.
    const std::size_t clock = text.find("\nclock ");
    const std::size_t end = text.find('\n', clock + 1);
    char line[48];
    // For n = 3725 this gives 01:02:05. The hours wrap, so n = 86400 gives 00:00:00 again, the
    // same text as n = 0.
    std::snprintf(line, sizeof line, "\nclock %sT%02d:%02d:%02d", day.c_str(), n / 3600 % 24, n / 60 % 60,
                  n % 60);
    return text.substr(0, clock) + line + text.substr(end);
}

// What the client threads of one phase share: the counters are atomic because they change during
// the run, while the latencies are appended under the mutex.
struct Phase {
    std::mutex mutex;
    std::vector<double> latencies;
    std::atomic<int> ok{0};
    std::atomic<int> busy{0};
    std::atomic<int> failed{0};
};

// Takes a copy, so sorting leaves the caller's order alone. With 10 values, p = 0.5 picks index 5
// and p = 0.99 picks index 9; the clamp keeps p = 1 inside the vector.
double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1,
                           static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

// Runs the clients side by side until the time is up, a client sending its next request once the
// last was answered. All threads call the same request object, so whatever it changes must be safe
// to share. It returns an HTTP status, or 0 when no answer came, which counts as failed.
template <typename Request>
void runPhase(int port, int clients, double seconds, Phase& phase, Request request) {
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<std::thread> threads;
    for (int k = 0; k < clients; ++k) {
        // k is copied because the loop goes on changing it; the rest may be captured by reference
        // because the threads are joined before this function returns.
        threads.emplace_back([&, k] {
            httplib::Client c("127.0.0.1", port);
            // The connection is reused between requests, so the latencies are not dominated by
            // connecting anew.
            c.set_keep_alive(true);
            c.set_tcp_nodelay(true);
            c.set_read_timeout(30, 0);
            // Kept per thread and merged once at the end, so that no client waits for the lock
            // between requests.
            std::vector<double> mine;
            // Bounded in count as well as in time.
            for (int i = 0; i < 1'000'000 && Clock::now() < end; ++i) {
                const Clock::time_point start = Clock::now();
                const int status = request(c, k, i);
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                // Latency is kept for successes alone: a quick refusal would otherwise pull the
                // percentiles down.
                if (status == 200) {
                    ++phase.ok;
                    mine.push_back(ms);
                } else if (status == 503) {
                    ++phase.busy;
                } else {
                    ++phase.failed;
                }
            }
            const std::lock_guard lock(phase.mutex);
            phase.latencies.insert(phase.latencies.end(), mine.begin(), mine.end());
        });
    }
    for (std::thread& t : threads)
        t.join();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: board_bench PORT REPLAY_FILE [CLIENTS] [SECONDS]\n");
        return 2;
    }
    const int port = std::atoi(argv[1]);
    std::ifstream in(argv[2]);
    std::stringstream text;
    text << in.rdbuf();
    const int clients = argc > 3 ? std::atoi(argv[3]) : 16;
    const double seconds = argc > 4 ? std::atof(argv[4]) : 10;
    // The day of the replay's clock: the server is started to take it as its own.
    const std::size_t clock = text.str().find("\nclock ");
    // The 7 skips the newline, the word clock and the space; the ten characters after it are the
    // date.
    const std::string day = clock == std::string::npos ? today() : text.str().substr(clock + 7, 10);
    // One counter for all clients, so two submissions never draw the same number.
    std::atomic<int> next{0};
    std::atomic<int> frames{0};

    Phase submits;
    runPhase(port, clients, seconds, submits, [&](httplib::Client& c, int, int) {
        const nlohmann::json body = {{"day", day},
                                     {"kind", "endless"},
                                     {"name", "Bench"},
                                     {"replay", app::replayLinkData(gameNumber(text.str(), day, next++))}};
        const auto res = c.Post("/v1/scores", body.dump(), "application/json");
        if (!res) return 0;
        // Overwritten by whichever success comes last; the replay is the same each time, so one
        // value is enough for the report.
        if (res->status == 200) frames = nlohmann::json::parse(res->body).value("frames", 0);
        return res->status;
    });
    // 3600 frames make a minute at 60 a second, so 10800 frames print as 3.0 minutes.
    std::printf("submissions: %d clients, %.0f s, games of %d frames (%.1f minutes of play)\n", clients,
                seconds, frames.load(), frames.load() / 3600.0);
    std::printf(
        "  verified %.1f a second (aim: 200 three-minute games), p50 %.1f ms, p99 %.1f ms; %d busy (503), %d "
        "failed\n",
        submits.ok / seconds, percentile(submits.latencies, 0.5), percentile(submits.latencies, 0.99),
        submits.busy.load(), submits.failed.load());

    // Starts after the submitting clients have been joined, so reads are not measured against
    // writes from this program.
    Phase reads;
    const std::string board = "/v1/boards/" + day + "/endless?limit=20";
    runPhase(port, clients, seconds, reads, [&](httplib::Client& c, int, int) {
        const auto res = c.Get(board);
        return res ? res->status : 0;
    });
    std::printf(
        "reads of the day's best 20: %.0f a second (aim: 5000), p50 %.2f ms, p99 %.2f ms (aim: 20 ms); %d "
        "failed\n",
        reads.ok / seconds, percentile(reads.latencies, 0.5), percentile(reads.latencies, 0.99),
        reads.failed.load());
    return 0;
}
