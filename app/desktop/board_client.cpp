/*
 * Talks to the board over HTTP from one worker thread. send, read and fetchEntry queue jobs
 * through post, and work runs them one at a time in the order they came. The outcome of a job goes
 * into m_News, which news copies out for the game. m_Mutex guards the news, the queue and the stop
 * flag, and is never held during a request, so a slow board does not block the game's calls.
 */
#include "app/desktop/board_client.h"

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "app/replay/replay_link.h"

namespace app {
namespace {

using nlohmann::json;

// A board on the loopback answers in milliseconds and a verification in well under a second; a
// slow or vanished board costs the player a few seconds' wait on a status line, never a frame.
constexpr int k_ConnectSeconds = 5;
constexpr int k_ReadSeconds = 15;
constexpr int k_EntriesShown = 20;

// Each job makes a client of its own, so no connection state is shared between requests.
httplib::Client clientOf(const std::string& address) {
    httplib::Client client(address);
    client.set_connection_timeout(k_ConnectSeconds, 0);
    client.set_read_timeout(k_ReadSeconds, 0);
    client.set_write_timeout(k_ReadSeconds, 0);
    return client;
}

std::string unreachable(const httplib::Result& result) {
    return "the board cannot be reached (" + httplib::to_string(result.error()) + ")";
}

}  // namespace

std::string boardProblem(int status, const std::string& body) {
    // With exceptions turned off, a body that is not JSON parses to a discarded value, which is
    // not an object. An HTML page sent with status 502 therefore ends as "the board answered 502".
    const json answer = json::parse(body, nullptr, false);
    if (answer.is_object() && answer.contains("error") && answer["error"].is_string())
        return answer["error"].get<std::string>();
    return "the board answered " + std::to_string(status);
}

// All or nothing for the caller: one entry without a string id, a string name or an integer rank
// makes the whole answer invalid. The vector may then hold the entries read before it, so use it
// only after true.
bool parseBoardEntries(const std::string& body, bool endless, std::vector<BoardNews::Entry>& entries) {
    const json answer = json::parse(body, nullptr, false);
    if (!answer.is_object() || !answer.contains("entries") || !answer["entries"].is_array()) return false;
    entries.clear();
    for (const json& e : answer["entries"]) {
        // value() gives a null for a missing key, so absent and wrongly typed fields fail the same
        // test. It needs an object, which is why is_object comes first.
        if (!e.is_object() || !e.value("id", json()).is_string() || !e.value("name", json()).is_string() ||
            !e.value("rank", json()).is_number_integer())
            return false;
        BoardNews::Entry entry;
        entry.rank = e["rank"].get<long long>();
        entry.name = e["name"].get<std::string>();
        entry.id = e["id"].get<std::string>();
        const char* shown = endless ? "score" : "moves";
        // A missing or non-integer figure does not reject the entry; it is shown as 0.
        entry.score = e.value(shown, json()).is_number_integer() ? e[shown].get<long long>() : 0;
        entries.push_back(std::move(entry));
    }
    return true;
}

BoardClient::BoardClient(std::string address) : m_Address(std::move(address)) {
    // The thread starts in the body, once every member that work uses has been built.
    m_Worker = std::thread([this] { work(); });
}

BoardClient::~BoardClient() {
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_Stopping = true;
        // Jobs not yet begun are dropped, but one already running is finished, so the join below
        // can last as long as its request's timeouts allow. The join must come before the members
        // go, since the jobs hold this.
        m_Jobs.clear();
    }
    m_Wake.notify_all();
    m_Worker.join();
}

BoardNews BoardClient::news() const {
    const std::lock_guard<std::mutex> lock(m_Mutex);
    return m_News;
}

void BoardClient::post(std::function<void()> job) {
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_Jobs.push_back(std::move(job));
    }
    m_Wake.notify_one();
}

void BoardClient::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(m_Mutex);
            // The condition is tested before sleeping and after each wake, so a job posted while
            // the worker was busy is not missed and a stray wake does no harm.
            m_Wake.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
            if (m_Stopping) return;
            job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
        }
        // The lock is released by now. Jobs take m_Mutex themselves, and it is not recursive, so
        // running one under the lock would deadlock.
        job();
    }
}

