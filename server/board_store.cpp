/*
 * Picks the store by the address's prefix: PostgreSQL with eight connections, or else SQLite in
 * the data directory, the database text then being ignored.
 */
#include "server/board_store.h"

#include "server/postgres_board_store.h"
#include "server/sqlite_board_store.h"

namespace server {

std::unique_ptr<BoardStore> openBoardStore(const std::string& database, const std::string& dataDirectory) {
    if (database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0)
        return std::make_unique<PostgresBoardStore>(database, 8);
    return std::make_unique<SqliteBoardStore>(dataDirectory);
}

}  // namespace server
