#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "framework/engine/ts_graphics_engine.h"
#include "platform/log/log.h"
#include "platform/input/pointer_input.h"
#include "platform/devices/system_language.h"
#include "platform/time/time_stamp.h"

namespace app {

/// Writes a session's pointers as a replay, so that a headless run plays the same game: the
/// header with the starting conditions, then a line for every pointer that goes down, moves
/// while down, or comes up.
class ReplayRecorder {
  public:
    struct Header {
        int screenWidth = 0;
        int screenHeight = 0;
        platform::CalendarFields clock;
        platform::Language language = platform::Language::Other;
        std::vector<std::pair<std::string, float>> store;
    };

    /// Writes the header at once. Store keys that a replay line cannot carry are left out with
    /// a warning in `log`.
    ReplayRecorder(std::ostream& out, const Header& header, platform::Log& log);

    /// Records what the pointer input gave frame `frame`. `graphics` maps the screen of that
    /// frame; when the window has been resized since the start, positions are written on the
    /// starting screen at the same canvas point, since a replay keeps one screen.
    void recordFrame(int frame, const platform::PointerInput& input,
                     const Tessel::Engine::TsGraphicsEngine& graphics);

    bool ok() const { return m_Error.empty(); }
    /// Why the first write that failed did, or nothing.
    const std::string& error() const { return m_Error; }

  private:
    struct Down {
        int pointer = 0;
        float x = 0.0f;
        float y = 0.0f;
    };
    struct Sample {
        int pointer = 0;
        float x = 0.0f;
        float y = 0.0f;
        bool ended = false;
    };

    void write(int frame, const char* what, float x, float y, int pointer);
    /// Hands what was written to the file, and keeps the reason when that fails.
    void flush();
    Tessel::TsFloat2 onStartScreen(Tessel::TsFloat2 screen,
                                   const Tessel::Engine::TsGraphicsEngine& graphics) const;

    std::ostream& m_Out;
    int m_ScreenWidth;
    int m_ScreenHeight;
    std::vector<Down> m_Down;
    std::vector<Sample> m_Samples;
    std::string m_Error;
};

}  // namespace app
