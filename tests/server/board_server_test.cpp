// The board server against a real process on the loopback, on SQLite and on a throwaway
// PostgreSQL cluster: the API, what it refuses (one table of forgeries), its limits, and that an
// answered entry survives the server being killed.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "app/replay/replay_link.h"
#include "tests/server/board_process.h"
#include "tests/server/day_replays.h"

namespace {

using board_test::BoardProcess;
using board_test::ScratchFolder;
using nlohmann::json;

using board_test::cutAfter;
using board_test::dayEndless;
using board_test::k_Day;
using board_test::k_DayEndlessScore;
using board_test::withClock;
using board_test::withHeaderLine;

/// The day's Endless paused at once: it never ends.
std::string paused() {
    // Two forgeries below cut this text at "lang" and at "20 down", so both must stay in it, and
    // the clock line must stay ahead of "lang".
    return std::string("screen 1080 1920\nclock ") + k_Day +
           "T12:00:00\nlang en\nstore first 1\nstore showDemo 2\n"
           "20 down 950 1140\n22 up 950 1140\n100 down 290 450\n102 up 290 450\n";
}

json submission(const std::string& name, const std::string& text, const std::string& kind = "endless") {
    // The replay travels as the compact data of its link; a test that wants another form or a
    // wrong field overwrites it in the returned object.
    return {{"day", k_Day}, {"kind", kind}, {"name", name}, {"replay", app::replayLinkData(text)}};
}

struct Reply {
    // Stays 0 when no answer came at all, for instance because the server was killed, and so
    // matches no status the tests expect.
    int status = 0;
    json body;
    std::string retryAfter;
    std::string allowOrigin;
};

Reply post(httplib::Client& c, const std::string& body, const std::string& type = "application/json") {
    Reply r;
    const auto res = c.Post("/v1/scores", body, type);
    if (!res) return r;
    r.status = res->status;
    // With exceptions off, a body that is not JSON gives a discarded value instead of throwing,
    // and the test goes on to report the status.
    r.body = json::parse(res->body, nullptr, false);
    r.retryAfter = res->get_header_value("Retry-After");
    return r;
}

Reply get(httplib::Client& c, const std::string& path, const httplib::Headers& headers = {}) {
    Reply r;
    const auto res = c.Get(path, headers);
    if (!res) return r;
    r.status = res->status;
    r.body = json::parse(res->body, nullptr, false);
    r.allowOrigin = res->get_header_value("Access-Control-Allow-Origin");
    return r;
}

enum class Backend { Sqlite, Postgres };

/// A server on either store; `restart` starts it again on the same store.
class BoardTest : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        if (GetParam() == Backend::Postgres) {
            board_test::PostgresCluster& cluster = board_test::sharedPostgres();
            if (!cluster.unavailable().empty()) {
                // Skipping in SetUp also keeps the test's body from running, so a machine without
                // PostgreSQL still runs the SQLite half.
                GTEST_SKIP() << "no PostgreSQL cluster: " << cluster.unavailable();
            }
            // Chosen once for each test, so every start() in it opens the same store and finds
            // what an earlier server kept.
            m_Store = {"--db", cluster.freshDatabase()};
        } else {
            m_Store = {"--data", m_Data.path().string()};
        }
    }

    std::unique_ptr<BoardProcess> start(std::vector<std::string> extra = {}) {
        std::vector<std::string> arguments = m_Store;
        arguments.insert(arguments.end(),
                         {"--date", k_Day, "--max-frames", "8000", "--rate", "0", "--read-rate", "0"});
        // The extras come last and may repeat a flag from above: "--rate 0.5" follows "--rate 0",
        // and a later "--date" follows the day's. The tests rely on the last one counting.
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        auto process = std::make_unique<BoardProcess>(arguments);
        // An expectation, because gtest's assertions return without a value and so cannot stand in
        // a function that returns one.
        EXPECT_EQ(process->error(), "");
        return process;
    }

    // As a member it outlives the servers, which are locals of the test's body, so the folder is
    // removed only after they have stopped.
    ScratchFolder m_Data;
    std::vector<std::string> m_Store;
};

