/*
 * Keeps ranked game entries in one SQLite table and answers board, lookup and rank queries from
 * it. The constructor opens the database, applies the schema and prepares five statements that
 * later calls reuse. A call that uses one takes the mutex, binds values, steps the statement, and
 * leaves it reset for the next caller. SQLite failures in these calls surface as StoreError, while
 * the health check answers false instead.
 */
#include "server/sqlite_board_store.h"

#include <string>

#include "server/board_schema.h"

namespace server {
namespace {

/// Resets a statement when the call that used it is done, whatever way it leaves.
struct Used {
    // Declare it after the lock guard: destructors run in reverse order, so the statement is reset
    // before another thread can take it. Resetting alone would keep the old bindings, hence the
    // second call.
    sqlite3_stmt* statement;
    ~Used() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

// SQLITE_TRANSIENT makes SQLite take its own copy, so `text` need not outlive the call.
void bindText(sqlite3_stmt* s, int index, const std::string& text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string columnText(sqlite3_stmt* s, int column) {
    // The text is fetched before its byte count, so the count is that of the UTF-8 form. A NULL
    // column becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

// Columns are read by position, so this order must match the one in `k_EntryColumns`.
BoardEntry readEntry(sqlite3_stmt* s) {
    BoardEntry e;
    e.id = columnText(s, 0);
    e.day = columnText(s, 1);
    e.kind = columnText(s, 2);
    e.name = columnText(s, 3);
    e.replay = columnText(s, 4);
    e.score = sqlite3_column_int64(s, 5);
    e.moves = sqlite3_column_int(s, 6);
    e.frames = sqlite3_column_int(s, 7);
    e.order = sqlite3_column_int64(s, 8);
    e.created = sqlite3_column_int64(s, 9);
    return e;
}

const std::string k_Select = std::string("SELECT ") + k_EntryColumns + " FROM entries ";

}  // namespace

SqliteBoardStore::SqliteBoardStore(const std::filesystem::path& directory) {
    const std::string path = (directory / "board.sqlite").string();
    // NOMUTEX turns off SQLite's own locking of the connection, so calls on it have to hold
    // `m_Mutex`.
    if (sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        fail("cannot open " + path);
    // Set first, so that the statements below also wait up to five seconds for a lock held by
    // another connection.
    sqlite3_busy_timeout(m_Db, 5000);
    execute("PRAGMA journal_mode=WAL");
    execute("PRAGMA synchronous=FULL");
    // The table has to exist before the statements that name it can be prepared.
    execute(k_BoardSchema);
    m_Insert = prepare(
        "INSERT INTO entries (id, day, kind, name, replay, score, moves, frames, ordering, created)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10) ON CONFLICT (id) DO NOTHING");
    // The order here and the comparison in `m_Rank` use the same three columns; change both
    // together, or ranks will disagree with the listed board.
    m_Best =
        prepare((k_Select + "WHERE day = ?1 AND kind = ?2 ORDER BY ordering, created, id LIMIT ?3").c_str());
    m_Find = prepare((k_Select + "WHERE id = ?1").c_str());
    m_Rank = prepare(
        "SELECT COUNT(*) FROM entries WHERE day = ?1 AND kind = ?2 AND (ordering, created, id) < (?3, ?4, "
        "?5)");
    m_Forget = prepare("DELETE FROM entries WHERE day < ?1");
}

SqliteBoardStore::~SqliteBoardStore() {
    // Statements go first, because sqlite3_close refuses a connection that still has some;
    // finalizing a null one does nothing.
    for (sqlite3_stmt* s : {m_Insert, m_Best, m_Find, m_Rank, m_Forget})
        sqlite3_finalize(s);
    sqlite3_close(m_Db);
}

void SqliteBoardStore::fail(const std::string& what) {
    // The handle is null when SQLite could not allocate it, and then there is no message to ask
    // for.
    throw StoreError("SQLite: " + what + ": " + (m_Db ? sqlite3_errmsg(m_Db) : "out of memory"));
}

void SqliteBoardStore::execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(m_Db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "failed";
        sqlite3_free(message);
        throw StoreError("SQLite: " + text);
    }
}

sqlite3_stmt* SqliteBoardStore::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_Db, sql, -1, &statement, nullptr) != SQLITE_OK)
        fail("cannot prepare a statement");
    return statement;
}

BoardEntry SqliteBoardStore::add(const BoardEntry& entry) {
    {
        // The inner block frees the mutex before `find` locks it again; holding it across that
        // call would deadlock.
        const std::lock_guard lock(m_Mutex);
        const Used used{m_Insert};
        bindText(m_Insert, 1, entry.id);
        bindText(m_Insert, 2, entry.day);
        bindText(m_Insert, 3, entry.kind);
        bindText(m_Insert, 4, entry.name);
        bindText(m_Insert, 5, entry.replay);
        sqlite3_bind_int64(m_Insert, 6, entry.score);
        sqlite3_bind_int(m_Insert, 7, entry.moves);
        sqlite3_bind_int(m_Insert, 8, entry.frames);
        sqlite3_bind_int64(m_Insert, 9, entry.order);
        sqlite3_bind_int64(m_Insert, 10, entry.created);
        // A duplicate id also ends in SQLITE_DONE, with nothing inserted, so the entry returned
        // below is the one stored earlier.
        if (sqlite3_step(m_Insert) != SQLITE_DONE) fail("cannot keep an entry");
    }
    std::optional<BoardEntry> kept = find(entry.id);
    if (!kept) throw StoreError("SQLite: an entry kept is not found");
    return *kept;
}

std::vector<BoardEntry> SqliteBoardStore::best(const std::string& day, const std::string& kind, int limit) {
    const std::lock_guard lock(m_Mutex);
    const Used used{m_Best};
    bindText(m_Best, 1, day);
    bindText(m_Best, 2, kind);
    // SQLite treats a negative limit as no limit.
    sqlite3_bind_int(m_Best, 3, limit);
    std::vector<BoardEntry> out;
    int step;
    while ((step = sqlite3_step(m_Best)) == SQLITE_ROW)
        out.push_back(readEntry(m_Best));
    // The loop ends on errors too; this check keeps a partly read board from being returned as
    // whole.
    if (step != SQLITE_DONE) fail("cannot read a board");
    return out;
}

std::optional<BoardEntry> SqliteBoardStore::find(const std::string& id) {
    const std::lock_guard lock(m_Mutex);
    const Used used{m_Find};
    bindText(m_Find, 1, id);
    const int step = sqlite3_step(m_Find);
    if (step == SQLITE_ROW) return readEntry(m_Find);
    if (step != SQLITE_DONE) fail("cannot read an entry");
    return std::nullopt;
}

long long SqliteBoardStore::rankOf(const BoardEntry& entry) {
    const std::lock_guard lock(m_Mutex);
    const Used used{m_Rank};
    bindText(m_Rank, 1, entry.day);
    bindText(m_Rank, 2, entry.kind);
    sqlite3_bind_int64(m_Rank, 3, entry.order);
    sqlite3_bind_int64(m_Rank, 4, entry.created);
    bindText(m_Rank, 5, entry.id);
    if (sqlite3_step(m_Rank) != SQLITE_ROW) fail("cannot rank an entry");
    // Counts the entries ahead and adds one: with (order, created) of (10, 5), (10, 7) and (12,
    // 1), the second has one ahead and ranks 2.
    return 1 + sqlite3_column_int64(m_Rank, 0);
}

long long SqliteBoardStore::forgetBefore(const std::string& day) {
    const std::lock_guard lock(m_Mutex);
    const Used used{m_Forget};
    // Days compare as text, which follows the calendar for YYYY-MM-DD; `day` itself is kept.
    bindText(m_Forget, 1, day);
    if (sqlite3_step(m_Forget) != SQLITE_DONE) fail("cannot forget old boards");
    // Read under the lock, since another write on this connection would replace the count.
    return sqlite3_changes(m_Db);
}

bool SqliteBoardStore::healthy() {
    const std::lock_guard lock(m_Mutex);
    return sqlite3_exec(m_Db, "SELECT 1", nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace server
