/*
 * Builds the engines, lists them in one array that fixes their order, and shuts them down through
 * it. The array only borrows: the unique_ptr members own the engines, so after Dispose the objects
 * still exist until the context is destroyed, though the array no longer lists them.
 */
#include "framework/ts_context.h"

namespace Tessel {

TsContext::TsContext(BehaviourBase& behaviour, platform::Services& services)
    : Behaviour(behaviour), m_Platform(services) {
    m_Time = std::make_unique<Engine::TsTimeEngine>(services.clock, services.frameTiming, services.log);
    // Engines given *this receive a context still under construction: the accessors of engines
    // built further down would dereference a null pointer at this point.
    m_Storage = std::make_unique<Engine::TsStorageEngine>(*this);
    m_Network = std::make_unique<Engine::TsNetworkEngine>(services.webDownloads);
    m_Graphics = std::make_unique<Engine::TsGraphicsEngine>(*this);
    m_Sound = std::make_unique<Engine::TsSoundEngine>(*this);
    m_InputPointer = std::make_unique<Engine::TsInputPointerEngine>(*this);
    m_InputKey = std::make_unique<Engine::TsInputKeyEngine>(*this);
    m_InputAcceleration = std::make_unique<Engine::TsInputAccelerationEngine>(services.acceleration);
    m_InputGeolocation = std::make_unique<Engine::TsInputGeolocationEngine>(*this);
    m_InputCamera = std::make_unique<Engine::TsInputCameraEngine>(*this);
    // The time engine must stay first: Disposed() looks only at entry 0, and the other engines'
    // frame steps follow the clock's. A new engine needs a place here and a larger k_EngineNum.
    m_EngineArray = {m_Time.get(),
                     m_Storage.get(),
                     m_Network.get(),
                     m_Graphics.get(),
                     m_Sound.get(),
                     m_InputPointer.get(),
                     m_InputKey.get(),
                     m_InputAcceleration.get(),
                     m_InputGeolocation.get(),
                     m_InputCamera.get()};
}

TsContext::~TsContext() {
    Dispose();
}

void TsContext::Dispose() {
    if (Disposed()) return;
    for (IEngine* engine : m_EngineArray) {
        if (engine) engine->Dispose();
    }
    // Clearing comes after the loop, so Disposed() still reads false while the engines shut down.
    // From here on it reads true, which makes the destructor's own call do nothing after an
    // explicit Dispose.
    m_EngineArray.fill(nullptr);
}

}  // namespace Tessel
