// The board server against a real process on the loopback, on SQLite and on a throwaway
// PostgreSQL cluster: the API, what it refuses (one table of forgeries), its limits, and that an
// answered entry survives the server being killed.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "app/replay_link.h"
#include "tests/server/board_process.h"

namespace {

using board_test::BoardProcess;
using board_test::ScratchFolder;
using nlohmann::json;

/// The regression case endless_to_game_over: a greedy Endless game that ends at frame 5471 with
/// this score.
constexpr long long k_AutoplayScore = 1790;

std::string dayText(int offset) {
    const std::time_t t = std::time(nullptr) + offset * 86400;
    std::tm fields{};
    gmtime_r(&t, &fields);
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &fields);
    return buffer;
}

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// The autoplayed game as played on `day` at `time`, with `change` applied to its text.
std::string autoplayOn(const std::string& day, const std::string& time = "12:00:00") {
    std::string text = readText(PLATEWISE_SOURCE_DIR "/tests/replays/endless_autoplay.txt");
    const std::string clock = "clock 2026-12-22T12:00:00";
    text.replace(text.find(clock), clock.size(), "clock " + day + "T" + time);
    return text;
}

/// The text with its pointer lines after `frame` left out.
std::string cutAfter(const std::string& text, int frame) {
    std::istringstream in(text);
    std::string out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])) && std::stoi(line) > frame)
            break;
        out += line + '\n';
    }
    return out;
}

std::string withLine(std::string text, const std::string& line) {
    const std::size_t firstPointer = text.find("\n20 down");
    text.insert(firstPointer + 1, line + '\n');
    return text;
}

/// An Endless game paused at once: it never ends.
std::string pausedOn(const std::string& day) {
    return "screen 1080 1920\nclock " + day +
           "T12:00:00\nlang en\nstore first 1\nstore showDemo 2\n"
           "20 down 300 1030\n22 up 300 1030\n100 down 290 450\n102 up 290 450\n";
}

json submission(const std::string& day, const std::string& name, const std::string& text) {
    return {{"day", day}, {"kind", "endless"}, {"name", name}, {"replay", app::replayLinkData(text)}};
}

struct Reply {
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
                GTEST_SKIP() << "no PostgreSQL cluster: " << cluster.unavailable();
            }
            m_Store = {"--db", cluster.freshDatabase()};
        } else {
            m_Store = {"--data", m_Data.path().string()};
        }
    }

    std::unique_ptr<BoardProcess> start(std::vector<std::string> extra = {}) {
        std::vector<std::string> arguments = m_Store;
        arguments.insert(arguments.end(), {"--max-frames", "8000", "--rate", "0", "--read-rate", "0"});
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        auto process = std::make_unique<BoardProcess>(arguments);
        EXPECT_EQ(process->error(), "");
        return process;
    }

    ScratchFolder m_Data;
    std::vector<std::string> m_Store;
};

TEST_P(BoardTest, KeepsTheScoreItsOwnPlayReachesRanksItAndServesItAfterARestart) {
    const std::string today = dayText(0);
    std::string firstId;
    {
        auto board = start();
        auto c = board->client();
        Reply health = get(*c, "/v1/health");
        EXPECT_EQ(health.status, 200);

        Reply sent = post(*c, submission(today, "すし職人", autoplayOn(today)).dump());
        ASSERT_EQ(sent.status, 200) << sent.body;
        EXPECT_EQ(sent.body["score"], k_AutoplayScore);
        EXPECT_EQ(sent.body["rank"], 1);
        firstId = sent.body["id"];

        // The same game again, in the plain text form of its link and under another name: the
        // same entry, as it was first kept.
        json again = submission(today, "Other", autoplayOn(today));
        std::string plain = autoplayOn(today);
        again["replay"] = app::replayLinkData(plain);
        Reply resent = post(*c, again.dump());
        ASSERT_EQ(resent.status, 200) << resent.body;
        EXPECT_EQ(resent.body["id"], firstId);
        EXPECT_EQ(resent.body["name"], "すし職人");

        // A game cut short plays on, without touches, to the game over it reaches itself: a
        // lower score, ranked below.
        Reply shorter = post(*c, submission(today, "Short", cutAfter(autoplayOn(today), 1500)).dump());
        ASSERT_EQ(shorter.status, 200) << shorter.body;
        EXPECT_LT(shorter.body["score"].get<long long>(), k_AutoplayScore);
        EXPECT_EQ(shorter.body["rank"], 2);
    }
    auto board = start();
    auto c = board->client();
    Reply list = get(*c, "/v1/boards/" + today + "/endless");
    ASSERT_EQ(list.status, 200) << list.body;
    ASSERT_EQ(list.body["entries"].size(), 2u);
    EXPECT_EQ(list.body["entries"][0]["id"], firstId);
    EXPECT_EQ(list.body["entries"][0]["name"], "すし職人");
    EXPECT_EQ(list.body["entries"][0]["rank"], 1);
    EXPECT_EQ(list.body["entries"][1]["name"], "Short");
    EXPECT_EQ(get(*c, "/v1/boards/" + today + "/endless?limit=1").body["entries"].size(), 1u);
    EXPECT_EQ(get(*c, "/v1/boards/" + today + "/stage").body["entries"].size(), 0u);

    Reply entry = get(*c, "/v1/entries/" + firstId);
    ASSERT_EQ(entry.status, 200);
    EXPECT_EQ(entry.body["replay"], app::replayLinkData(autoplayOn(today)));
    EXPECT_EQ(entry.body["score"], k_AutoplayScore);

    for (const std::string& path : std::vector<std::string>{
             "/v1/boards/" + today + "/endless?limit=0", "/v1/boards/" + today + "/endless?limit=101",
             "/v1/boards/2027-02-30/endless", "/v1/boards/" + today + "/puzzle"})
        EXPECT_EQ(get(*c, path).status, 400) << path;
    EXPECT_EQ(get(*c, "/v1/entries/0123456789abcdef0123456789abcdef").status, 404);
    EXPECT_EQ(get(*c, "/v2/nothing").status, 404);
}

