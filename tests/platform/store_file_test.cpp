// The store file against what a player's disk can hold: values at the edges of float, keys that
// would not read back, links planted where the store writes, stores that cannot be read, stores far
// too large or holding too many keys, a damaged store on a full disk or killed while it is set
// aside, and a data directory whose path is near the system's limit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/file_preferences.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

using testing_support::FakePlatform;
using testing_support::TempDir;

namespace {

// The stream closes on return, so a store opened on the next line sees the whole contents.
void writeFile(const std::filesystem::path& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary);
    out << contents;
}

// A missing file reads as an empty string, so comparing with contents that are not empty also
// proves that the file exists.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Lists directories and links by name as well, without entering them. The set is sorted, so
// comparisons do not depend on the order in which the system lists a directory.
std::set<std::string> namesIn(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

// Compares bits because == holds 0.0f and -0.0f equal, and a lost minus sign would go unnoticed.
bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool mentions(const std::vector<std::string>& lines, const std::string& what) {
    for (const std::string& line : lines) {
        if (line.find(what) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

// Sets and saves in one store, then reads through a second one, which can know the values only
// from the disk.
TEST(StoreFile, EveryKeyAndValueSetAcceptsReadsBackTheSame) {
    // The keys "end" and "end5" come close to the file's closing line, "end" with a space and the
    // count of keys. An entry has a tab after its key, so "end", tab, 1 is still an entry. 200
    // bytes is the longest key taken here; the next test has 201 refused. 3e9 lies above the
    // largest 32-bit int, 2147483647, so a value passed through an int would not survive.
    const std::vector<std::pair<std::string, float>> accepted = {
        {"normaClearDates29Minute", 59.0f},
        {"highScore0", 9999999.0f},
        {"end", 1.0f},
        {"end5", 2.0f},
        {"\xe3\x82\xb9\xe3\x82\xb7", 3.0f},  // a key in Japanese
        {std::string(200, 'k'), 4.0f},
        {"subnormal", std::numeric_limits<float>::denorm_min()},
        {"negativeSubnormal", -1.0e-40f},
        {"smallestNormal", std::numeric_limits<float>::min()},
        {"largest", std::numeric_limits<float>::max()},
        {"lowest", std::numeric_limits<float>::lowest()},
        {"minusZero", -0.0f},
        {"tenth", 0.1f},
        {"beyondInt", 3e9f},
    };
    TempDir dir;
    FakePlatform::MemoryLog log;
    {
        platform::FilePreferences store(dir.path(), log);
        for (const auto& [key, value] : accepted)
            store.set(key, value);
        store.save();
    }
    platform::FilePreferences again(dir.path(), log);
    // One log serves both stores, so this covers warnings from setting, saving and loading. The
    // message after << is evaluated only when the check fails, which is why front() is not called
    // on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_EQ(again.size(), accepted.size());
    for (const auto& [key, value] : accepted)
        EXPECT_TRUE(again.has(key) && sameBits(again.get(key), value)) << key << " " << value;
}

TEST(StoreFile, WhatWouldNotReadBackIsRefusedAtSetWithAWarning) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // An entry is one line of key, tab and value, so a tab or a line break inside a key would
    // split it wrongly, and "end 1" would look like the closing line. The last three have good
    // keys and are refused for their values, which are not finite.
    const std::vector<std::pair<std::string, float>> refused = {
        {"end 1", 1.0f},       {"two words", 1.0f}, {"tab\tkey", 1.0f},
        {"line\nbreak", 1.0f}, {"cr\rkey", 1.0f},   {"\x01control", 1.0f},
        {"del\x7f", 1.0f},     {"", 1.0f},          {std::string(201, 'k'), 1.0f},
        {"highScore0", nan},   {"highScore1", inf}, {"highScore2", -inf},
    };
    TempDir dir;
    FakePlatform::MemoryLog log;
    platform::FilePreferences store(dir.path(), log);
    for (const auto& [key, value] : refused) {
        // Cleared on each round so that the count below is the number of warnings from this one
        // set().
        log.lines.clear();
        store.set(key, value);
        EXPECT_FALSE(store.has(key)) << key;
        // Stops the test here if there is no line, as lines[0] is read next. rfind with position 0
        // matches only at the start of the line, so it tests for a prefix.
        ASSERT_EQ(log.lines.size(), 1u) << key;
        EXPECT_EQ(log.lines[0].rfind("warning: ", 0), 0u) << log.lines[0];
    }
    // Only the last round's warning is still in the log, hence the last key of the list. It shows
    // that a refusal names its key.
    EXPECT_TRUE(mentions(log.lines, "highScore2"));
}

TEST(StoreFile, AStoreWithCrlfLineEndsIsTheSameStore) {
    TempDir dir;
    // Two entries and "end 2" agree, so the line ends are the one unusual thing here. The carriage
    // return has to be dropped from each line, or the header, the values and the count would all
    // carry a stray character.
    writeFile(dir.path() / "store.txt", "platewise-store 1\r\nfirst\t1\r\nhighScore0\t1234\r\nend 2\r\n");
    FakePlatform::MemoryLog log;
    platform::FilePreferences store(dir.path(), log);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_TRUE(store.damagedCopy().empty());
    EXPECT_EQ(store.values(), (std::map<std::string, float>{{"first", 1.0f}, {"highScore0", 1234.0f}}));
}

TEST(StoreFile, AStoreThatCannotBeReadIsLeftInPlaceAndNeverWrittenOver) {
    TempDir dir;
    // A directory under the store's name cannot be read, even by root.
    std::filesystem::create_directory(dir.path() / "store.txt");
    // Found again at the end, this file shows that the directory was neither emptied nor replaced.
    writeFile(dir.path() / "store.txt" / "inside", "kept");
    FakePlatform::MemoryLog log;
    {
        platform::FilePreferences store(dir.path(), log);
        EXPECT_TRUE(store.damagedCopy().empty());
        EXPECT_FALSE(store.notSaving().empty());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("cannot be read"), std::string::npos) << log.lines[0];
        // Unreadable and damaged are different cases: a damaged store is set aside and replaced,
        // an unreadable one must stay untouched, because its contents may be sound.
        EXPECT_EQ(log.lines[0].find("damaged"), std::string::npos) << log.lines[0];
        store.set("first", 1.0f);
        store.save();
        EXPECT_TRUE(store.has("first"));  // the run goes on in memory
    }
    // Checked after the store's scope has closed, so that anything written on destruction would
    // show up as well.
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"store.txt"});
    EXPECT_EQ(readFile(dir.path() / "store.txt" / "inside"), "kept");
}