void BoardClient::send(const std::string& day, const std::string& kind, const std::string& name,
                       const std::string& replay) {
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        // The state changes on the caller's thread, so the next call of news already shows it,
        // before the worker gets to the job. The old rank is cleared so that it cannot pass for
        // the new game's.
        m_News.sending = replay.empty() ? BoardNews::Progress::Failed : BoardNews::Progress::Busy;
        m_News.problem = replay.empty() ? "no finished game to send" : "";
        m_News.sentRank = 0;
    }
    if (replay.empty()) return;
    const std::string body =
        json{{"day", day}, {"kind", kind}, {"name", name}, {"replay", replayLinkData(replay)}}.dump();
    // The body is copied into the job, because the caller's strings may be gone when it runs.
    post([this, body] {
        httplib::Client client = clientOf(m_Address);
        const httplib::Result result = client.Post("/v1/scores", body, "application/json");
        // Taken only after the answer is in, so that news never waits for the network.
        const std::lock_guard<std::mutex> lock(m_Mutex);
        if (!result) {
            m_News.sending = BoardNews::Progress::Failed;
            m_News.problem = unreachable(result);
            return;
        }
        if (result->status != 200) {
            m_News.sending = BoardNews::Progress::Failed;
            m_News.problem = boardProblem(result->status, result->body);
            return;
        }
        const json answer = json::parse(result->body, nullptr, false);
        m_News.sending = BoardNews::Progress::Done;
        // The score counts as sent on status 200 alone; an answer without an integer rank leaves
        // the rank at 0.
        m_News.sentRank = answer.is_object() && answer.value("rank", json()).is_number_integer()
                              ? answer["rank"].get<long long>()
                              : 0;
    });
    // Queued behind the score's job, so it runs after that request has ended, whether the score
    // was taken or not.
    read(day, kind);
}

void BoardClient::read(const std::string& day, const std::string& kind) {
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_News.reading = BoardNews::Progress::Busy;
    }
    post([this, day, kind] {
        httplib::Client client = clientOf(m_Address);
        const httplib::Result result =
            client.Get("/v1/boards/" + day + "/" + kind + "?limit=" + std::to_string(k_EntriesShown));
        // Parsed into a local list and moved over only on success, so a failed read leaves the
        // entries shown before in place.
        std::vector<BoardNews::Entry> entries;
        const std::lock_guard<std::mutex> lock(m_Mutex);
        if (!result) {
            m_News.reading = BoardNews::Progress::Failed;
            // A failed send keeps its message. The read queued right behind it often fails for the
            // same cause and would otherwise replace the reason the player needs.
            if (m_News.sending != BoardNews::Progress::Failed) m_News.problem = unreachable(result);
        } else if (result->status != 200) {
            m_News.reading = BoardNews::Progress::Failed;
            if (m_News.sending != BoardNews::Progress::Failed)
                m_News.problem = boardProblem(result->status, result->body);
        } else if (!parseBoardEntries(result->body, kind == "endless", entries)) {
            m_News.reading = BoardNews::Progress::Failed;
            if (m_News.sending != BoardNews::Progress::Failed)
                m_News.problem = "the board's answer is not a board";
        } else {
            m_News.reading = BoardNews::Progress::Done;
            m_News.entries = std::move(entries);
        }
    });
}

void BoardClient::fetchEntry(const std::string& id, std::function<void(const std::string&)> watch) {
    post([this, id, watch = std::move(watch)] {
        httplib::Client client = clientOf(m_Address);
        const httplib::Result result = client.Get("/v1/entries/" + id);
        std::string problem;
        std::string replay;
        if (!result) {
            problem = unreachable(result);
        } else if (result->status != 200) {
            problem = boardProblem(result->status, result->body);
        } else {
            const json answer = json::parse(result->body, nullptr, false);
            // send posts the replay's data without the link marker, and readReplayLink is given a
            // whole link, so the marker is put back in front. An answer without a replay string
            // becomes an error of the same type, and both cases share the test below.
            const ReplayLinkRead link =
                answer.is_object() && answer.value("replay", json()).is_string()
                    ? readReplayLink(std::string(k_ReplayLinkMarker) + answer["replay"].get<std::string>())
                    : ReplayLinkRead{{}, "the entry has no replay"};
            if (link.ok())
                replay = link.text;
            else
                problem = link.error;
        }
        // Only a failure touches the news, and it is shown through the reading state; a good fetch
        // leaves the news as it was.
        if (!problem.empty()) {
            const std::lock_guard<std::mutex> lock(m_Mutex);
            m_News.reading = BoardNews::Progress::Failed;
            m_News.problem = "the entry cannot be watched: " + problem;
            return;
        }
        // Called with no lock held, so watch may use this client again. Later jobs wait until it
        // returns.
        watch(replay);
    });
}

}  // namespace app
