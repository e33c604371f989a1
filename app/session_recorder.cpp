#include "app/session_recorder.h"

#include <cstdio>

#include "app/replay_file.h"
#include "app/replay_start.h"
#include "framework/ts_math.h"

namespace app {
namespace {

// The replay's first second sets the volumes (Game::UpdateGame): a press placed after it meets a
// game whose frames ask for nothing a mid-session frame would not.
constexpr int k_EarliestPress = 60;
// The title's counters step once a title frame (Game::DrawTitle): the logo's over 0 … 240, carried
// by the replay; the guide's blink over 1 … 101, which every entry to the title starts from 0, so
// the press is put where the replay's own title frames have brought it to the same count.
constexpr int k_LogoPeriod = 241;
constexpr int k_GuidePeriod = 101;

int wrap(int value, int period) {
    return (value % period + period) % period;
}

std::string clockText(const platform::CalendarFields& f) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", f.year, f.month, f.day, f.hour,
                  f.minute, f.second);
    return buffer;
}

// Whether the game reads `key` from the store (Game::LoadData): a replay carries only those, never
// whatever else the store may hold.
bool gameReads(const std::string& key) {
    for (const char* whole : {"first", "showDemo", "eng", "highCombo", "highLevel"}) {
        if (key == whole) return true;
    }
    static const char* const k_Parts[] = {"", "Year", "Month", "Day", "Hour", "Minute", "Second"};
    // The daily games' keys too (game/daily_records.h): the day picker of a replayed day's stage
    // shows the days cleared as the player saw them.
    for (const char* prefix : {"highScoreDates", "normaClearDates", "highScore", "puzzleClear", "normaClear",
                               "highComboDate", "highLevelDate", "dayClear", "dayEndless"}) {
        const std::string p = prefix;
        if (key.compare(0, p.size(), p) != 0) continue;
        std::size_t at = p.size();
        while (at < key.size() && key[at] >= '0' && key[at] <= '9')
            ++at;
        const std::string part = key.substr(at);
        for (const char* known : k_Parts) {
            if (part == known) return true;
        }
    }
    return false;
}

}  // namespace

bool gameHasEnded(const Game& game) {
    if (game.gameState != Game::PLAYING) return false;
    if (game.gameMode == Game::ENDLESS) return game.playState == Game::GAMEOVER;
    return game.gameMode == Game::PUZZLE && (game.puzzleState == 2 || game.puzzleState == 3);
}

SessionRecorder::SessionRecorder(const Conditions& conditions) : m_Conditions(conditions) {
    ReplayRecorder::Header header;
    header.screenWidth = conditions.screenWidth;
    header.screenHeight = conditions.screenHeight;
    header.language = conditions.language;
    m_Recorder = std::make_unique<ReplayRecorder>(m_Text, header, m_Log);
    // The header is written anew for each game handed out.
    m_Read = m_Text.str().size();
}

void SessionRecorder::takeNewLines() {
    const std::string text = m_Text.str();
    std::size_t at = m_Read;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos) break;
        const std::size_t space = text.find(' ', at);
        Line line;
        line.frame = std::stoi(text.substr(at, space - at));
        line.rest = text.substr(space + 1, end - space - 1);
        m_Lines.push_back(std::move(line));
        at = end + 1;
    }
    // What is handed out is kept in m_Lines: the stream starts again empty.
    m_Text.str(text.substr(at));
    m_Text.seekp(0, std::ios::end);
    m_Read = 0;
}

void SessionRecorder::Stretch::add(const Line& line) {
    const bool down = line.rest.rfind("down ", 0) == 0;
    const bool up = line.rest.rfind("up ", 0) == 0;
    if (closed && !(up && held > 0)) return;
    held += down ? 1 : (up ? -1 : 0);
    lines.push_back(line);
}

void SessionRecorder::afterFrame(int frame, const platform::PointerInput& input,
                                 const Tessel::Engine::TsGraphicsEngine& graphics, const Game& game,
                                 const std::map<std::string, float>& store, platform::TimeStamp now) {
    m_Recorder->recordFrame(frame, input, graphics);
    takeNewLines();

    // A press that begins on the title may lead to a game: the session as the title left it is
    // where a replay of that game starts.
    bool pressed = false;
    for (const Line& line : m_Lines)
        pressed = pressed || line.rest.rfind("down ", 0) == 0;
    if (pressed && m_LastTitle && m_LastTitle->frame == frame - 1) {
        m_Candidate.emplace();
        m_Candidate->start = std::move(*m_LastTitle);
    }
    for (const Line& line : m_Lines) {
        if (m_Candidate) m_Candidate->add(line);
        if (m_Game) m_Game->add(line);
    }
    m_Lines.clear();
    m_LastTitle.reset();

    if (game.gameState == Game::PLAYING && m_LastState != Game::PLAYING && m_Candidate) m_Game = m_Candidate;
    m_LastState = game.gameState;
    if (m_Game && !m_Game->finished && gameHasEnded(game)) m_Game->finished = true;
    if (m_Game && m_Game->finished && game.gameState != Game::PLAYING) m_Game->closed = true;

    if (game.gameState == Game::TITLE) {
        TitleState title;
        title.frame = frame;
        title.now = now;
        title.store = store;
        title.rng = Tessel::TsMath::s_Random;
        for (const char* field : k_CarriedGameFields)
            title.carried.emplace_back(field, carriedGameField(game, field));
        title.guideFrame = game.faceCount;
        m_LastTitle = std::move(title);
    }
}

std::string SessionRecorder::finishedGameReplay() const {
    if (!hasFinishedGame()) return {};
    const TitleState& s = m_Game->start;
    const int press = s.frame + 1;
    const int guide = s.guideFrame;
    const int aligned = k_EarliestPress + wrap(guide - (k_EarliestPress - 1), k_GuidePeriod);
    const int replayPress = press < aligned ? press : aligned;
    const int shift = press - replayPress;
    // Frame n of the replay runs at its clock plus n/60 s: frame replayPress - 1 at the time the
    // title's last frame before the press had.
    const platform::TimeStamp start = s.now.plusTicks(-static_cast<std::int64_t>(replayPress - 1) *
                                                      platform::TimeStamp::k_TicksPerSecond / 60);

    std::ostringstream out;
    out << "# Platewise replay of one game\n";
    out << "screen " << m_Conditions.screenWidth << ' ' << m_Conditions.screenHeight << '\n';
    out << "clock " << clockText(platform::calendarOf(start)) << '\n';
    out << "lang " << (m_Conditions.language == platform::Language::Japanese ? "ja" : "en") << '\n';
    for (const auto& [key, value] : s.store) {
        if (isReplayStoreKey(key) && gameReads(key))
            out << "store " << key << ' ' << replayNumber(value) << '\n';
    }
    out << "rng " << s.rng << '\n';
    for (const auto& [field, value] : s.carried) {
        int first = value;
        // The replay's own title frames before the press move the counter on: it starts as far
        // back as they go.
        if (field == "select") first = wrap(value - (replayPress - 1), k_LogoPeriod);
        out << "game " << field << ' ' << first << '\n';
    }
    for (const Line& line : m_Game->lines)
        out << line.frame - shift << ' ' << line.rest << '\n';
    return out.str();
}

}  // namespace app
