// The link form of a replay: what reads, what is refused and how it is said, and the game taking a
// link wherever it takes a replay file.
#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/replay/replay_link.h"
#include "tests/support/platewise_binary.h"
#include "tests/support/temp_dir.h"

namespace {

using app::readReplayLink;
using app::replayLinkData;

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Raw deflate of `text` in base64url, without the codec under test: the same bytes another
// implementation (the page, the script) would make, in the reference library's own words.
std::string packedElsewhere(const std::string& text, int level = 6) {
    // Room for everything at once, because deflate is called a single time with Z_FINISH and must
    // not run out of output.
    uLongf size = compressBound(static_cast<uLong>(text.size())) + 64;
    std::string packed(size, '\0');
    z_stream z{};
    // Negative window bits ask zlib for raw deflate, with no zlib header or checksum around it.
    deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(packed.data());
    z.avail_out = static_cast<uInt>(packed.size());
    deflate(&z, Z_FINISH);
    packed.resize(z.total_out);
    deflateEnd(&z);
    return packed;
}

// Writes no '=' padding: three bytes give four characters, two left over give three, and one gives
// two. For 'a', 0x61, v is 0x610000; its top six bits are 24, 'Y', and the next six are 16, 'Q',
// so the result is 'YQ'.
std::string base64url(const std::string& bytes) {
    static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
        const std::size_t n = bytes.size() - i >= 3 ? 4 : bytes.size() - i + 1;
        for (std::size_t k6 = 0; k6 < n; ++k6)
            out += k[(v >> (18 - 6 * k6)) & 63];
    }
    return out;
}

struct BadLink {
    std::string link;
    const char* message;
};

}  // namespace

TEST(ReplayLink, EveryReplayRoundTripsByteForByteInEachFormOfTheAddress) {
    for (const auto& entry : std::filesystem::directory_iterator(PLATEWISE_REPLAY_DIR)) {
        const std::string text = fileText(entry.path());
        const std::string data = replayLinkData(text);
        EXPECT_EQ(data.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos);
        for (const std::string& link : {"https://example.org/platewise/index.html#watch=" + data,
                                        "index.html#watch=" + data, "#watch=" + data}) {
            const app::ReplayLinkRead read = readReplayLink(link);
            ASSERT_TRUE(read.ok()) << entry.path() << ": " << read.error;
            EXPECT_EQ(read.text, text) << entry.path();
        }
        // Another deflater's choices read the same.
        EXPECT_EQ(readReplayLink("#watch=" + base64url(packedElsewhere(text, 1))).text, text);
    }
}

// The compact form opens with the byte 0x01. In the first check '=' goes before the screen line,
// which is kept as it is; frame 20 is 20 after 0, so '20 down' is '20d'; the move in the same
// frame has distance 0, which is left out, giving 'm'; frame 22 is 2 later, giving '2u'.
TEST(ReplayLink, TheCompactFormGivesBackEveryTextByteForByte) {
    // Its spelling, once: pointer lines by their distance in frames and the kind's first letter.
    EXPECT_EQ(
        app::compactReplayText("screen 1080 1920\n20 down 300 1030\n20 move 301 1030 2\n22 up 300.5 1030\n"),
        "\x01=screen 1080 1920\n20d300 1030\nm301 1030 2\n2u300.5 1030\n");
    // Mostly lines that nearly look like pointer lines: doubled spaces, a leading zero, a tab,
    // carriage returns, frames that go backwards, an unknown kind, and a line that already starts
    // with '='. Normalising one of them would change the text, so each must come back as written.
    const std::string texts[] = {
        "",
        "\n",
        "20 down 1 2",
        "20 down 1 2\n\n\n21 up 1 2\n",
        "# comment\n  20 down 1 2\n20  move 1 2\n20 move 1 2 # held\n020 up 1 2\n20 up\t1 2\n",
        "20 down 1 2\r\n21 up 1 2\r\n",
        "30 down 1 2\n20 up 1 2\n1000000001 down 1 2\n=20 down\n d\n",
        "5 jump 1 2\n5 down 1\n5 down 1 2 3 4\n5 down  1 2\n5 down 1 2 \n",
    };
    for (const std::string& text : texts) {
        std::string back;
        std::string error;
        ASSERT_TRUE(app::expandReplayText(app::compactReplayText(text), back, error))
            << text << ": " << error;
        EXPECT_EQ(back, text);
        EXPECT_EQ(readReplayLink("#watch=" + replayLinkData(text)).text, text);
    }
    // An empty line, an unknown kind, an eleven-digit distance, distances that add up to
    // 1000000001, and a line with no position. The first literal is split after \x01 because 'd'
    // is a hex digit and would otherwise join the escape.
    for (const std::string& bad :
         {std::string("\x01"
                      "d1 2\n\nu1 2"),
          std::string("\x01x1 2"), std::string("\x01") + "12345678901d1 2",
          std::string("\x01") + "999999999d1 2\n2u1 2", std::string("\x01") + "5d"}) {
        std::string back;
        std::string error;
        EXPECT_FALSE(app::expandReplayText(bad, back, error)) << bad;
        EXPECT_NE(error.find("compact form"), std::string::npos) << error;
    }
}