TEST(StoreFile, AStoreWithoutReadPermissionIsLeftInPlace) {
    TempDir dir;
    const std::string contents = "platewise-store 1\nfirst\t1\nend 1\n";
    writeFile(dir.path() / "store.txt", contents);
    std::filesystem::permissions(dir.path() / "store.txt", std::filesystem::perms::none);
    // Root reads every file: the store is opened by a child that has become an ordinary user.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    // The change of user cannot be undone in this process, so it happens in a child, which answers
    // by exit status: 0 for the expected behaviour, 1 for any other, 3 if it could not change
    // user, 4 if it cannot enter the directory.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first: once the user is no longer root, the process may not change its
        // group.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        if (access(dir.path().c_str(), X_OK) != 0) _exit(4);  // a temporary directory only root may enter
        FakePlatform::MemoryLog log;
        platform::FilePreferences store(dir.path(), log);
        store.set("first", 0.0f);
        store.save();
        const bool saidSo = mentions(log.lines, "cannot be read (Permission denied)");
        // _exit ends the child without running the parent's exit handlers or the rest of the tests
        // a second time.
        _exit(store.damagedCopy().empty() && !store.notSaving().empty() && saidSo ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // Gives the owner read permission back, without which readFile below would see an empty string
    // when the tests do not run as root.
    std::filesystem::permissions(dir.path() / "store.txt", std::filesystem::perms::owner_read);
    if (WEXITSTATUS(status) == 4) GTEST_SKIP() << "an ordinary user cannot reach " << dir.path();
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile(dir.path() / "store.txt"), contents);
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"store.txt"});
}