/// What is sent in place of a day's game, and what the board must answer: nothing of it is kept.
struct Forgery {
    const char* what;
    std::function<std::string(const std::string& today)> body;
    int status;
    const char* reason;
    std::string type = "application/json";
};

TEST_P(BoardTest, RefusesEveryForgeryAndKeepsNothingOfIt) {
    const auto game = [](const std::string& text, const std::string& name = "Forger") {
        return [=](const std::string& today) { return submission(today, name, text).dump(); };
    };
    const std::string today = dayText(0);
    const std::string yesterday3 = dayText(-3);
    const std::vector<Forgery> forgeries = {
        {"a replay of another day", game(autoplayOn(yesterday3)), 422, "was played on"},
        {"a day far from the board's",
         [&](const std::string&) { return submission(dayText(2), "Forger", autoplayOn(dayText(2))).dump(); },
         422, "within one day"},
        {"a changed rng line", game(withLine(autoplayOn(today), "rng 12345")), 422, "rng line"},
        {"a changed game line", game(withLine(autoplayOn(today), "game flashCount 7")), 422, "game line"},
        {"a link cut short",
         [&](const std::string&) {
             json j = submission(today, "Forger", autoplayOn(today));
             std::string data = j["replay"];
             j["replay"] = data.substr(0, data.size() / 2);
             return j.dump();
         },
         400, "the replay"},
        {"a game that never ends", game(pausedOn(today)), 422, "does not end within"},
        {"no clock line", game(pausedOn(today).substr(pausedOn(today).find("lang"))), 422, "no clock line"},
        {"a replay that stays on the title", game(pausedOn(today).substr(0, pausedOn(today).find("20 down"))),
         422, "does not end within"},
        {"the stage, which this board cannot make yet",
         [&](const std::string&) {
             json j = submission(today, "Forger", autoplayOn(today));
             j["kind"] = "stage";
             return j.dump();
         },
         422, "stage"},
        {"a name with markup", game(autoplayOn(today), "<b>me</b>"), 422, "letters, digits"},
        {"a name with a control", game(autoplayOn(today), "me\x07"), 422, "letters, digits"},
        {"a name of 17 characters", game(autoplayOn(today), "abcdefghijklmnopq"), 422, "longer than 16"},
        {"an empty name", game(autoplayOn(today), ""), 422, "empty"},
        {"a name of spaces", game(autoplayOn(today), "   "), 422, "only spaces"},
        {"a name not UTF-8",
         [&](const std::string&) {
             std::string body = submission(today, "NAME", autoplayOn(today)).dump();
             body.replace(body.find("NAME"), 4, "\xff\xfe");
             return body;
         },
         400, "JSON"},
        {"a body of 64 KB + 1",
         [&](const std::string&) {
             json j = submission(today, "Forger", autoplayOn(today));
             std::string body = j.dump();
             body.insert(body.size() - 1, ",\"pad\":\"" + std::string(65537 - body.size() - 9, 'x') + "\"");
             return body;
         },
         400, "64 KB"},
        {"malformed JSON", [](const std::string&) { return std::string("{\"day\": "); }, 400, "JSON object"},
        {"a field missing",
         [&](const std::string&) {
             return json{{"day", today}, {"kind", "endless"}}.dump();
         },
         400, "needs"},
        {"a wrong content type", game(autoplayOn(today)), 400, "application/json", "text/plain"},
    };
    auto board = start();
    auto c = board->client();
    for (const Forgery& f : forgeries) {
        const std::string body = f.body(today);
        if (std::string(f.what) == "a body of 64 KB + 1") {
            EXPECT_EQ(body.size(), 65537u);
        }
        const Reply r = post(*c, body, f.type);
        EXPECT_EQ(r.status, f.status) << f.what << ": " << r.body;
        EXPECT_NE(r.body.value("error", std::string()).find(f.reason), std::string::npos)
            << f.what << ": " << r.body;
    }
    // A score claimed in the body is not read: the game's own is kept.
    json claimed = submission(today, "Claimer", autoplayOn(today, "12:00:01"));
    claimed["score"] = 999999;
    const Reply r = post(*c, claimed.dump());
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(r.body["score"], k_AutoplayScore);
    for (const std::string& day : {today, yesterday3, dayText(2)}) {
        const Reply list = get(*c, "/v1/boards/" + day + "/endless");
        EXPECT_EQ(list.body["entries"].size(), day == today ? 1u : 0u) << day;
    }
}