// An address with nothing after '#watch=' still counts as a link, so that readReplayLink can say
// what is wrong with it.
TEST(ReplayLink, TellsALinkFromAFileName) {
    EXPECT_TRUE(app::isReplayLink("index.html#watch=abc"));
    EXPECT_TRUE(app::isReplayLink("#watch="));
    EXPECT_FALSE(app::isReplayLink("tests/replays/endless_swap.txt"));
    EXPECT_FALSE(app::isReplayLink("index.html#play=abc"));
}

TEST(ReplayLink, RefusesWhatIsNotAPackedReplayWithAPlainMessage) {
    const std::string good = replayLinkData("screen 1080 1920\n20 down 300 1030\n22 up 300 1030\n");
    // One byte over 1 MB, but a run of one letter packs small, so the refusal has to come from the
    // unpacked size and not from the link's length.
    const std::string huge = base64url(packedElsewhere(std::string((1 << 20) + 1, 'a'), 9));
    // Five characters carry 30 bits, three bytes and six bits over, hence the cut in the middle of
    // a byte. Dropping eight characters takes off six bytes' worth, so that check passes and the
    // unpacking fails instead. Two times 1048576 plus 4 gives the 2097156 in the last row. The
    // escape byte is quoted as the text \x1b, so that it doesn't reach a terminal raw.
    const BadLink cases[] = {
        {"index.html", "the link holds no '#watch=' part"},
        {"index.html#watch=", "the link holds no replay after '#watch='"},
        {"#watch=abc*def<script>", "the link is not base64url from '*def<script>'"},
        {"#watch=" + good + "%20", "the link is not base64url from '%20'"},
        {"#watch=ab\x1b[2Jcd", "the link is not base64url from '\\x1b[2Jcd'"},
        {"#watch=" + std::string(100, 'Q') + "~" + std::string(100, 'Q'),
         "the link is not base64url from '~QQQQQQQQQQQQQQQQQQQQQQQ'..."},
        {"#watch=" + good.substr(0, 5), "the link's data ends in the middle of a byte: it is cut short"},
        {"#watch=" + good.substr(0, good.size() - 8),
         "the link's data is cut short: it does not unpack to the end"},
        {"#watch=" + base64url("this is not deflate at all"),
         "the link's data is not a packed replay: it does not unpack"},
        {"#watch=" + base64url(packedElsewhere("lang en\n") + "more"),
         "the link's data goes on after the packed replay's end"},
        {"#watch=" + huge, "the link unpacks to more than 1 MB: it is not a replay"},
        {"#watch=" + std::string((2 << 20) + 4, 'A'),
         "the link is too long to be a replay (2097156 characters)"},
    };
    for (const BadLink& c : cases) {
        const app::ReplayLinkRead read = readReplayLink(c.link);
        EXPECT_EQ(read.error, c.message) << c.link.substr(0, 60);
        // A refused link gives no text, even when part of it could be unpacked.
        EXPECT_TRUE(read.text.empty());
    }
}

