#pragma once

#include "framework/i_engine.h"
#include "framework/i_tessel.h"

namespace Tessel {
class TsContext;
}

namespace Tessel::Engine {

/// Named floats that survive a restart, over the platform's preferences store. Keeps no copy:
/// every read goes to the store. A change is in the store at once and on the disk before its frame
/// ends: what one frame saved is written as one atomic write as the frame ends, so the values a
/// frame saves together (a game over's scores and their stamps) land together or not at all.
class TsStorageEngine final : public IStorage, public IEngine {
  public:
    explicit TsStorageEngine(TsContext& context) : m_Context(context) {}

    void Save(const std::string& key, std::optional<float> value) override;
    bool TryLoad(const std::string& key, float& value) override;

    /// Writes what the frame saved, if anything. The frame loop calls it at the end of every frame
    /// (the first frame too, which has no after-draw step).
    void WriteFrameSaves();

    void OnBeforeUpdate(const TsTimeStamp&) override {}
    void OnAfterDraw() override { WriteFrameSaves(); }
    /// A save made after the last frame ended is written here.
    void Dispose() override { WriteFrameSaves(); }

  private:
    TsContext& m_Context;
    bool m_FrameSaved = false;
};

}  // namespace Tessel::Engine
