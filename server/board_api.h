#pragma once

#include <memory>

#include "server/board_options.h"
#include "server/board_store.h"
#include "server/rate_limiter.h"
#include "server/verifier_pool.h"

namespace httplib {
class Server;
}

namespace server {

inline constexpr std::size_t k_LargestBody = 64 * 1024;

/// The board's HTTP API, version 1 (see the README): submissions verified in `pool` and kept in
/// `store`, the boards and entries read back, a health check.
class BoardApi {
  public:
    BoardApi(const BoardOptions& options, BoardStore& store, VerifierPool& pool);
    /// Puts the routes, limits and timeouts on `http`.
    void install(httplib::Server& http);

  private:
    const BoardOptions& m_Options;
    BoardStore& m_Store;
    VerifierPool& m_Pool;
    RateLimiter m_Submits;
    RateLimiter m_Reads;
};

}  // namespace server