TEST(ReplayLink, TheGameTakesALinkWhereItTakesAReplayFile) {
    testing_support::TempDir dir;
    const std::filesystem::path file = std::filesystem::path(PLATEWISE_REPLAY_DIR) / "endless_swap.txt";
    const std::string link = "https://example.org/index.html#watch=" + replayLinkData(fileText(file));
    for (const auto& [name, replay] :
         {std::pair{"file.jsonl", file.string()}, std::pair{"link.jsonl", link}}) {
        ASSERT_EQ(testing_support::runPlatewise({"--headless", "--frames", "200", "--replay", replay,
                                                 "--trace", (dir.path() / name).string()}),
                  0);
    }
    EXPECT_EQ(fileText(dir.path() / "file.jsonl"), fileText(dir.path() / "link.jsonl"));

    struct Refused {
        std::string link;
        const char* message;
    };
    // The first link is refused as a link. The second unpacks well and is refused as a replay,
    // with 'the link' standing where a file's name would and 2 for the line inside it.
    const Refused refused[] = {
        {"#watch=%%%", "platewise: --replay: the link is not base64url from '%%%'\n"},
        {"#watch=" + replayLinkData("screen 1080 1920\n20 jump 1 2\n"),
         "platewise: the link:2: 'jump' is not one of down, move, up\n"},
    };
    for (const Refused& r : refused) {
        const auto run =
            testing_support::runPlatewiseCapturing({"--headless", "--frames", "5", "--replay", r.link});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, r.message);
    }
}

TEST(ReplayLink, AReplayOfOneGameCarriesTheGeneratorAndTheFieldsAnEarlierGameLeft) {
    // Each value is the largest allowed: 4294967295 for rng, 7 for flashCount, 240 for select.
    std::istringstream good("rng 4294967295\ngame flashCount 7\ngame select 240\n20 down 1 2\n");
    const app::ReplayReadResult read = app::readReplay(good, "r.txt");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.replay.rng, 4294967295u);
    EXPECT_EQ(read.replay.carried,
              (std::vector<std::pair<std::string, int>>{{"flashCount", 7}, {"select", 240}}));

    // 4294967296 does not fit in 32 bits and would wrap to 0, so it must be refused and not cut
    // down. Several other rows go one past a limit: flashX at -1, flashY at 101, selectCount at
    // 11.
    const std::pair<const char*, const char*> bad[] = {
        {"rng 4294967296\n", "r.txt:1: expected 'rng STATE' with a whole number from 1 to 4294967295"},
        {"rng -1\n", "r.txt:1: expected 'rng STATE' with a whole number from 1 to 4294967295"},
        {"rng 1\nrng 2\n", "r.txt:2: a second rng line"},
        {"game score 100\n",
         "r.txt:1: 'score' is not a field a replay carries (flashCount, flashX, flashY, select, "
         "selectCount)"},
        {"game select x\n", "r.txt:1: expected 'game FIELD VALUE' with a whole number as the value"},
        {"game select 1\ngame select 2\n", "r.txt:2: a second 'game select' line"},
        {"20 down 1 2\nrng 1\n", "r.txt:2: the rng line must come before the pointer lines"},
        // The generator's one state it never leaves, and values no game holds: counters that would
        // overflow, or that would never again reach the value that resets them.
        {"rng 0\n", "r.txt:1: expected 'rng STATE' with a whole number from 1 to 4294967295"},
        {"game select 2147483647\n",
         "r.txt:1: 'game select' takes a whole number from 0 to 240, as a game holds it, not 2147483647"},
        {"game flashCount 2147483647\n",
         "r.txt:1: 'game flashCount' takes a whole number from 0 to 7, as a game holds it, not 2147483647"},
        {"game flashCount 9\n",
         "r.txt:1: 'game flashCount' takes a whole number from 0 to 7, as a game holds it, not 9"},
        {"game flashX -1\n",
         "r.txt:1: 'game flashX' takes a whole number from 0 to 100, as a game holds it, not -1"},
        {"game flashY 101\n",
         "r.txt:1: 'game flashY' takes a whole number from 0 to 100, as a game holds it, not 101"},
        {"game selectCount 11\n",
         "r.txt:1: 'game selectCount' takes a whole number from 0 to 10, as a game holds it, not 11"},
    };
    for (const auto& [text, message] : bad) {
        std::istringstream in(text);
        EXPECT_EQ(app::readReplay(in, "r.txt").error, message) << text;
    }
}

