#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "app/trace/game_trace.h"
#include "app/trace/json_writer.h"

class Game;

namespace app {

/// Puts the trace line of the frame that has just been drawn into `json` (cleared first).
void writeTraceFrame(JsonWriter& json, Game& game, const std::vector<std::string>& logLines);
/// The same with the state written by `state`, which remembers what it wrote the frame before.
void writeTraceFrame(JsonWriter& json, GameStateWriter& state, Game& game,
                     const std::vector<std::string>& logLines);

/// Writes the headless trace: one JSON object per frame, after the frame's draw step.
class TraceWriter {
  public:
    /// Opens the file; `ok()` says whether that worked. `bufferBytes` (when not 0) is how much is
    /// gathered before it is handed to the file system: a run that races through its frames wants
    /// much (a line is several kilobytes), a session that may crash wants its last frames on disk.
    explicit TraceWriter(const std::string& path, std::size_t bufferBytes = 0);
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    bool ok() const { return m_File != nullptr; }

    /// Appends the line of the frame that has just been drawn.
    void writeFrame(Game& game, const std::vector<std::string>& logLines);

    /// Whether a write has failed; `error` says why. Later frames are not written.
    bool failed() const { return !m_Error.empty(); }
    /// Writes out what is buffered and closes the file; false when that or any earlier write
    /// failed (a full disk, say), with the reason in `error`.
    bool close();
    const std::string& error() const { return m_Error; }

  private:
    void fail();

    std::FILE* m_File = nullptr;
    JsonWriter m_Json;
    GameStateWriter m_State;
    std::string m_Error;
};

}  // namespace app