TEST(StoreFile, AStoreLargerThanAMegabyteIsSetAsideWithoutBeingRead) {
    TempDir dir;
    // Sound in every line, but no store of the game's is this large.
    std::string large = "platewise-store 1\n";
    int keys = 0;
    // Stops at the first size above 1,048,576 bytes. The closing line then gives the true number
    // of keys, which leaves the size as the only ground for setting the file aside.
    for (; large.size() <= 1024 * 1024; ++keys)
        large += "key" + std::to_string(keys) + "\t1\n";
    large += "end " + std::to_string(keys) + "\n";
    writeFile(dir.path() / "store.txt", large);
    FakePlatform::MemoryLog log;
    platform::FilePreferences store(dir.path(), log);
    EXPECT_EQ(store.size(), 0u);
    ASSERT_FALSE(store.damagedCopy().empty());
    EXPECT_TRUE(mentions(log.lines, "larger than 1 MB"));
    // Equal sizes show that the file was kept whole and not cut at the limit.
    EXPECT_EQ(std::filesystem::file_size(store.damagedCopy()), large.size());

    // A file of a gigabyte (sparse: it takes no room) is set aside just as quickly.
    TempDir huge;
    writeFile(huge.path() / "store.txt", "platewise-store 1\n");
    // Growing the file fills it with zeros that read as data but occupy no blocks, so the test
    // needs no gigabyte of disk.
    std::filesystem::resize_file(huge.path() / "store.txt", 1024ull * 1024 * 1024);
    platform::FilePreferences hugeStore(huge.path(), log);
    ASSERT_FALSE(hugeStore.damagedCopy().empty());
    EXPECT_EQ(std::filesystem::file_size(hugeStore.damagedCopy()), 1024ull * 1024 * 1024);
}

TEST(StoreFile, LinksAndOtherRunsFilesWhereTheStoreWritesAreLeftAlone) {
    TempDir dir;
    const std::filesystem::path victim = dir.path() / "victim";
    writeFile(victim, "not the store's");
    // The names a temporary file had, or has, planted as links to another file.
    std::filesystem::create_symlink(victim, dir.path() / "store.txt.tmp");
    // This name holds the test's own process id, which is also the id of the store opened below.
    // Writing through the link would change the victim file.
    std::filesystem::create_symlink(victim, dir.path() / ("store.txt." + std::to_string(getpid()) + ".tmp"));
    // A temporary file of a run that is still going (pid 1 always is).
    writeFile(dir.path() / "store.txt.1.tmp", "another run's");
    // And one of a run that has ended.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    // Until it is waited for, an ended child still holds its process id and would look like a
    // running one. After this call the id belongs to no process, unless the system hands it out
    // again.
    waitpid(child, nullptr, 0);
    const std::string ended = "store.txt." + std::to_string(child) + ".tmp";
    writeFile(dir.path() / ended, "left by a killed run");

    FakePlatform::MemoryLog log;
    {
        platform::FilePreferences store(dir.path(), log);
        store.set("first", 1.0f);
        store.save();
        // The first save creates store.txt and this second one has to replace it, so both ways of
        // writing pass by the planted files.
        store.set("first", 2.0f);
        store.save();
    }
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_EQ(readFile(victim), "not the store's");
    EXPECT_FALSE(std::filesystem::is_symlink(dir.path() / "store.txt"));
    EXPECT_EQ(readFile(dir.path() / "store.txt.1.tmp"), "another run's");
    // The leftover of the ended run is cleared away, while the file of pid 1 above stays: what
    // decides is whether the process in the name still runs.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / ended));
    platform::FilePreferences again(dir.path(), log);
    EXPECT_EQ(again.get("first"), 2.0f);
}