TEST(ReplayLink, TheBoundIsTheReplayTextsAndTheWriterMakesNoLinkAReaderRefuses) {
    // A valid replay of exactly the bound, mostly pointer lines, whose compact form is smaller,
    // and one of empty lines, whose compact form is twice as large.
    std::string pointers = "screen 1080 1920\n";
    // Stops short of the bound with room for the last line. At five-digit frames a turn adds 36
    // bytes, fewer than the 64 kept free, so the subtraction below can't wrap round.
    for (int frame = 2; pointers.size() < app::k_MaxReplayLinkText - 64; frame += 2)
        pointers += std::to_string(frame) + " down 540 960\n" + std::to_string(frame + 1) + " up 540 960\n";
    // The '#' and the newline are the 2 taken off, which makes the text exactly as long as the
    // bound.
    pointers += "#" + std::string(app::k_MaxReplayLinkText - pointers.size() - 2, 'x') + "\n";
    const std::string emptyLines(app::k_MaxReplayLinkText, '\n');
    for (const std::string& text : {pointers, emptyLines}) {
        ASSERT_EQ(text.size(), app::k_MaxReplayLinkText);
        const std::string data = replayLinkData(text);
        ASSERT_FALSE(data.empty());
        const app::ReplayLinkRead read = readReplayLink("#watch=" + data);
        EXPECT_TRUE(read.ok()) << read.error;
        // Compared by == inside EXPECT_TRUE, so a failure doesn't print two texts of a megabyte
        // each.
        EXPECT_TRUE(read.text == text);
        std::istringstream in(read.text);
        EXPECT_TRUE(app::readReplay(in, "the link").ok());
        // Packed plainly, by another writer, it reads the same.
        EXPECT_TRUE(readReplayLink("#watch=" + base64url(packedElsewhere(text))).text == text);
    }
    // One byte more: the writer makes no link, and a link of it is refused in either form.
    for (const std::string& text : {pointers + "\n", emptyLines + "\n"}) {
        // The writer reports a text over the bound by returning an empty string.
        EXPECT_EQ(replayLinkData(text), "");
        // The plain packing and the compact one must both be refused by the length of the text
        // they stand for, whatever the compact form's own size.
        for (const std::string& packed :
             {packedElsewhere(text), packedElsewhere(app::compactReplayText(text))}) {
            EXPECT_EQ(readReplayLink("#watch=" + base64url(packed)).error,
                      "the link unpacks to more than 1 MB: it is not a replay");
        }
    }
}

namespace {

struct SharedLinkCase {
    std::string name;
    // The word 'compact' packs the compact form of bytes; another word packs bytes as they are.
    std::string form;
    // Either 'plays', or 'refused:' followed by words the error must hold.
    std::string expected;
    std::string bytes;
};

// Turns \n, \t and \xHH into single bytes; a backslash before another character gives that
// character, and one at the very end stays. With fewer than two characters after it, x is kept as
// a plain letter.
std::string unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        if (c == 'n') {
            out += '\n';
        } else if (c == 't') {
            out += '\t';
        } else if (c == 'x' && i + 2 < text.size()) {
            // For \x1b, i stands on the x: the two digits 1b give 27, and adding 2 lets the loop's
            // own step move past them.
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<SharedLinkCase> sharedLinkCases() {
    std::ifstream in(std::string(PLATEWISE_SOURCE_DIR) + "/tests/app/link_cases.txt");
    std::vector<SharedLinkCase> cases;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::size_t at = 0;
        for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
            fields.push_back(line.substr(at, tab - at));
        fields.push_back(line.substr(at));
        // Fields are parted by real tabs, so a tab inside the bytes has to be written \t. Lines
        // without exactly four fields are left out.
        if (fields.size() == 4) cases.push_back({fields[0], fields[1], fields[2], unescaped(fields[3])});
    }
    return cases;
}

}  // namespace

TEST(ReplayLink, TheLinksThePageIsHeldToAreJudgedByTheRunnersReader) {
    const std::vector<SharedLinkCase> cases = sharedLinkCases();
    ASSERT_GE(cases.size(), 10u);
    for (const SharedLinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Packed by zlib directly and not by replayLinkData, so that a text the writer would
        // refuse can still be made into a link.
        const std::string packed =
            packedElsewhere(c.form == "compact" ? app::compactReplayText(c.bytes) : c.bytes);
        const app::ReplayReadResult read = app::readReplayFileOrLink("index.html#watch=" + base64url(packed));
        if (c.expected == "plays") {
            EXPECT_TRUE(read.ok()) << read.error;
        } else {
            // Anything but 'plays' must begin with 'refused:', so a misspelt expectation fails
            // here. The 8 below is that prefix's length.
            ASSERT_EQ(c.expected.rfind("refused:", 0), 0u) << c.expected;
            EXPECT_NE(read.error.find(c.expected.substr(8)), std::string::npos) << read.error;
        }
    }
}
