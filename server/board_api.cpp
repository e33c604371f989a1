/*
 * Serves the score board over HTTP as JSON: submitting a replay, listing a day's best entries,
 * fetching one entry and a health check. A request first meets the pre-routing handler, which
 * deals with cross-origin headers, preflights, rate limits and declared body sizes, and only then
 * a route. A submission is checked field by field before its replay goes to the verifier pool,
 * whose verdict supplies the result the store keeps. Refusals share one JSON shape, which the
 * error handler also gives to failures that arrive without a body.
 */
#include "server/board_api.h"

#include <httplib.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "server/day_text.h"
#include "server/entry_name.h"

namespace server {
namespace {

using nlohmann::json;

constexpr int k_DefaultLimit = 20;
constexpr int k_LargestLimit = 100;
/// A stage's moves rank before its frames: no stage takes anywhere near this many frames.
constexpr long long k_FramesPerMove = 1'000'000'000;

// The replace handler puts a substitute character where a string holds invalid UTF-8; dump's
// default would throw in the middle of answering.
void answer(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_header("Cache-Control", "no-store");
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace),
                    "application/json; charset=utf-8");
}

void refuse(httplib::Response& res, int status, const std::string& reason) {
    answer(res, status, json{{"error", reason}});
}

// Formats seconds since the epoch in UTC, so 0 gives 1970-01-01T00:00:00Z. That is 20 characters
// and a NUL, well within the buffer.
std::string whenText(long long seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm fields{};
    gmtime_r(&t, &fields);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &fields);
    return buffer;
}

json entryJson(const BoardEntry& e) {
    json out = {{"id", e.id},
                {"day", e.day},
                {"kind", e.kind},
                {"name", e.name},
                {"score", e.score},
                {"when", whenText(e.created)},
                {"link", "/v1/entries/" + e.id},
                {"frames", e.frames}};
    // Only stage entries carry moves, so a reader must not expect the field for the endless kind.
    if (e.kind == "stage") out["moves"] = e.moves;
    return out;
}

/// The address the client is known by, for its rate limit only.
std::string clientAddress(const httplib::Request& req, bool forwardedFor) {
    // Proxies append the address they saw, so the last item is the nearest proxy's word, while
    // earlier ones may be whatever the client sent: "a, b" gives "b". An empty or blank last item
    // falls through to the connection's own address. Without a proxy in front, forwardedFor must
    // stay off, or clients could choose their own rate-limit key.
    if (forwardedFor && req.has_header("X-Forwarded-For")) {
        const std::string chain = req.get_header_value("X-Forwarded-For");
        const std::size_t comma = chain.rfind(',');
        std::string last = comma == std::string::npos ? chain : chain.substr(comma + 1);
        last.erase(0, last.find_first_not_of(' '));
        if (!last.empty()) return last;
    }
    return req.remote_addr;
}

// The flag is only ever set, never cleared, so one flag can gather the result of several calls. A
// value that is not a string counts as missing.
std::string field(const json& body, const char* name, bool& missing) {
    const auto it = body.find(name);
    if (it == body.end() || !it->is_string()) {
        missing = true;
        return {};
    }
    return it->get<std::string>();
}

}  // namespace

BoardApi::BoardApi(const BoardOptions& options, BoardStore& store, VerifierPool& pool)
    : m_Options(options),
      m_Store(store),
      m_Pool(pool),
      m_Submits(options.submitRate, options.submitBurst),
      m_Reads(options.readRate, options.readBurst) {}