TEST(StoreFile, ADamagedStoreInADirectoryNearThePathLimitIsSetAsideAndTheGameGoesOn) {
    TempDir base;
    std::filesystem::path dir = base.path();
    // Each step adds a slash and 200 letters, 201 in all, and stops between 3869 and 4069
    // characters. The last part fills up to exactly 4070. From a base of 20 characters, 20 steps
    // give 4040, and a slash with 29 letters makes 4070. No single name exceeds 200 letters, since
    // file systems commonly limit a name to 255 bytes.
    while (dir.string().size() < 4070 - 201)
        dir /= std::string(200, 'd');
    dir /= std::string(4070 - dir.string().size() - 1, 'e');
    ASSERT_EQ(dir.string().size(), 4070u);
    std::filesystem::create_directories(dir);
    // Damaged because the closing line promises nine keys and there is one. That one is still
    // recovered, as the check of "first" shows.
    const std::string damaged = "platewise-store 1\nfirst\t1\nend 9\n";
    writeFile(dir / "store.txt", damaged);

    FakePlatform::MemoryLog log;
    {
        platform::FilePreferences store(dir, log);
        EXPECT_FALSE(store.damagedCopy().empty());
        EXPECT_EQ(store.get("first"), 1.0f);
        store.set("highScore0", 5.0f);
        store.save();
    }
    // The damage is reported once, and the later set and save add no warning of their own.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("damaged"), std::string::npos);
    // The damaged copy is there, byte for byte, beside a sound store.
    std::string aside;
    for (const std::string& name : namesIn(dir)) {
        if (name.rfind("store.damaged-", 0) == 0) aside = name;
    }
    ASSERT_FALSE(aside.empty());
    const std::filesystem::path previous = std::filesystem::current_path();
    // On Linux a path may have 4096 bytes with its terminator. With a name such as
    // store.damaged-20260101-000000.txt, 33 characters, the full path would have 4104, so the copy
    // is opened by its bare name from inside the directory.
    std::filesystem::current_path(dir);
    EXPECT_EQ(readFile(aside), damaged);
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    std::filesystem::current_path(previous);
    FakePlatform::MemoryLog secondLog;
    platform::FilePreferences again(dir, secondLog);
    EXPECT_TRUE(secondLog.lines.empty());
    EXPECT_EQ(again.get("highScore0"), 5.0f);
}

TEST(StoreFile, AStoreReadWholeIsOneSetCouldHaveMadeAndTheGameKeysAlwaysFindRoom) {
    // Short keys: 75,002 of them fit in less than a megabyte.
    std::string overfull = "platewise-store 1\n";
    const std::size_t keys = 75'002;
    // Each line takes four bytes and the digits of its number, so the whole text comes to 663,936
    // bytes. Size and closing count are both in order, and only the number of keys is too large.
    for (std::size_t k = 0; k < keys; ++k)
        overfull += "k" + std::to_string(k) + "\t1\n";
    overfull += "end " + std::to_string(keys) + "\n";
    ASSERT_LT(overfull.size(), platform::k_StoreTextMaxBytes);
    TempDir dir;
    writeFile(dir.path() / "store.txt", overfull);
    FakePlatform::MemoryLog log;
    {
        platform::FilePreferences store(dir.path(), log);
        ASSERT_FALSE(store.damagedCopy().empty());
        EXPECT_TRUE(mentions(log.lines, "more than 4096 keys")) << log.lines.front();
        EXPECT_EQ(readFile(store.damagedCopy()), overfull);
        EXPECT_LE(store.size(), platform::k_StoreMaxKeys);
        // What a game over saves.
        log.lines.clear();
        // None of these keys is in the file, so each needs a place of its own. The log was cleared
        // just before, so a refusal for lack of room would show in the check after the save.
        for (int k = 0; k < 42; ++k)
            store.set("record" + std::to_string(k), static_cast<float>(k));
        store.save();
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    }
    platform::FilePreferences again(dir.path(), log);
    // What was written in place of the overfull file is itself sound, and the new keys reached the
    // disk.
    EXPECT_TRUE(again.damagedCopy().empty());
    for (int k = 0; k < 42; ++k)
        EXPECT_EQ(again.get("record" + std::to_string(k)), static_cast<float>(k)) << k;
}

