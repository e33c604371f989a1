#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <mutex>

#include "server/board_store.h"

namespace server {

/// The boards in one SQLite file, `board.sqlite` in the data directory: write-ahead log, and every
/// commit flushed to the disk before it answers (synchronous=FULL). One connection, taken in turn:
/// a verified game costs far more than its insert.
class SqliteBoardStore final : public BoardStore {
  public:
    explicit SqliteBoardStore(const std::filesystem::path& directory);
    ~SqliteBoardStore() override;
    SqliteBoardStore(const SqliteBoardStore&) = delete;
    SqliteBoardStore& operator=(const SqliteBoardStore&) = delete;

    BoardEntry add(const BoardEntry& entry) override;
    std::vector<BoardEntry> best(const std::string& day, const std::string& kind, int limit) override;
    std::optional<BoardEntry> find(const std::string& id) override;
    long long rankOf(const BoardEntry& entry) override;
    long long forgetBefore(const std::string& day) override;
    bool healthy() override;

  private:
    void execute(const char* sql);
    sqlite3_stmt* prepare(const char* sql);
    [[noreturn]] void fail(const std::string& what);

    std::mutex m_Mutex;
    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Insert = nullptr;
    sqlite3_stmt* m_Best = nullptr;
    sqlite3_stmt* m_Find = nullptr;
    sqlite3_stmt* m_Rank = nullptr;
    sqlite3_stmt* m_Forget = nullptr;
};

}  // namespace server
