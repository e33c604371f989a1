#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/json_writer.h"

class Game;

namespace app {

/// Puts the trace line of the frame that has just been drawn into `json` (cleared first).
void writeTraceFrame(JsonWriter& json, Game& game, const std::vector<std::string>& logLines);

/// Writes the headless trace: one JSON object per frame, after the frame's draw step.
class TraceWriter {
  public:
    /// Opens the file; `ok()` says whether that worked.
    explicit TraceWriter(const std::string& path);
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    bool ok() const { return m_File != nullptr; }

    /// Appends the line of the frame that has just been drawn.
    void writeFrame(Game& game, const std::vector<std::string>& logLines);

  private:
    std::FILE* m_File = nullptr;
    JsonWriter m_Json;
};

}  // namespace app