namespace {

/// Opens a store in a child process whose files may not grow past a few bytes, as on a full disk;
/// the child's log, or why the child failed.
std::vector<std::string> openOnAFullDisk(const std::filesystem::path& dir) {
    int answer[2];
    if (pipe(answer) != 0) return {"no pipe"};
    const pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        // Writing past the size limit raises this signal, which by default kills the process.
        // Ignored, it lets the write fail with an error, as a write to a full disk does.
        signal(SIGXFSZ, SIG_IGN);
        // Eight bytes is less than the store's first line. The limit holds for regular files and
        // not for pipes, so the child can still send its log.
        const rlimit full{8, 8};
        setrlimit(RLIMIT_FSIZE, &full);
        FakePlatform::MemoryLog log;
        {
            // The inner scope destroys the store before the log is gathered, so that messages from
            // its destructor would be sent too.
            platform::FilePreferences store(dir, log);
            store.set("highScore0", 5.0f);
            store.save();
        }
        std::string text;
        for (const std::string& line : log.lines)
            text += line + "\n";
        _exit(write(answer[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    // The parent must close its own writing end, or the read loop below would wait forever for the
    // end of the data.
    close(answer[1]);
    std::string text;
    char buffer[4096];
    // Reads until the child has closed its end, and only then waits for it. Waiting first could
    // lock both up if the log were larger than the pipe's buffer.
    for (ssize_t n; (n = read(answer[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(answer[0]);
    waitpid(child, nullptr, 0);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace

TEST(StoreFile, ADamagedStoreOnAFullDiskStaysWhereItIsAndTheRunSavesNothing) {
    TempDir dir;
    const std::string damaged = "platewise-store 1\nfirst\t1\nend 9\n";
    writeFile(dir.path() / "store.txt", damaged);
    const std::vector<std::string> log = openOnAFullDisk(dir.path());
    EXPECT_EQ(readFile(dir.path() / "store.txt"), damaged);
    // No half-written copy or temporary file may remain either.
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"store.txt"});
    EXPECT_TRUE(mentions(log, "no sound store can be written in its place"))
        << (log.empty() ? "" : log.back());
    EXPECT_TRUE(mentions(log, "nothing is saved in this run")) << (log.empty() ? "" : log.back());
}

TEST(StoreFile, KilledWhileADamagedStoreIsSetAsideTheDirectoryKeepsOneOfThem) {
    // Large enough that setting it aside and writing the sound store takes a while.
    std::string damaged = "platewise-store 1\n";
    for (int k = 0; k < 3000; ++k)
        damaged += "key" + std::to_string(k) + "\t" + std::to_string(k) + "\n";
    // Announces one key where there are 3000, which makes the store damaged.
    damaged += "end 1\n";
    std::mt19937 random(20261225);
    // How long a start takes, so that the kills fall across all of it.
    TempDir timing;
    writeFile(timing.path() / "store.txt", damaged);
    const auto started = std::chrono::steady_clock::now();
    {
        FakePlatform::MemoryLog log;
        platform::FilePreferences store(timing.path(), log);
    }
    const auto took =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    // Twice the measured time plus 2 ms: a start of 5 ms gives delays from 0 to 12 ms. Some kills
    // then come before the work begins and some after it has ended, even if a child starts slowly.
    std::uniform_int_distribution<long> delay(0, 2 * took.count() + 2000);
    for (int round = 0; round < 40; ++round) {
        TempDir dir;
        writeFile(dir.path() / "store.txt", damaged);
        const pid_t child = fork();
        if (child == 0) {
            FakePlatform::MemoryLog log;
            // The child calls neither set nor save, because opening the store is what sets the
            // damaged one aside and writes the sound one.
            platform::FilePreferences store(dir.path(), log);
            _exit(0);
        }
        usleep(static_cast<useconds_t>(delay(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Holds for a kill at any moment, so store.txt has to be replaced in one step. Removing it
        // first and writing it anew would leave a gap without a store.
        ASSERT_TRUE(std::filesystem::exists(dir.path() / "store.txt")) << "round " << round;
        const std::string now = readFile(dir.path() / "store.txt");
        // Still the damaged bytes: the kill came before the replacement, nothing is lost, and a
        // copy may or may not exist yet.
        if (now == damaged) continue;
        // The sound store has taken the damaged one's place: its copy is kept, byte for byte.
        std::string aside;
        for (const std::string& name : namesIn(dir.path())) {
            if (name.rfind("store.damaged-", 0) == 0) aside = name;
        }
        ASSERT_FALSE(aside.empty()) << "round " << round;
        EXPECT_EQ(readFile(dir.path() / aside), damaged) << "round " << round;
    }
}

TEST(StoreFile, ADamagedStoreKeptAsideAlreadyIsNotKeptASecondTime) {
    // A run stopped between keeping its copy and replacing the store leaves the same bytes under
    // two names: as a second name of the file (where links can be made), or as a copy.
    const std::string damaged = "platewise-store 1\nhighScore0\t1234\nend 9\n";
    const std::string aside = "store.damaged-20260101-000000.txt";
    for (const bool asLink : {true, false}) {
        SCOPED_TRACE(asLink ? "a second name" : "a copy");
        TempDir dir;
        writeFile(dir.path() / "store.txt", damaged);
        if (asLink) {
            // Both names now lead to the same file. Writing the sound store into that file would
            // change the copy as well, which the comparison of its bytes below would reveal.
            std::filesystem::create_hard_link(dir.path() / "store.txt", dir.path() / aside);
        } else {
            writeFile(dir.path() / aside, damaged);
        }
        FakePlatform::MemoryLog log;
        {
            platform::FilePreferences store(dir.path(), log);
            // The existing copy is recognised by its contents and reported as this run's own, and
            // no further file appears.
            EXPECT_EQ(store.damagedCopy(), dir.path() / aside);
            EXPECT_EQ(store.get("highScore0"), 1234.0f);
            EXPECT_TRUE(store.notSaving().empty()) << store.notSaving();
        }
        EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"store.txt", aside}));
        EXPECT_EQ(readFile(dir.path() / aside), damaged);
        platform::FilePreferences again(dir.path(), log);
        EXPECT_TRUE(again.damagedCopy().empty());
        EXPECT_EQ(again.get("highScore0"), 1234.0f);
    }
    // A kept copy of other bytes is another store's: this one is kept beside it.
    TempDir dir;
    writeFile(dir.path() / "store.txt", damaged);
    // The name is taken by other bytes, so a new copy must neither overwrite this file nor be
    // reported under its name.
    writeFile(dir.path() / aside, damaged + "more");
    FakePlatform::MemoryLog log;
    platform::FilePreferences store(dir.path(), log);
    ASSERT_FALSE(store.damagedCopy().empty());
    EXPECT_NE(store.damagedCopy(), dir.path() / aside);
    EXPECT_EQ(readFile(store.damagedCopy()), damaged);
}

TEST(StoreFile, WhatIsNotARegularFileUnderTheStoresNameIsNeitherReadThroughNorReplaced) {
    const std::string sound = "platewise-store 1\nhighScore0\t1234\nend 1\n";
    // std::function gives the three lambdas one type; the first captures the sound text and the
    // others capture nothing. Each plants something different as store.txt in a fresh directory.
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> planted[] = {
        {"a link to a sound store",
         [&](const std::filesystem::path& dir) {
             writeFile(dir / "elsewhere.txt", sound);
             std::filesystem::create_symlink(dir / "elsewhere.txt", dir / "store.txt");
         }},
        {"a pipe", [](const std::filesystem::path& dir) { mkfifo((dir / "store.txt").c_str(), 0600); }},
        {"a link to a device",
         [](const std::filesystem::path& dir) {
             std::filesystem::create_symlink("/dev/null", dir / "store.txt");
         }},
    };
    for (const auto& [what, plant] : planted) {
        SCOPED_TRACE(what);
        TempDir dir;
        plant(dir.path());
        // symlink_status looks at the link itself, where status would follow it and report the
        // type of its target.
        const auto before = std::filesystem::symlink_status(dir.path() / "store.txt").type();
        FakePlatform::MemoryLog log;
        {
            platform::FilePreferences store(dir.path(), log);
            EXPECT_FALSE(store.notSaving().empty());
            // With the link to a sound store, a size of zero shows that the target was not read,
            // though its contents would have been valid.
            EXPECT_EQ(store.size(), 0u);
            store.set("highScore0", 9.0f);
            store.save();
        }
        EXPECT_TRUE(mentions(log.lines, "cannot be read")) << (log.lines.empty() ? "" : log.lines.front());
        EXPECT_EQ(std::filesystem::symlink_status(dir.path() / "store.txt").type(), before);
        // Only the first case has this file. Its bytes must be unchanged, since saving 9 through
        // the link would have replaced 1234.
        if (std::filesystem::exists(dir.path() / "elsewhere.txt")) {
            EXPECT_EQ(readFile(dir.path() / "elsewhere.txt"), sound);
        }
    }
}
