#pragma once

#include <array>
#include <memory>

#include "framework/engine/ts_graphics_engine.h"
#include "framework/engine/ts_input_acceleration_engine.h"
#include "framework/engine/ts_input_camera_engine.h"
#include "framework/engine/ts_input_geolocation_engine.h"
#include "framework/engine/ts_input_key_engine.h"
#include "framework/engine/ts_input_pointer_engine.h"
#include "framework/engine/ts_network_engine.h"
#include "framework/engine/ts_sound_engine.h"
#include "framework/engine/ts_storage_engine.h"
#include "framework/engine/ts_time_engine.h"
#include "framework/frame_journal.h"
#include "platform/services.h"

namespace Tessel {

class BehaviourBase;

/// Owns the ten engines, built in their fixed order; that order is also the order in which they
/// take in each frame, finish it, and are disposed.
class TsContext {
  public:
    static constexpr int k_EngineNum = 10;

    TsContext(BehaviourBase& behaviour, platform::Services& services);
    ~TsContext();
    TsContext(const TsContext&) = delete;
    TsContext& operator=(const TsContext&) = delete;

    /// Disposes every engine in engine order and clears the engine array; a second call does nothing.
    void Dispose();

    BehaviourBase& Behaviour;

    Engine::TsGraphicsEngine& Graphics() { return *m_Graphics; }
    Engine::TsInputAccelerationEngine& InputAcceleration() { return *m_InputAcceleration; }
    Engine::TsInputCameraEngine& InputCamera() { return *m_InputCamera; }
    Engine::TsInputGeolocationEngine& InputGeolocation() { return *m_InputGeolocation; }
    Engine::TsInputKeyEngine& InputKey() { return *m_InputKey; }
    Engine::TsInputPointerEngine& InputPointer() { return *m_InputPointer; }
    Engine::TsNetworkEngine& Network() { return *m_Network; }
    Engine::TsSoundEngine& Sound() { return *m_Sound; }
    Engine::TsStorageEngine& Storage() { return *m_Storage; }
    Engine::TsTimeEngine& Time() { return *m_Time; }
    const Engine::TsTimeEngine& Time() const { return *m_Time; }

    /// The engines in their fixed order; all empty after `Dispose`.
    const std::array<IEngine*, k_EngineNum>& EngineArray() const { return m_EngineArray; }
    bool Disposed() const { return m_EngineArray[0] == nullptr; }

    platform::Services& Platform() { return m_Platform; }
    FrameJournal& Journal() { return m_Journal; }

  private:
    platform::Services& m_Platform;
    FrameJournal m_Journal;

    std::unique_ptr<Engine::TsTimeEngine> m_Time;
    std::unique_ptr<Engine::TsStorageEngine> m_Storage;
    std::unique_ptr<Engine::TsNetworkEngine> m_Network;
    std::unique_ptr<Engine::TsGraphicsEngine> m_Graphics;
    std::unique_ptr<Engine::TsSoundEngine> m_Sound;
    std::unique_ptr<Engine::TsInputPointerEngine> m_InputPointer;
    std::unique_ptr<Engine::TsInputKeyEngine> m_InputKey;
    std::unique_ptr<Engine::TsInputAccelerationEngine> m_InputAcceleration;
    std::unique_ptr<Engine::TsInputGeolocationEngine> m_InputGeolocation;
    std::unique_ptr<Engine::TsInputCameraEngine> m_InputCamera;
    std::array<IEngine*, k_EngineNum> m_EngineArray{};
};

}  // namespace Tessel
