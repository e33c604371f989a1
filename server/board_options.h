#pragma once

#include <string>
#include <vector>

namespace server {

/// Everything the server's command line can ask for (see `k_BoardUsage`).
struct BoardOptions {
    bool help = false;
    bool version = false;
    /// The store: SQLite in `dataDirectory`, or PostgreSQL at `database`.
    std::string dataDirectory;
    std::string database;
    std::string host = "127.0.0.1";
    int port = 8090;
    std::vector<std::string> origins;
    int daysKept = 30;
    int workers = 4;
    int queueLimit = 64;
    int maxFrames = 60 * 60 * 60;
    int verifySeconds = 10;
    double submitRate = 1;
    double submitBurst = 10;
    double readRate = 100;
    double readBurst = 200;
    bool forwardedFor = false;
    /// A client that sends or takes nothing for this long loses its connection.
    int clientSeconds = 5;
    std::string scratch;
    /// The server's own date (YYYY-MM-DD) in place of the clock's, or empty.
    std::string date;
    /// Internal: this process is one of the server's verifiers.
    bool verifyWorker = false;
};

struct BoardOptionsRead {
    BoardOptions options;
    std::string error;
    bool ok() const { return error.empty(); }
};

BoardOptionsRead parseBoardOptions(const std::vector<std::string>& arguments);

extern const char* const k_BoardUsage;

}  // namespace server
