#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "server/board_store.h"

struct pg_conn;

namespace server {

/// The boards in a PostgreSQL database, for several servers behind one load balancer. A few
/// connections are kept open and lent out one call at a time; a connection that broke is opened
/// again on its next use. A commit answers once the database has made it durable (its own
/// `synchronous_commit`, on by default).
class PostgresBoardStore final : public BoardStore {
  public:
    PostgresBoardStore(std::string address, int connections);
    ~PostgresBoardStore() override;
    PostgresBoardStore(const PostgresBoardStore&) = delete;
    PostgresBoardStore& operator=(const PostgresBoardStore&) = delete;

    BoardEntry add(const BoardEntry& entry) override;
    std::vector<BoardEntry> best(const std::string& day, const std::string& kind, int limit) override;
    std::optional<BoardEntry> find(const std::string& id) override;
    long long rankOf(const BoardEntry& entry) override;
    long long forgetBefore(const std::string& day) override;
    bool healthy() override;

  private:
    struct Result;
    Result run(const char* sql, const std::vector<std::string>& values);
    pg_conn* borrow();
    void giveBack(pg_conn* connection);

    std::string m_Address;
    std::mutex m_Mutex;
    std::condition_variable m_Returned;
    std::vector<pg_conn*> m_Idle;
    std::vector<pg_conn*> m_All;
};

}  // namespace server
