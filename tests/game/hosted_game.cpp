/*
 * Builds a game around a fake platform and drives its frame loop by hand, so that a test can run
 * an exact number of frames, read what the game did in them, and start from a board written as
 * text. Construction fills the store and the clock before the game starts, and m_Wait then carries
 * the loop's resume point from one step to the next. The sound lists come from the journal of the
 * latest frame, not from the whole run.
 */
#include "tests/game/hosted_game.h"

#include <stdexcept>

#include "app/trace/game_trace.h"
#include "app/trace/json_writer.h"
#include "framework/ts_math.h"
#include "platform/time/headless_clock.h"

namespace testing_support {

HostedGame::HostedGame() : HostedGame(Device{}) {}

HostedGame::HostedGame(const Device& device) {
    // Store, language, random state and clock have to be in place before Create and Enable below,
    // because the first frame runs inside this constructor.
    platform.preferences.values = device.store;
    platform.language.value = device.language;
    // Every hosted game starts from the same random state, as every launch does.
    Tessel::TsMath::s_Random = Tessel::TsMath::k_InitialRandomState;
    m_Start = platform::TimeStamp{platform::localTicksOf({2024, 5, 17, 12, 0, 0}), 0};
    platform.clock.current = m_Start;
    platform.clock.ticksPerReading = 1;
    game.Create();
    m_Wait = game.Enable();
}

HostedGame::~HostedGame() {
    game.Disable();
}

void HostedGame::step(int frames) {
    using Wait = Tessel::GameLoop::Wait;
    // Once the loop reports Finished, the remaining frames are dropped, so frame() can advance by
    // less than was asked.
    for (int n = 0; n < frames && m_Wait != Wait::Finished; ++n) {
        // A step can return with the end of its frame still pending. That part is completed here,
        // before the clock moves on to the next frame.
        if (m_Wait == Wait::EndOfFrame) m_Wait = game.Loop().ResumeAtEndOfFrame();
        ++m_Frame;
        // The offset is counted from m_Start, not added to the previous time, so rounding cannot
        // build up. The constructor ran frame 1, so the first step runs frame 2 with index 1.
        platform.clock.current = m_Start.plusTicks(platform::HeadlessClock::frameOffsetTicks(m_Frame - 1));
        m_Wait = game.Loop().ResumeAtNextUpdate();
    }
}

namespace {

std::vector<std::string> playedOn(const Tessel::FrameJournal& journal, Tessel::TsSoundTrack track) {
    std::vector<std::string> names;
    for (const auto& call : journal.sounds) {
        if (call.op == Tessel::FrameJournal::SoundCall::Op::Play && call.track == track) {
            names.emplace_back(call.sound.Path());
        }
    }
    return names;
}

int kindOf(char c) {
    if (c == '.') return 0;
    if (c == 'S') return GameConstants::STONE;
    if (c >= '0' && c <= '7') return c - '0';
    throw std::invalid_argument(std::string("unknown kind character ") + c);
}

int plateOf(char c) {
    switch (c) {
        case 'Y':
            return GameConstants::YELLOW;
        case 'G':
            return GameConstants::GREEN;
        case 'R':
            return GameConstants::RED;
        case 'B':
            return GameConstants::BLUE;
        case 'N':
            return GameConstants::NOTHING;
        case 'A':
            return GameConstants::ALLCOLER;
        default:
            throw std::invalid_argument(std::string("unknown plate character ") + c);
    }
}

}  // namespace

std::vector<std::string> HostedGame::effectsPlayed() {
    return playedOn(journal(), Tessel::TsSoundTrack::SE);
}
std::vector<std::string> HostedGame::tunesPlayed() {
    return playedOn(journal(), Tessel::TsSoundTrack::BGM1);
}

std::string HostedGame::serialisedState() const {
    app::JsonWriter json;
    app::writeGameState(json, game);
    return std::string(json.text());
}

void HostedGame::layBoard(const std::vector<std::string>& rows, const std::vector<std::string>& plates) {
    if (rows.size() != 7 || (!plates.empty() && plates.size() != 7))
        throw std::invalid_argument("seven rows");
    game.InitState();
    game.gameState = Game::PLAYING;
    game.gameMode = Game::ENDLESS;
    game.playState = 0;
    game.playSwitch = 0;
    game.createPanelRow = 0;
    for (int y = 0; y < Game::k_Rows; ++y) {
        // rows[y - 1] is ring row y: rows[0] lies at panelY 0, while ring row 0 sits one PSIZE
        // above the top.
        game.panelY[y] = Game::PSIZE * (y - 1);
        for (int x = 0; x < Game::k_Columns; ++x) {
            Panel& cell = game.panel[x][y];
            cell.initCake();
            cell.xPosition = Game::XSPACE + Game::PSIZE * x;
            cell.yPosition = game.panelY[y] + Game::YSPACE;
            cell.xRow = x;
            cell.yRow = y;
            if (y == 8) cell.SetCakeAndColor(Game::k_UndecidedCake, Game::YELLOW);
            if (y < 1 || y > 7) continue;
            // at() throws std::out_of_range for a row that is too short, by which time part of the
            // board is already laid; characters past the last column are ignored.
            const char kind = rows[y - 1].at(x);
            if (kind == '.') continue;
            cell.SetCakeAndColor(kindOf(kind), plates.empty() ? Game::YELLOW : plateOf(plates[y - 1].at(x)));
        }
    }
}

}  // namespace testing_support
