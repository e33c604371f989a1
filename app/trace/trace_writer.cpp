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
    : m_File(std::fopen(path.c_str(), "w")) {
    if (m_File && bufferBytes > 0) std::setvbuf(m_File, nullptr, _IOFBF, bufferBytes);
}

TraceWriter::~TraceWriter() {
    close();
}

void TraceWriter::fail() {
    if (m_Error.empty()) m_Error = errno != 0 ? std::strerror(errno) : "write error";
}

bool TraceWriter::close() {
    if (m_File) {
        errno = 0;
        if (std::fclose(m_File) != 0) fail();
        m_File = nullptr;
    }
    return !failed();
}

void TraceWriter::writeFrame(Game& game, const std::vector<std::string>& logLines) {
    if (!m_File || failed()) return;
    writeTraceFrame(m_Json, m_State, game, logLines);
    m_Json.endLine();
    const std::string_view line = m_Json.text();
    errno = 0;
    if (std::fwrite(line.data(), 1, line.size(), m_File) != line.size()) fail();
}

void writeTraceFrame(JsonWriter& json, Game& game, const std::vector<std::string>& logLines) {
    GameStateWriter state;
    writeTraceFrame(json, state, game, logLines);
}

void writeTraceFrame(JsonWriter& json, GameStateWriter& state, Game& game,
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

    json.key("draws").beginArray();
    for (const auto& draw : graphics.FrameDraws()) {
        json.beginArray().value(draw.image.Path()).value(draw.x).value(draw.y);
        if (draw.degree != 0.0f) json.value(draw.degree);
        json.endArray();
    }
    json.endArray();
    json.key("clear").value(graphics.FrameCleared());

    json.key("texts").beginArray();
    for (const auto& text : journal.texts) {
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

}  // namespace app
