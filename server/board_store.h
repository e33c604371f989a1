#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace server {

/// One accepted game: what the board keeps, and nothing more (no address, no device).
struct BoardEntry {
    std::string id;
    std::string day;
    std::string kind;
    std::string name;
    /// The replay as it was sent: the data of its `#watch=` link.
    std::string replay;
    long long score = 0;
    int moves = 0;
    int frames = 0;
    /// Lower ranks higher: the order of the day's board, then `created`, then `id`.
    long long order = 0;
    /// When the entry was accepted, seconds since 1970 (UTC).
    long long created = 0;
};

/// Where the boards are kept. Every method may be called from any thread at once. A method that
/// answers has made its change durable: it survives the process being killed right after.
/// Failures of the store itself throw `StoreError`.
class BoardStore {
  public:
    virtual ~BoardStore() = default;
    /// Keeps `entry` unless one with its id is kept already; answers the kept one either way.
    virtual BoardEntry add(const BoardEntry& entry) = 0;
    /// The best `limit` entries of a day's board, best first.
    virtual std::vector<BoardEntry> best(const std::string& day, const std::string& kind, int limit) = 0;
    virtual std::optional<BoardEntry> find(const std::string& id) = 0;
    /// 1 + the number of entries of its board that rank above `entry`.
    virtual long long rankOf(const BoardEntry& entry) = 0;
    /// Forgets the boards of days before `day` (YYYY-MM-DD); answers how many entries went.
    virtual long long forgetBefore(const std::string& day) = 0;
    /// Whether the store answers at all, for a load balancer's health check.
    virtual bool healthy() = 0;
};

struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The store named on the command line: a `postgresql://` address, or else SQLite in `dataDirectory`.
std::unique_ptr<BoardStore> openBoardStore(const std::string& database, const std::string& dataDirectory);

}  // namespace server