void BoardApi::install(httplib::Server& http) {
    // Slow clients give up their connection rather than hold a thread.
    http.set_read_timeout(m_Options.clientSeconds, 0);
    http.set_write_timeout(m_Options.clientSeconds, 0);
    http.set_keep_alive_timeout(m_Options.clientSeconds);
    http.set_payload_max_length(k_LargestBody);
    // An answer's head and body go out as two writes: without this the second waits for the
    // client's delayed acknowledgement of the first, tens of milliseconds.
    http.set_tcp_nodelay(true);

    http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        const std::string origin = req.get_header_value("Origin");
        if (!origin.empty() && std::find(m_Options.origins.begin(), m_Options.origins.end(), origin) !=
                                   m_Options.origins.end()) {
            res.set_header("Access-Control-Allow-Origin", origin);
            res.set_header("Vary", "Origin");
            if (req.method == "OPTIONS") {
                res.set_header("Access-Control-Allow-Methods", "GET, POST");
                res.set_header("Access-Control-Allow-Headers", "Content-Type");
                res.set_header("Access-Control-Max-Age", "600");
            }
        }
        // Preflights end here, before the rate limit, and so use up none of a client's allowance.
        // An origin not on the list also gets 204, but without the allow headers, and the browser
        // then blocks the real request.
        if (req.method == "OPTIONS") {
            res.status = 204;
            return httplib::Server::HandlerResponse::Handled;
        }
        // POST draws on the submit allowance and other methods on the read allowance, so browsing
        // the board does not use up submissions.
        const bool submitting = req.method == "POST";
        int retryAfter = 0;
        if (!(submitting ? m_Submits : m_Reads)
                 .allow(clientAddress(req, m_Options.forwardedFor), retryAfter)) {
            res.set_header("Retry-After", std::to_string(retryAfter));
            refuse(res, 429, "too many requests; try again in a moment");
            return httplib::Server::HandlerResponse::Handled;
        }
        // Refused before the body is read.
        if (submitting && req.has_header("Content-Length") &&
            std::strtoull(req.get_header_value("Content-Length").c_str(), nullptr, 10) > k_LargestBody) {
            refuse(res, 400, "the body is larger than 64 KB");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    http.Post("/v1/scores", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string type = req.get_header_value("Content-Type");
        // Only the start is compared, so a charset after the type is accepted.
        if (type.rfind("application/json", 0) != 0)
            return refuse(res, 400, "the body must be application/json");
        // With exceptions turned off, malformed text comes back as a discarded value, tested next.
        const json body = json::parse(req.body, nullptr, false);
        if (body.is_discarded() || !body.is_object())
            return refuse(res, 400, "the body is not a JSON object");
        bool missing = false;
        const std::string dayText = field(body, "day", missing);
        const std::string kindText = field(body, "kind", missing);
        const std::string name = field(body, "name", missing);
        const std::string replay = field(body, "replay", missing);
        if (missing) return refuse(res, 400, "the body needs the strings day, kind, name and replay");
        const std::optional<Day> day = parseDay(dayText);
        if (!day) return refuse(res, 400, "the day is not a date written YYYY-MM-DD");
        const std::optional<DayKind> kind = dayKindNamed(kindText);
        if (!kind) return refuse(res, 400, "the kind is neither \"endless\" nor \"stage\"");
        const long long today = serverDay(m_Options).serial();
        // A player's local date can differ from the board's, so the neighbouring days pass too:
        // with today at serial 100, 99 to 101 are accepted.
        if (day->serial() < today - 1 || day->serial() > today + 1)
            return refuse(
                res, 422,
                "the day is not within one day of the board's date, " + Day::ofSerial(today).text());
        if (const std::string problem = nameProblem(name); !problem.empty()) return refuse(res, 422, problem);

        // Having no verdict and a verdict of 503 both ask the client to retry; other refusals pass
        // on the verifier's own status and reason.
        const std::optional<Verdict> verdict = m_Pool.verify(day->text(), *kind, replay);
        if (!verdict || verdict->status == 503) {
            res.set_header("Retry-After", "2");
            return refuse(res, 503, verdict ? verdict->reason : "the board is busy; try again in a moment");
        }
        if (!verdict->accepted()) return refuse(res, verdict->status, verdict->reason);

        BoardEntry entry;
        entry.id = verdict->id;
        entry.day = day->text();
        entry.kind = dayKindName(*kind);
        entry.name = name;
        entry.replay = replay;
        entry.score = verdict->score;
        entry.moves = verdict->moves;
        entry.frames = verdict->frames;
        // One number sorts either kind, smaller being better. An endless score of 500 becomes
        // -500. A stage of 12 moves and 3400 frames becomes 12000003400, still below 13000000000
        // for 13 moves and no frames.
        entry.order =
            *kind == DayKind::Endless ? -verdict->score : verdict->moves * k_FramesPerMove + verdict->frames;
        entry.created = static_cast<long long>(std::time(nullptr));
        try {
            // The answer is built from the entry the store returns, not from the one passed in.
            const BoardEntry kept = m_Store.add(entry);
            json out = entryJson(kept);
            out["rank"] = m_Store.rankOf(kept);
            answer(res, 200, out);
        } catch (const StoreError& e) {
            std::fprintf(stderr, "platewise-board: %s\n", e.what());
            refuse(res, 500, "the board could not keep the entry; try again later");
        }
    });

    http.Get(R"(/v1/boards/([^/]+)/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        const std::optional<Day> day = parseDay(req.matches[1]);
        if (!day) return refuse(res, 400, "the day is not a date written YYYY-MM-DD");
        const std::optional<DayKind> kind = dayKindNamed(req.matches[2]);
        if (!kind) return refuse(res, 400, "the kind is neither \"endless\" nor \"stage\"");
        int limit = k_DefaultLimit;
        if (req.has_param("limit")) {
            const std::string text = req.get_param_value("limit");
            char* end = nullptr;
            const long value = std::strtol(text.c_str(), &end, 10);
            // The end check refuses text such as "20x", and a number too large for long is clamped
            // by strtol and so fails the range test.
            if (text.empty() || *end != '\0' || value < 1 || value > k_LargestLimit)
                return refuse(res, 400, "the limit is a number from 1 to 100");
            limit = static_cast<int>(value);
        }
        try {
            json entries = json::array();
            long long rank = 0;
            for (const BoardEntry& e : m_Store.best(day->text(), dayKindName(*kind), limit)) {
                json one = entryJson(e);
                // Ranks are positions in this list, which relies on the store returning the best
                // entry first.
                one["rank"] = ++rank;
                entries.push_back(std::move(one));
            }
            answer(res, 200, json{{"day", day->text()}, {"kind", dayKindName(*kind)}, {"entries", entries}});
        } catch (const StoreError& e) {
            std::fprintf(stderr, "platewise-board: %s\n", e.what());
            refuse(res, 500, "the board cannot be read just now");
        }
    });

    // An id of another length or with capitals matches no route, so it gets "no such address"
    // rather than "no such entry".
    http.Get(R"(/v1/entries/([0-9a-f]{32}))", [this](const httplib::Request& req, httplib::Response& res) {
        try {
            const std::optional<BoardEntry> e = m_Store.find(req.matches[1]);
            if (!e) return refuse(res, 404, "no such entry");
            json out = entryJson(*e);
            out["rank"] = m_Store.rankOf(*e);
            // Only this route returns the replay; entryJson leaves it out, which keeps lists
            // small.
            out["replay"] = e->replay;
            answer(res, 200, out);
        } catch (const StoreError& e) {
            std::fprintf(stderr, "platewise-board: %s\n", e.what());
            refuse(res, 500, "the entry cannot be read just now");
        }
    });

    http.Get("/v1/health", [this](const httplib::Request&, httplib::Response& res) {
        // The status alone tells a monitor the result. These requests count against the read
        // allowance too.
        if (m_Store.healthy())
            answer(res, 200, json{{"ok", true}});
        else
            answer(res, 503, json{{"ok", false}});
    });

    http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // Refusals made by the handlers above already have a body, and their reason must not be
        // replaced.
        if (!res.body.empty()) return;
        if (res.status == 404) return refuse(res, 404, "no such address");
        // The library's own 413 becomes the same 400 that the pre-routing check gives.
        if (res.status == 413) return refuse(res, 400, "the body is larger than 64 KB");
        refuse(res, res.status, "the request could not be served");
    });
}

}  // namespace server
