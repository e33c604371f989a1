/*
 * Keeps the boards in PostgreSQL over a fixed set of connections shared by all calling threads.
 * Each operation is one call of `run`, which borrows an idle connection, waits if there is none,
 * sends the SQL and hands the connection back, also when it throws. Values travel as text
 * parameters apart from the SQL, and rows come back as text that `Result` turns into entries.
 * Failed statements surface as `StoreError`.
 */
#include "server/postgres_board_store.h"

#include <libpq-fe.h>

#include <memory>

#include "server/board_schema.h"

namespace server {
namespace {

// The caller owns the connection returned and must close it with PQfinish.
pg_conn* connectTo(const std::string& address) {
    PGconn* connection = PQconnectdb(address.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        // Copied first, because the message belongs to the connection and goes with PQfinish.
        const std::string why = PQerrorMessage(connection);
        PQfinish(connection);
        throw StoreError("PostgreSQL: cannot connect: " + why);
    }
    // The database's notices ("already exists, skipping") are no news to anyone reading the log.
    PQsetNoticeProcessor(
        connection, [](void*, const char*) {}, nullptr);
    return connection;
}

// `Result::entry` reads columns by position, so it relies on the order in `k_EntryColumns`.
const std::string k_Select = std::string("SELECT ") + k_EntryColumns + " FROM entries ";

}  // namespace

// Owns one libpq result and frees it with PQclear. Row and column numbers are not checked here;
// callers look at `rows()` first or use a query that always yields a row.
struct PostgresBoardStore::Result {
    std::unique_ptr<PGresult, decltype(&PQclear)> value{nullptr, &PQclear};
    int rows() const { return PQntuples(value.get()); }
    std::string text(int row, int column) const {
        return std::string(PQgetvalue(value.get(), row, column),
                           static_cast<std::size_t>(PQgetlength(value.get(), row, column)));
    }
    long long number(int row, int column) const { return std::stoll(text(row, column)); }
    BoardEntry entry(int row) const {
        BoardEntry e;
        e.id = text(row, 0);
        e.day = text(row, 1);
        e.kind = text(row, 2);
        e.name = text(row, 3);
        e.replay = text(row, 4);
        e.score = number(row, 5);
        e.moves = static_cast<int>(number(row, 6));
        e.frames = static_cast<int>(number(row, 7));
        e.order = number(row, 8);
        e.created = number(row, 9);
        return e;
    }
};

// `m_All` holds every connection for closing, `m_Idle` those free to lend. Both are filled before
// the schema is made, since `run` borrows from the idle ones.
PostgresBoardStore::PostgresBoardStore(std::string address, int connections) : m_Address(std::move(address)) {
    for (int i = 0; i < connections; ++i) {
        pg_conn* connection = connectTo(m_Address);
        m_All.push_back(connection);
        m_Idle.push_back(connection);
    }
    // Two servers starting together may both create the table: the schema is made under a lock
    // of the database's own, held to the end of its transaction.
    run(("BEGIN; SELECT pg_advisory_xact_lock(8090); " + std::string(k_BoardSchema) + " COMMIT;").c_str(),
        {});
}

// Closes lent connections too, so no call may still be running.
PostgresBoardStore::~PostgresBoardStore() {
    for (pg_conn* connection : m_All)
        PQfinish(connection);
}

// Blocks without a time limit until a connection is free. Each one borrowed must go back through
// `giveBack`, or the pool shrinks for good.
pg_conn* PostgresBoardStore::borrow() {
    std::unique_lock lock(m_Mutex);
    m_Returned.wait(lock, [&] { return !m_Idle.empty(); });
    pg_conn* connection = m_Idle.back();
    m_Idle.pop_back();
    return connection;
}

void PostgresBoardStore::giveBack(pg_conn* connection) {
    {
        const std::lock_guard lock(m_Mutex);
        m_Idle.push_back(connection);
    }
    // One connection came back, so one waiter is enough; it is woken after the lock is released
    // and need not wait for it.
    m_Returned.notify_one();
}

// Values fill $1, $2 and so on in order. Throws `StoreError` unless the statement succeeded.
PostgresBoardStore::Result PostgresBoardStore::run(const char* sql, const std::vector<std::string>& values) {
    pg_conn* connection = borrow();
    // Gives the connection back on every way out. On a throw that happens only after the error
    // text has been copied from the connection, before another thread can use it.
    struct Lent {
        PostgresBoardStore& store;
        pg_conn* connection;
        ~Lent() { store.giveBack(connection); }
    } lent{*this, connection};
    // Reopens a connection already known to be lost. If that fails, the statement fails as well
    // and is reported below.
    if (PQstatus(connection) != CONNECTION_OK) PQreset(connection);
    // These point into `values`, which must stay unchanged until the statement has been sent.
    std::vector<const char*> pointers;
    for (const std::string& v : values)
        pointers.push_back(v.c_str());
    Result result;
    // A statement with no parameters may hold several commands (the schema).
    if (values.empty())
        result.value.reset(PQexec(connection, sql));
    else
        result.value.reset(PQexecParams(connection, sql, static_cast<int>(values.size()), nullptr,
                                        pointers.data(), nullptr, nullptr, 0));
    // A null result, as libpq gives when it cannot send the command, counts as a fatal error here.
    const ExecStatusType status = PQresultStatus(result.value.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw StoreError(std::string("PostgreSQL: ") + PQerrorMessage(connection));
    return result;
}

// Both halves of the query see the table as it was before the insert, so a new row comes only from
// `added` and an earlier one only from `entries`.
BoardEntry PostgresBoardStore::add(const BoardEntry& e) {
    // One statement: the new row, or the one kept before under its id.
    const Result kept = run(
        "WITH added AS (INSERT INTO entries (id, day, kind, name, replay, score, moves, frames, ordering, "
        "created)"
        " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10) ON CONFLICT (id) DO NOTHING RETURNING *)"
        " SELECT id, day, kind, name, replay, score, moves, frames, ordering, created FROM added"
        " UNION ALL SELECT id, day, kind, name, replay, score, moves, frames, ordering, created FROM entries"
        " WHERE id = $1 LIMIT 1",
        {e.id, e.day, e.kind, e.name, e.replay, std::to_string(e.score), std::to_string(e.moves),
         std::to_string(e.frames), std::to_string(e.order), std::to_string(e.created)});
    if (kept.rows() != 1) throw StoreError("PostgreSQL: an entry kept is not found");
    return kept.entry(0);
}

std::vector<BoardEntry> PostgresBoardStore::best(const std::string& day, const std::string& kind, int limit) {
    // The same order as the index and as the comparison in `rankOf`; the three must agree for
    // ranks to match the list.
    const Result rows =
        run((k_Select + "WHERE day = $1 AND kind = $2 ORDER BY ordering, created, id LIMIT $3").c_str(),
            {day, kind, std::to_string(limit)});
    std::vector<BoardEntry> out;
    for (int i = 0; i < rows.rows(); ++i)
        out.push_back(rows.entry(i));
    return out;
}

std::optional<BoardEntry> PostgresBoardStore::find(const std::string& id) {
    const Result rows = run((k_Select + "WHERE id = $1").c_str(), {id});
    if (rows.rows() == 0) return std::nullopt;
    return rows.entry(0);
}

long long PostgresBoardStore::rankOf(const BoardEntry& e) {
    // The row comparison goes field by field: for (5, 100, "b"), both (4, 900, "z") and (5, 100,
    // "a") come before it, giving rank 3. The entry is not below itself, hence the 1 added.
    const Result rows =
        run("SELECT COUNT(*) FROM entries WHERE day = $1 AND kind = $2"
            " AND (ordering, created, id) < ($3::bigint, $4::bigint, $5::text)",
            {e.day, e.kind, std::to_string(e.order), std::to_string(e.created), e.id});
    return 1 + rows.number(0, 0);
}

long long PostgresBoardStore::forgetBefore(const std::string& day) {
    // Days are compared as text, which is date order because YYYY-MM-DD has a fixed width. The
    // outer query counts the deleted rows.
    const Result rows =
        run("WITH gone AS (DELETE FROM entries WHERE day < $1 RETURNING 1) SELECT COUNT(*) FROM gone", {day});
    return rows.number(0, 0);
}

// Needs an idle connection like any other call, so it waits while all are lent.
bool PostgresBoardStore::healthy() {
    try {
        run("SELECT 1", {});
        return true;
    } catch (const StoreError&) {
        return false;
    }
}

}  // namespace server