TEST_P(BoardTest, KeepsTheScoreItsOwnPlayReachesRanksItAndServesItAfterARestart) {
    std::string firstId;
    std::string stageId;
    {
        // The client is declared after the server and goes before it. The end of this block stops
        // the server, and what follows sees only what reached the store.
        auto board = start();
        auto c = board->client();
        Reply health = get(*c, "/v1/health");
        EXPECT_EQ(health.status, 200);

        Reply sent = post(*c, submission("すし職人", dayEndless()).dump());
        ASSERT_EQ(sent.status, 200) << sent.body;
        EXPECT_EQ(sent.body["score"], k_DayEndlessScore);
        EXPECT_EQ(sent.body["rank"], 1);
        // The playing screen opens on frame 23, after the release at 22; the game is over at 5734.
        EXPECT_EQ(sent.body["frames"], 5734 - 23);
        firstId = sent.body["id"];

        // The same game again, in the plain text form of its link rather than the compact one,
        // with a comment more, under another name: the same entry, as it was first kept.
        json again = submission("Other", dayEndless());
        again["replay"] =
            std::string(app::k_ReplayLinkMarker) + app::replayLinkData("# again\n" + dayEndless());
        Reply resent = post(*c, again.dump());
        ASSERT_EQ(resent.status, 200) << resent.body;
        // The id follows the game and not the text of the replay or the name sent with it, and the
        // first name stays.
        EXPECT_EQ(resent.body["id"], firstId);
        EXPECT_EQ(resent.body["name"], "すし職人");

        // A game whose touches stop early plays on untouched to the game over it reaches
        // itself: a lower score, ranked below.
        Reply shorter = post(*c, submission("Short", cutAfter(dayEndless(), 1500)).dump());
        ASSERT_EQ(shorter.status, 200) << shorter.body;
        EXPECT_LT(shorter.body["score"].get<long long>(), k_DayEndlessScore);
        EXPECT_EQ(shorter.body["rank"], 2);

        Reply stage = post(*c, submission("Solver", board_test::dayStageReplay(k_Day), "stage").dump());
        ASSERT_EQ(stage.status, 200) << stage.body;
        EXPECT_EQ(stage.body["moves"], 1);
        EXPECT_EQ(stage.body["rank"], 1);
        stageId = stage.body["id"];
    }
    auto board = start();
    auto c = board->client();
    const std::string endless = std::string("/v1/boards/") + k_Day + "/endless";
    Reply list = get(*c, endless);
    ASSERT_EQ(list.status, 200) << list.body;
    // Three Endless submissions were answered with 200, yet there are two entries, because the
    // game sent again added none.
    ASSERT_EQ(list.body["entries"].size(), 2u);
    EXPECT_EQ(list.body["entries"][0]["id"], firstId);
    EXPECT_EQ(list.body["entries"][0]["name"], "すし職人");
    EXPECT_EQ(list.body["entries"][0]["rank"], 1);
    EXPECT_EQ(list.body["entries"][1]["name"], "Short");
    EXPECT_EQ(get(*c, endless + "?limit=1").body["entries"].size(), 1u);
    const Reply stages = get(*c, std::string("/v1/boards/") + k_Day + "/stage");
    ASSERT_EQ(stages.body["entries"].size(), 1u);
    EXPECT_EQ(stages.body["entries"][0]["id"], stageId);

    Reply entry = get(*c, "/v1/entries/" + firstId);
    ASSERT_EQ(entry.status, 200);
    // The replay comes back in the compact form it was first sent in, not in the plain one of the
    // second sending.
    EXPECT_EQ(entry.body["replay"], app::replayLinkData(dayEndless()));
    EXPECT_EQ(entry.body["score"], k_DayEndlessScore);

    // Each path has one thing wrong: a limit just outside 1 to 100, a date that is not in the
    // calendar, or a kind with no board.
    for (const std::string& path : std::vector<std::string>{endless + "?limit=0", endless + "?limit=101",
                                                            "/v1/boards/2027-02-30/endless",
                                                            std::string("/v1/boards/") + k_Day + "/puzzle"})
        EXPECT_EQ(get(*c, path).status, 400) << path;
    // The id has the form of a real one but belongs to no entry, so the answer is 404 and not 400.
    EXPECT_EQ(get(*c, "/v1/entries/0123456789abcdef0123456789abcdef").status, 404);
    EXPECT_EQ(get(*c, "/v2/nothing").status, 404);
}