TEST_P(BoardTest, BusyVerifiersAnswer503WithRetryAfterAndFastClientsAreLimited) {
    const std::string today = dayText(0);
    {
        // One verifier and no queue: while it plays a game that never ends, the next is refused.
        auto board = start({"--workers", "1", "--queue", "0"});
        std::thread slow([&] {
            auto c = board->client();
            post(*c, submission(today, "Slow", pausedOn(today)).dump());
        });
        auto c = board->client();
        Reply busy;
        for (int attempt = 0; attempt < 100 && busy.status != 503; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            busy = post(*c, submission(today, "Next", pausedOn(today)).dump());
        }
        slow.join();
        EXPECT_EQ(busy.status, 503) << busy.body;
        EXPECT_FALSE(busy.retryAfter.empty());
    }
    {
        // A burst of two submissions from one address, then 429 until a token comes back.
        std::vector<std::string> limited = {"--rate", "0.5", "--burst", "2"};
        auto board = start(limited);
        auto c = board->client();
        EXPECT_EQ(post(*c, "{}").status, 400);
        EXPECT_EQ(post(*c, "{}").status, 400);
        const Reply refused = post(*c, "{}");
        EXPECT_EQ(refused.status, 429);
        EXPECT_EQ(refused.retryAfter, "2");
        EXPECT_EQ(get(*c, "/v1/health").status, 200) << "reads have a bucket of their own";
    }
}

TEST_P(BoardTest, LetsInOnlyTheOriginsItIsGiven) {
    auto board = start({"--origin", "https://play.example.org"});
    auto c = board->client();
    EXPECT_EQ(get(*c, "/v1/health", {{"Origin", "https://play.example.org"}}).allowOrigin,
              "https://play.example.org");
    EXPECT_EQ(get(*c, "/v1/health", {{"Origin", "https://evil.example.com"}}).allowOrigin, "");
    const auto preflight = c->Options(
        "/v1/scores", {{"Origin", "https://play.example.org"}, {"Access-Control-Request-Method", "POST"}});
    ASSERT_TRUE(preflight);
    EXPECT_EQ(preflight->status, 204);
    EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Methods"), "GET, POST");
    const auto stranger = c->Options("/v1/scores", {{"Origin", "https://evil.example.com"}});
    ASSERT_TRUE(stranger);
    EXPECT_EQ(stranger->get_header_value("Access-Control-Allow-Origin"), "");
}

/// Rounds of the kill campaign: PLATEWISE_KILL_ROUNDS, 3 unless set.
int killRounds() {
    const char* given = std::getenv("PLATEWISE_KILL_ROUNDS");
    return given ? std::max(1, std::atoi(given)) : 3;
}

TEST_P(BoardTest, EveryAnsweredEntrySurvivesASigkillAtAnyMoment) {
    const std::string today = dayText(0);
    std::mt19937 random(20270104);
    std::set<std::string> answered;
    int sent = 0;
    for (int round = 0; round < killRounds(); ++round) {
        auto board = start({"--workers", "4"});
        std::atomic<bool> stop{false};
        std::mutex mutex;
        std::vector<std::thread> clients;
        for (int k = 0; k < 4; ++k) {
            clients.emplace_back([&, k] {
                auto c = board->client();
                c->set_read_timeout(20, 0);
                // Bounded: a few dozen games each, and the kill ends them sooner.
                for (int i = 0; i < 40 && !stop; ++i) {
                    int second;
                    {
                        const std::lock_guard lock(mutex);
                        second = sent++;
                    }
                    char time[16];
                    std::snprintf(time, sizeof time, "%02d:%02d:%02d", 10 + second / 3600 % 10,
                                  second / 60 % 60, second % 60);
                    const Reply r = post(
                        *c, submission(today, "Kill " + std::to_string(k), autoplayOn(today, time)).dump());
                    if (r.status == 200) {
                        const std::lock_guard lock(mutex);
                        answered.insert(r.body["id"].get<std::string>());
                    }
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300 + random() % 1500));
        board->kill();
        stop = true;
        for (std::thread& t : clients)
            t.join();
    }
    auto board = start();
    auto c = board->client();
    for (const std::string& id : answered)
        EXPECT_EQ(get(*c, "/v1/entries/" + id).status, 200) << id;
    std::printf("kill campaign: %zu entries answered over %d rounds, every one kept\n", answered.size(),
                killRounds());
}

INSTANTIATE_TEST_SUITE_P(Stores, BoardTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const ::testing::TestParamInfo<Backend>& store) {
                             return store.param == Backend::Sqlite ? "Sqlite" : "Postgres";
                         });

}  // namespace
