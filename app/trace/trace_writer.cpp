/*
 * Turns a drawn frame into one JSON object and appends it to a file. writeFrame() has
 * writeTraceLine() fill m_Json from the game's context and its frame journal; the text then goes
 * out whole, or gatherChanges() cuts it into members and keeps those that differ from its copies
 * of the last line's. The cutting rests on the marks m_Json sets once writeChangesOnly() has been
 * called. The free writeTraceFrame() functions build the same line without touching a file.
 */
#include "app/trace/trace_writer.h"

#include <cerrno>
#include <cstring>

#include "app/trace/game_trace.h"
#include "framework/ts_context.h"
#include "framework/ts_math.h"

namespace app {
namespace {

using Tessel::FrameJournal;

const char* soundOpName(FrameJournal::SoundCall::Op op) {
    switch (op) {
        case FrameJournal::SoundCall::Op::Play:
            return "play";
        case FrameJournal::SoundCall::Op::Stop:
            return "stop";
        case FrameJournal::SoundCall::Op::Pause:
            return "pause";
        case FrameJournal::SoundCall::Op::Unpause:
            return "unpause";
        case FrameJournal::SoundCall::Op::Level:
            return "level";
    }
    return "?";
}

// The array's shape depends on the operation: ["play", path, track, loop], ["level", track,
// decibel], and name and track alone for the others.
void writeSound(JsonWriter& json, const FrameJournal::SoundCall& call) {
    json.beginArray().value(soundOpName(call.op));
    if (call.op == FrameJournal::SoundCall::Op::Play) json.value(call.sound.Path());
    if (call.op == FrameJournal::SoundCall::Op::Level) {
        json.value(Tessel::TrackName(call.track)).value(call.decibel);
    } else {
        json.value(Tessel::TrackName(call.track));
    }
    if (call.op == FrameJournal::SoundCall::Op::Play) json.value(call.loop);
    json.endArray();
}

}  // namespace

TraceWriter::TraceWriter(const std::string& path, std::size_t bufferBytes)
    : TraceWriter(std::fopen(path.c_str(), "w"), bufferBytes) {}

TraceWriter::TraceWriter(std::FILE* file, std::size_t bufferBytes) : m_File(file) {
    // setvbuf has to come before any other use of the stream; with a null buffer the library
    // allocates its own. With 0 the stream keeps its default buffering.
    if (m_File && bufferBytes > 0) std::setvbuf(m_File, nullptr, _IOFBF, bufferBytes);
}

TraceWriter::~TraceWriter() {
    close();
}

void TraceWriter::fail() {
    // The first reason is kept. The callers zero errno before their call, so an old error is not
    // reported; if it is still 0, a general text is stored, as failed() goes by m_Error not being
    // empty.
    if (m_Error.empty()) m_Error = errno != 0 ? std::strerror(errno) : "write error";
}

bool TraceWriter::close() {
    if (m_File) {
        errno = 0;
        if (std::fclose(m_File) != 0) fail();
        // fclose gives up the stream even when it fails, so the pointer is dropped either way and
        // the destructor cannot close it twice.
        m_File = nullptr;
    }
    return !failed();
}

void TraceWriter::writeFrame(Game& game, const std::vector<std::string>& logLines) {
    if (!m_File || failed()) return;
    writeTraceFrame(m_Json, m_State, m_Draws, game, logLines);
    if (m_ChangesOnly) gatherChanges();
    if (!m_ChangesOnly) m_Json.endLine();
    const std::string_view line = m_ChangesOnly ? std::string_view(m_Changes) : m_Json.text();
    errno = 0;
    if (std::fwrite(line.data(), 1, line.size(), m_File) != line.size()) fail();
}

// Skips marks of other depths and cuts one piece of `line` per member. In {"frame":7,"clear":true}
// the marks stand at 1, 11 and, for the closing brace, 23: the first member ends at 11 - 1 = 10,
// before the comma, the second at 23. The views point into `line` and last only as long as its
// text.
void TraceWriter::membersAt(const std::string_view line, const std::vector<JsonWriter::Mark>& marks,
                            std::size_t& i, int depth, std::vector<Member>& out) {
    out.clear();
    while (i < marks.size()) {
        const JsonWriter::Mark& mark = marks[i];
        if (mark.objectEnd && mark.depth == depth) return;
        if (mark.depth != depth) {
            ++i;
            continue;
        }
        // A member runs to the next mark of its depth or above: a key after a comma, or the end
        // of its object; what lies deeper is inside it.
        std::size_t next = i + 1;
        while (next < marks.size() && marks[next].depth > depth)
            ++next;
        const std::size_t end =
            next < marks.size() ? marks[next].offset - (marks[next].objectEnd ? 0 : 1) : line.size();
        const std::string_view text = line.substr(mark.offset, end - mark.offset);
        const std::size_t close = text.find('"', 1);
        out.push_back({text, text.substr(1, close - 1), i});
        i = next;
    }
}

namespace {

/// Appends `member` after a comma when one is due.
void append(std::string& out, std::string_view member, bool& first) {
    if (!first) out += ',';
    first = false;
    out += member;
}

}  // namespace

// After {"frame":7,"game":{"a":1,"b":2},"clear":true}, the line
// {"frame":8,"game":{"a":1,"b":3},"clear":true} comes out as {"frame":8,"game":{"b":3}}.
void TraceWriter::gatherChanges() {
    const std::string_view line = m_Json.text();
    const std::vector<JsonWriter::Mark>& marks = m_Json.marks();
    std::vector<Member>& top = m_Top;
    std::vector<Member>& fields = m_Fields;
    std::size_t i = 0;
    membersAt(line, marks, i, 1, top);
    // Members are matched by position, so a different count, as on the first line, makes all of
    // them count as changed; "game" goes by the count of its own fields.
    const bool comparable = top.size() == m_LastMembers.size();
    m_Changes.clear();
    m_Changes += '{';
    bool first = true;
    for (std::size_t t = 0; t < top.size(); ++t) {
        const Member& member = top[t];
        if (member.key == "game") {
            // The fields of "game": the marks of depth 2 inside this member.
            std::size_t at = member.mark + 1;
            // Starting inside this member and stopping at the end of its object keeps out keys of
            // depth 2 that belong to other members.
            membersAt(line, marks, at, 2, fields);
            const bool fieldsComparable = fields.size() == m_LastGameMembers.size();
            std::size_t changed = 0;
            std::string gameText = "\"game\":{";
            bool firstField = true;
            for (std::size_t f = 0; f < fields.size(); ++f) {
                if (fieldsComparable && m_LastGameMembers[f] == fields[f].text) continue;
                append(gameText, fields[f].text, firstField);
                ++changed;
            }
            gameText += '}';
            if (changed > 0) append(m_Changes, gameText, first);
            // The old fields are replaced only after the loop above has compared against them.
            m_LastGameMembers.resize(fields.size());
            for (std::size_t f = 0; f < fields.size(); ++f) {
                if (m_LastGameMembers[f] != fields[f].text) m_LastGameMembers[f].assign(fields[f].text);
            }
            continue;
        }
        const bool same = comparable && m_LastMembers[t] == member.text;
        // "frame" goes out even when unchanged, so each line names its frame.
        if (!same || member.key == "frame") append(m_Changes, member.text, first);
    }
    m_Changes += "}\n";
    // These must be copies: the views in `top` point into m_Json's text, which the next frame
    // clears.
    m_LastMembers.resize(top.size());
    for (std::size_t t = 0; t < top.size(); ++t) {
        if (m_LastMembers[t] != top[t].text) m_LastMembers[t].assign(top[t].text);
    }
}

namespace {

// A line on its own (no `draws` to remember the last list) writes its draws straight in.
void writeTraceLine(JsonWriter& json, GameStateWriter& state, DrawListWriter* draws, Game& game,
                    const std::vector<std::string>& logLines);

}  // namespace

void writeTraceFrame(JsonWriter& json, Game& game, const std::vector<std::string>& logLines) {
    // A new state writer for each call has no earlier frame to refer to, so the line stands alone.
    GameStateWriter state;
    writeTraceLine(json, state, nullptr, game, logLines);
}

void writeTraceFrame(JsonWriter& json, GameStateWriter& state, DrawListWriter& draws, Game& game,
                     const std::vector<std::string>& logLines) {
    writeTraceLine(json, state, &draws, game, logLines);
}

namespace {

void writeTraceLine(JsonWriter& json, GameStateWriter& state, DrawListWriter* draws, Game& game,
                    const std::vector<std::string>& logLines) {
    Tessel::TsContext& context = contextOf(game);
    const auto& graphics = context.Graphics();
    const FrameJournal& journal = context.Journal();

    json.clear();
    json.beginObject();
    json.key("frame").value(context.Time().CurrentFrame());
    json.key("rng").value(Tessel::TsMath::s_Random);
    json.key("game");
    state.write(json, game);

    json.key("draws");
    if (draws) {
        draws->write(json, graphics.FrameDraws());
    } else {
        DrawListWriter::writeFresh(json, graphics.FrameDraws());
    }
    json.key("clear").value(graphics.FrameCleared());

    json.key("texts").beginArray();
    for (const auto& text : journal.texts) {
        // One text is [slot, text, x, y, size, [r, g, b, a]]; the two endArray() calls below close
        // the colour, then the text.
        json.beginArray().value(text.slot).value(text.text).value(text.x).value(text.y).value(text.size);
        json.beginArray().value(text.color.r).value(text.color.g).value(text.color.b).value(text.color.a);
        json.endArray().endArray();
    }
    json.endArray();

    json.key("sounds").beginArray();
    for (const auto& call : journal.sounds)
        writeSound(json, call);
    json.endArray();

    json.key("saves").beginArray();
    for (const auto& save : journal.saves) {
        json.beginArray().value(save.key);
        // A save without a value is written as null, so each entry keeps its two elements.
        if (save.value) {
            json.value(*save.value);
        } else {
            json.null();
        }
        json.endArray();
    }
    json.endArray();

    json.key("log").beginArray();
    for (const auto& line : logLines)
        json.value(line);
    json.endArray();
    json.endObject();
}

}  // namespace

}  // namespace app