/// What is sent in place of a day's game, and what the board must answer: nothing of it is kept.
struct Forgery {
    const char* what;
    // A function, so that the body is built only when its row is sent.
    std::function<std::string()> body;
    int status;
    // Only a part of the error's text, which the answer has to contain; its other wording may
    // change.
    const char* reason;
    // Last and with a default, so that only the row about the content type has to name it.
    std::string type = "application/json";
};

TEST_P(BoardTest, RefusesEveryForgeryAndKeepsNothingOfIt) {
    const auto game = [](const std::string& text, const std::string& name = "Forger") {
        // Captured by value: the text may be a temporary such as that of paused(), long gone when
        // the body is built.
        return [=] { return submission(name, text).dump(); };
    };
    const auto withField = [](const std::string& field, const json& value) {
        return [=] {
            json j = submission("Forger", dayEndless());
            // Overwrites a field of a good submission or adds one it lacks, so the row differs
            // from an accepted one in that field alone.
            j[field] = value;
            return j.dump();
        };
    };
    // Given the board's own day, so that it is refused for being an ordinary game and not for its
    // date.
    const std::string ordinary =
        withClock(board_test::testFile("replays/endless_autoplay.txt"), std::string(k_Day) + "T12:00:00");
    const std::vector<Forgery> forgeries = {
        {"a replay of another day", game(withClock(dayEndless(), "2027-01-01T12:00:00")), 422,
         "was played on"},
        {"a day far from the board's", withField("day", "2027-01-06"), 422, "within one day"},
        {"an ordinary Endless game", game(ordinary), 422, "ordinary Endless game"},
        {"a link cut short",
         [] {
             json j = submission("Forger", dayEndless());
             const std::string data = j["replay"];
             j["replay"] = data.substr(0, data.size() / 2);
             return j.dump();
         },
         400, "the replay"},
        {"a game that never ends", game(paused()), 422, "does not end within"},
        {"no clock line", game(paused().substr(paused().find("lang"))), 422, "no clock line"},
        {"a replay that stays on the title", game(paused().substr(0, paused().find("20 down"))), 422,
         "does not end within"},
        {"the day's Endless sent as its stage", withField("kind", "stage"), 422, "not a stage"},
        {"a name with markup", game(dayEndless(), "<b>me</b>"), 422, "letters, digits"},
        {"a name with a control", game(dayEndless(), "me\x07"), 422, "letters, digits"},
        {"a name of 17 characters", game(dayEndless(), "abcdefghijklmnopq"), 422, "longer than 16"},
        {"an empty name", game(dayEndless(), ""), 422, "empty"},
        {"a name of spaces", game(dayEndless(), "   "), 422, "only spaces"},
        {"a name not UTF-8",
         [] {
             std::string body = submission("NAME", dayEndless()).dump();
             // Put in after dump(), which throws on text that is not UTF-8. Keys are written in
             // sorted order, so the name comes before the replay and the first "NAME" is the right
             // one.
             body.replace(body.find("NAME"), 4, "\xff\xfe");
             return body;
         },
         400, "JSON"},
        {"a body of 64 KB + 1",
         [] {
             std::string body = submission("Forger", dayEndless()).dump();
             // The added field goes in before the closing brace and takes 9 characters besides its
             // x's: 8 for the comma, the key, the colon and the opening quote, 1 for the closing
             // quote. With 65537 - size - 9 x's the body is exactly 65537 bytes, one over 64 KB.
             body.insert(body.size() - 1, ",\"pad\":\"" + std::string(65537 - body.size() - 9, 'x') + "\"");
             return body;
         },
         400, "64 KB"},
        {"malformed JSON", [] { return std::string("{\"day\": "); }, 400, "JSON object"},
        {"a field missing",
         [] {
             return json{{"day", k_Day}, {"kind", "endless"}}.dump();
         },
         400, "needs"},
        {"a kind of no game", withField("kind", "puzzle"), 400, "kind"},
        {"a wrong content type", game(dayEndless()), 400, "application/json", "text/plain"},
    };
    auto board = start();
    auto c = board->client();
    for (const Forgery& f : forgeries) {
        const std::string body = f.body();
        // Checks the padding sum itself; a body a few bytes short would be refused for some other
        // reason or not at all.
        if (std::string(f.what) == "a body of 64 KB + 1") {
            EXPECT_EQ(body.size(), 65537u);
        }
        const Reply r = post(*c, body, f.type);
        EXPECT_EQ(r.status, f.status) << f.what << ": " << r.body;
        EXPECT_NE(r.body.value("error", std::string()).find(f.reason), std::string::npos)
            << f.what << ": " << r.body;
    }
    // Has to come before the harmless submissions below, which are accepted and kept.
    for (const char* kind : {"endless", "stage"}) {
        EXPECT_EQ(get(*c, std::string("/v1/boards/") + k_Day + "/" + kind).body["entries"].size(), 0u)
            << kind;
    }

    // What is sent beside the game changes nothing: a score claimed in the body is not read, and
    // the carried lines are overwritten by the day's press, which sets the generator from the date
    // and starts the sparkle's cycle (which draws from it) with the game.
    const std::vector<std::pair<const char*, std::function<std::string()>>> harmless = {
        {"a claimed score", withField("score", 999999)},
        {"a changed rng line", game(withHeaderLine(dayEndless("12:00:01"), "rng 12345"))},
        {"a changed game line", game(withHeaderLine(dayEndless("12:00:03"), "game flashCount 3"))},
        // What the game's session recorder writes for the first game of a session.
        {"a session's start lines",
         game(withHeaderLine(dayEndless("12:00:02"),
                             "rng 987654\ngame flashCount 0\ngame flashX 40\ngame flashY 12\ngame select 17\n"
                             "game selectCount 3"))},
    };
    for (const auto& [what, body] : harmless) {
        const Reply r = post(*c, body());
        EXPECT_EQ(r.status, 200) << what << ": " << r.body;
        EXPECT_EQ(r.body["score"], k_DayEndlessScore) << what;
    }
}

