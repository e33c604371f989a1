#pragma once

namespace server {

/// The one table both stores keep, in SQL both speak. The index serves a day's board in its order
/// and the rank of an entry in it.
inline constexpr const char* k_BoardSchema =
    "CREATE TABLE IF NOT EXISTS entries ("
    " id TEXT PRIMARY KEY,"
    " day TEXT NOT NULL,"
    " kind TEXT NOT NULL,"
    " name TEXT NOT NULL,"
    " replay TEXT NOT NULL,"
    " score BIGINT NOT NULL,"
    " moves INTEGER NOT NULL,"
    " frames INTEGER NOT NULL,"
    " ordering BIGINT NOT NULL,"
    " created BIGINT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS entries_board ON entries (day, kind, ordering, created, id);";

inline constexpr const char* k_EntryColumns =
    "id, day, kind, name, replay, score, moves, frames, ordering, created";

}  // namespace server
