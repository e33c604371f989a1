#pragma once

#include "framework/i_engine.h"
#include "framework/i_tessel.h"

namespace Tessel {
class TsContext;
}

namespace Tessel::Engine {

/// Named floats that survive a restart, over the platform's preferences store. Keeps no copy:
/// every read goes to the store and every change is on the disk before `Save` returns.
class TsStorageEngine final : public IStorage, public IEngine {
  public:
    explicit TsStorageEngine(TsContext& context) : m_Context(context) {}

    void Save(const std::string& key, std::optional<float> value) override;
    bool TryLoad(const std::string& key, float& value) override;

    void OnBeforeUpdate(const TsTimeStamp&) override {}
    void OnAfterDraw() override {}
    void Dispose() override {}

  private:
    TsContext& m_Context;
};

}  // namespace Tessel::Engine