TEST_P(BoardTest, BusyVerifiersAnswer503WithRetryAfterAndFastClientsAreLimited) {
    {
        // One verifier and no queue: while it plays a game that never ends (to the frame bound), the
        // others sent at the same moment are refused. Sent together, so that however fast the
        // machine plays the game out, they meet it busy.
        auto board = start({"--workers", "1", "--queue", "0"});
        constexpr int k_Senders = 6;
        // Sized beforehand, and each thread writes only its own element, so no lock is needed; the
        // replies are read after the joins.
        std::vector<Reply> replies(k_Senders);
        std::vector<std::thread> senders;
        for (int i = 0; i < k_Senders; ++i) {
            senders.emplace_back([&, i] {
                auto c = board->client();
                replies[i] = post(*c, submission("Sender" + std::to_string(i), paused()).dump());
            });
        }
        for (std::thread& sender : senders)
            sender.join();
        int busy = 0;
        for (const Reply& r : replies) {
            // A sender that did get the verifier had its game played to the frame bound and
            // refused with 422. Any other status fails the test.
            if (r.status != 503) {
                EXPECT_EQ(r.status, 422) << r.body;
                continue;
            }
            ++busy;
            EXPECT_FALSE(r.retryAfter.empty()) << r.body;
        }
        // Not five: a sender that arrives after the verifier has come free is played as well, so
        // how many are turned away depends on the timing.
        EXPECT_GE(busy, 1) << "no sender met the verifier busy";
    }
    {
        // A burst of two submissions from one address, then 429 until a token comes back.
        auto board = start({"--rate", "0.5", "--burst", "2"});
        auto c = board->client();
        // A submission refused with 400 costs a token like any other, so two of them use up the
        // burst.
        EXPECT_EQ(post(*c, "{}").status, 400);
        EXPECT_EQ(post(*c, "{}").status, 400);
        const Reply refused = post(*c, "{}");
        EXPECT_EQ(refused.status, 429);
        // At half a token a second the next one is 2 seconds away, which is what Retry-After says.
        EXPECT_EQ(refused.retryAfter, "2");
        EXPECT_EQ(get(*c, "/v1/health").status, 200) << "reads have a bucket of their own";
    }
}

