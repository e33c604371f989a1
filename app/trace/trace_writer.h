#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/trace/draw_list_writer.h"
#include "app/trace/game_trace.h"
#include "app/trace/json_writer.h"

class Game;

namespace app {

/// Puts the trace line of the frame that has just been drawn into `json` (cleared first).
void writeTraceFrame(JsonWriter& json, Game& game, const std::vector<std::string>& logLines);
/// The same with the state and the draws written by `state` and `draws`, which remember what they
/// wrote the frame before.
void writeTraceFrame(JsonWriter& json, GameStateWriter& state, DrawListWriter& draws, Game& game,
                     const std::vector<std::string>& logLines);

/// Writes the headless trace: one JSON object per frame, after the frame's draw step.
class TraceWriter {
  public:
    /// Opens the file; `ok()` says whether that worked. `bufferBytes` (when not 0) is how much is
    /// gathered before it is handed to the file system: a run that races through its frames wants
    /// much (a line is several kilobytes), a session that may crash wants its last frames on disk.
    explicit TraceWriter(const std::string& path, std::size_t bufferBytes = 0);
    /// Writes into a file already open for writing (null: not `ok()`), which it then owns.
    explicit TraceWriter(std::FILE* file, std::size_t bufferBytes = 0);

    /// Writes each line after the first with only what changed since the line before: "frame",
    /// then every other member whose text differs from the last line's, and of "game" only the
    /// fields that differ (the whole "game" left out when none does). A member left out is as in
    /// the line before, so a reader that lays each line over the last gets the full lines back.
    void writeChangesOnly() {
        m_ChangesOnly = true;
        m_Json.markMembers(true);
    }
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
    /// The line of changes in `m_Json`, in `m_Changes`.
    void gatherChanges();

    /// One member of the line being written: its text from key to value, its key, its mark.
    struct Member {
        std::string_view text;
        std::string_view key;
        std::size_t mark = 0;
    };
    /// The members of depth `depth` from mark `i` on, up to the end of their object; `i` is left
    /// there.
    static void membersAt(std::string_view line, const std::vector<JsonWriter::Mark>& marks, std::size_t& i,
                          int depth, std::vector<Member>& out);

    bool m_ChangesOnly = false;
    // Reused from line to line.
    std::vector<Member> m_Top;
    std::vector<Member> m_Fields;
    // The last line's members, outermost and of "game", each as its text from key to value.
    std::vector<std::string> m_LastMembers;
    std::vector<std::string> m_LastGameMembers;
    std::string m_Changes;
    std::FILE* m_File = nullptr;
    JsonWriter m_Json;
    GameStateWriter m_State;
    DrawListWriter m_Draws;
    std::string m_Error;
};

}  // namespace app
