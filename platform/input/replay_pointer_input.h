#pragma once

#include <cstddef>
#include <vector>

#include "platform/input/frame_pointer_input.h"

namespace platform {

/// One pointer line of a replay: at `frame`, pointer `pointer` goes down, moves or comes up at
/// (x, y) device-screen pixels, origin bottom-left.
struct ReplayPointerAction {
    enum class Kind { Down, Move, Up };
    int frame = 0;
    Kind kind = Kind::Down;
    float x = 0.0f;
    float y = 0.0f;
    int pointer = 1;
};

/// Plays a replay's pointer lines as touches: a pointer that goes down at frame f is a touch
/// that began at f; it is held at its last position on every later frame until the frame of its
/// up line, where it ends; on the frame after that it is gone.
class ReplayPointerInput {
  public:
    /// `actions` in frame order, each pointer's lines in the order down, moves, up (as a read
    /// replay guarantees). `target` is the platform's pointer input that the engine reads.
    ReplayPointerInput(std::vector<ReplayPointerAction> actions, FramePointerInput& target);

    /// Sets the touches that frame `frame` sees. Frames are given in increasing order.
    void setFrame(int frame);

  private:
    std::vector<ReplayPointerAction> m_Actions;
    std::size_t m_Next = 0;
    FramePointerInput& m_Target;
};

}  // namespace platform