TEST_P(BoardTest, LetsInOnlyTheOriginsItIsGiven) {
    auto board = start({"--origin", "https://play.example.org"});
    auto c = board->client();
    EXPECT_EQ(get(*c, "/v1/health", {{"Origin", "https://play.example.org"}}).allowOrigin,
              "https://play.example.org");
    // A header that is missing reads as an empty string, so this means the origin was not let in.
    // The request itself may still be answered.
    EXPECT_EQ(get(*c, "/v1/health", {{"Origin", "https://evil.example.com"}}).allowOrigin, "");
    const auto preflight = c->Options(
        "/v1/scores", {{"Origin", "https://play.example.org"}, {"Access-Control-Request-Method", "POST"}});
    // Asserted because the result is dereferenced next, and it is null when no answer came.
    ASSERT_TRUE(preflight);
    EXPECT_EQ(preflight->status, 204);
    EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Methods"), "GET, POST");
    const auto stranger = c->Options("/v1/scores", {{"Origin", "https://evil.example.com"}});
    ASSERT_TRUE(stranger);
    EXPECT_EQ(stranger->get_header_value("Access-Control-Allow-Origin"), "");
}

TEST_P(BoardTest, ForgetsDaysPastKeepingAndDropsClientsThatStall) {
    {
        auto board = start();
        auto c = board->client();
        ASSERT_EQ(post(*c, submission("Early", dayEndless()).dump()).status, 200);
    }
    const std::string board = std::string("/v1/boards/") + k_Day + "/endless";
    {
        // 30 days on, the day is still kept; 31 days on, it is gone.
        auto later = start({"--date", "2027-02-03"});
        auto c = later->client();
        EXPECT_EQ(get(*c, board).body["entries"].size(), 1u);
    }
    // The limit of one second applies to the stalled connection below; the ordinary requests
    // before it finish well within it.
    auto later = start({"--date", "2027-02-04", "--client-seconds", "1"});
    auto c = later->client();
    EXPECT_EQ(get(*c, board).body["entries"].size(), 0u);

    // A client that starts a request and then sends nothing more loses its connection.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(later->port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // It promises 100 bytes of body and sends one, so the server is left waiting for 99 more. This
    // takes a raw socket, as an HTTP client would send its request whole.
    const std::string start = "POST /v1/scores HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{";
    ASSERT_EQ(::write(fd, start.data(), start.size()), static_cast<ssize_t>(start.size()));
    const auto began = std::chrono::steady_clock::now();
    pollfd p{fd, POLLIN, 0};
    // Poll also reports a closed connection as readable, so this passes whether the server answers
    // first or just hangs up.
    ASSERT_EQ(::poll(&p, 1, 10000), 1) << "the server held the stalled connection for 10 s";
    char buffer[512];
    // Reads past an answer, if there is one, until the connection is closed or reset. An answer
    // alone does not count as letting the client go.
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
    // Well above the limit of one second, to leave room for a slow machine, and below the 10
    // seconds that poll would wait.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
    ::close(fd);
}

