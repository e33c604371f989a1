// The desktop's client of today's board against a real server on the loopback: a day's game sent
// is ranked, the board read back, an entry's replay fetched as the game that was sent; a refusal
// and a board that is not there say why, and the client never waits in the caller's thread.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "app/desktop/board_client.h"
#include "app/board_news_text.h"
#include "tests/server/board_process.h"
#include "tests/server/day_replays.h"

namespace {

using board_test::BoardProcess;
using board_test::dayEndless;
using board_test::k_Day;
using board_test::k_DayEndlessScore;
using board_test::ScratchFolder;

/// Waits (bounded) until `done` holds of the client's news.
template <typename Done>
BoardNews waitForNews(const app::BoardClient& client, Done done) {
    // Once the deadline has passed, the last news is returned even though `done` does not hold of
    // it. A client that hangs then shows as a failed expectation in the test instead of a run that
    // never ends.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    BoardNews news = client.news();
    while (!done(news) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        news = client.news();
    }
    return news;
}

// Idle counts as settled too, so a wait right after send works only because send marks itself Busy
// before it returns. Otherwise the wait would end at once with the news from before the send.
bool settled(const BoardNews& n) {
    return n.sending != BoardNews::Progress::Busy && n.reading != BoardNews::Progress::Busy;
}

TEST(BoardClient, SendsReadsAndFetchesAgainstARealBoard) {
    ScratchFolder data;
    BoardProcess server(
        {"--data", data.path().string(), "--date", k_Day, "--max-frames", "8000", "--rate", "0"});
    ASSERT_EQ(server.error(), "");
    app::BoardClient client("http://127.0.0.1:" + std::to_string(server.port()));

    // Only the call is timed, not the answer: whatever send does on the network has to happen
    // after it has returned.
    const auto before = std::chrono::steady_clock::now();
    client.send(k_Day, "endless", "Ann <b>", dayEndless());
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(200)) << "the send waited";
    BoardNews news = waitForNews(client, settled);
    EXPECT_EQ(news.sending, BoardNews::Progress::Failed) << "a name with markup is refused";
    EXPECT_NE(news.problem.find("name"), std::string::npos) << news.problem;

    // The refused send left nothing on the board, so the same game under a plain name comes in as
    // the first entry, with rank 1.
    client.send(k_Day, "endless", "Ann", dayEndless());
    news = waitForNews(client, settled);
    ASSERT_EQ(news.sending, BoardNews::Progress::Done) << news.problem;
    EXPECT_EQ(news.sentRank, 1);
    // Nothing here asks for the board, so a send that succeeds is expected to bring a fresh
    // reading of it.
    ASSERT_EQ(news.reading, BoardNews::Progress::Done) << news.problem;
    // An assertion rather than an expectation, because entries[0] is indexed below.
    ASSERT_EQ(news.entries.size(), 1u);
    EXPECT_EQ(news.entries[0].name, "Ann");
    EXPECT_EQ(news.entries[0].score, k_DayEndlessScore);

    std::string fetched;
    // The callback may come on a thread of the client's, so `fetched` is written and read under
    // this lock.
    std::mutex m;
    client.fetchEntry(news.entries[0].id, [&](const std::string& replay) {
        const std::lock_guard<std::mutex> lock(m);
        fetched = replay;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        {
            // The lock is let go before the sleep; held through it, it would keep the callback
            // out.
            const std::lock_guard<std::mutex> lock(m);
            if (!fetched.empty() || std::chrono::steady_clock::now() > deadline) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(fetched, dayEndless()) << "the watched replay is the game sent";

    // The news is read without waiting, because a send with an empty replay must fail within the
    // call.
    client.send(k_Day, "endless", "Ann", "");
    EXPECT_EQ(client.news().sending, BoardNews::Progress::Failed);
    EXPECT_EQ(client.news().problem, "no finished game to send");
}

TEST(BoardClient, ABoardThatIsNotThereSaysSoAndOffersNothingStale) {
    // A port nothing listens on: the one a server had before it stopped.
    int port = 0;
    {
        ScratchFolder data;
        // Declared after the folder, so it is destroyed first: the server has stopped before its
        // data is removed.
        BoardProcess gone({"--data", data.path().string()});
        ASSERT_EQ(gone.error(), "");
        port = gone.port();
    }
    app::BoardClient client("http://127.0.0.1:" + std::to_string(port));
    client.send(k_Day, "stage", "Ann", dayEndless());
    const BoardNews news = waitForNews(client, settled);
    EXPECT_EQ(news.sending, BoardNews::Progress::Failed);
    EXPECT_NE(news.problem.find("cannot be reached"), std::string::npos) << news.problem;
    EXPECT_TRUE(news.entries.empty());
}

TEST(BoardNewsText, ThePagesNewsReadsAndWhatIsNotNewsIsLeftOut) {
    // The first line holds the states and the rank, the others an entry each: rank, score, id and
    // name, parted by tabs. Of the four entry lines, the one without tabs and the one whose score
    // is "x" are dropped, which leaves two. Markup and double spaces in a name come through
    // unchanged.
    const BoardNews news = app::boardNewsOfText(
        "2\t3\t2\t\n1\t900\tabc\t<b>Ann</b>\nbad line\n2\tx\tid\tBo\n3\t700\tdef\tCy  Dee");
    EXPECT_EQ(news.sending, BoardNews::Progress::Done);
    EXPECT_EQ(news.sentRank, 3);
    EXPECT_EQ(news.reading, BoardNews::Progress::Done);
    ASSERT_EQ(news.entries.size(), 2u);
    EXPECT_EQ(news.entries[0].name, "<b>Ann</b>");
    EXPECT_EQ(news.entries[1].name, "Cy  Dee");
    EXPECT_EQ(news.entries[1].score, 700);
    for (const char* text : {"", "9\t1\t1\tx", "nonsense"}) {
        const BoardNews none = app::boardNewsOfText(text);
        EXPECT_EQ(none.sending, BoardNews::Progress::Idle) << text;
        EXPECT_TRUE(none.entries.empty()) << text;
    }
}

}  // namespace