/// Rounds of the kill campaign: PLATEWISE_KILL_ROUNDS, 3 unless set.
int killRounds() {
    const char* given = std::getenv("PLATEWISE_KILL_ROUNDS");
    // A setting of 0, or one that is not a number, still gives one round, as the campaign would
    // check nothing without any.
    return given ? std::max(1, std::atoi(given)) : 3;
}

TEST_P(BoardTest, EveryAnsweredEntrySurvivesASigkillAtAnyMoment) {
    // A fixed seed gives the same row of delays on every run, though where the server is when the
    // kill comes still varies.
    std::mt19937 random(20270104);
    // Gathered over all rounds and checked once at the end, so an entry of the first round has to
    // survive every later kill too.
    std::set<std::string> answered;
    // Goes on counting from round to round, so that a later round does not send an earlier one's
    // games again.
    int sent = 0;
    for (int round = 0; round < killRounds(); ++round) {
        auto board = start({"--workers", "4"});
        std::atomic<bool> stop{false};
        std::mutex mutex;
        std::vector<std::thread> clients;
        for (int k = 0; k < 4; ++k) {
            clients.emplace_back([&, k] {
                auto c = board->client();
                // Shorter than the client's usual 60 seconds, so that a request left hanging by
                // the kill does not hold up the join for long.
                c->set_read_timeout(20, 0);
                // Bounded: a few dozen games each, and the kill ends them sooner.
                for (int i = 0; i < 40 && !stop; ++i) {
                    int second;
                    {
                        const std::lock_guard lock(mutex);
                        // Taken under the lock, so no two threads get the same number and with it
                        // the same game.
                        second = sent++;
                    }
                    char time[16];
                    // The number becomes a clock time from 10:00:00 on: 3725 gives 11:02:05. Times
                    // repeat after 36000 games; a round sends at most 160, so they stay distinct
                    // for 225 rounds.
                    std::snprintf(time, sizeof time, "%02d:%02d:%02d", 10 + second / 3600 % 10,
                                  second / 60 % 60, second % 60);
                    const Reply r =
                        post(*c, submission("Kill " + std::to_string(k), dayEndless(time)).dump());
                    // Only an entry answered with 200 is owed. One that was stored but whose
                    // answer the kill cut off may be there or not, and is not checked.
                    if (r.status == 200) {
                        const std::lock_guard lock(mutex);
                        answered.insert(r.body["id"].get<std::string>());
                    }
                }
            });
        }
        // Between 300 and 1799 ms, so the kill can fall at quite different points of the clients'
        // work.
        std::this_thread::sleep_for(std::chrono::milliseconds(300 + random() % 1500));
        // The kill comes before `stop` is set, so it meets clients that are still sending. Set
        // first, `stop` would let the requests run out and the server die idle.
        board->kill();
        stop = true;
        for (std::thread& t : clients)
            t.join();
    }
    // The last server opens the store as the final kill left it, and has to find every answered
    // entry there.
    auto board = start();
    auto c = board->client();
    for (const std::string& id : answered)
        EXPECT_EQ(get(*c, "/v1/entries/" + id).status, 200) << id;
    std::printf("kill campaign: %zu entries answered over %d rounds, every one kept\n", answered.size(),
                killRounds());
}

INSTANTIATE_TEST_SUITE_P(Stores, BoardTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const ::testing::TestParamInfo<Backend>& store) {
                             // The name ends up in the test's own, as in "/Sqlite", so the runs on
                             // one store can be picked with a filter. Gtest allows only letters,
                             // digits and underscores in it.
                             return store.param == Backend::Sqlite ? "Sqlite" : "Postgres";
                         });

}  // namespace
