#pragma once

#include <cstdint>

namespace Tessel {

class TsScene;
class TsProxy;

/// One participant of a scene, updated and drawn in the order of its priority: negative
/// priorities before the scene's own step, the others after it.
class TsActor {
  public:
    /// An actor destroyed while it belongs to a scene leaves it at once.
    virtual ~TsActor();
    TsActor(const TsActor&) = delete;
    TsActor& operator=(const TsActor&) = delete;

    virtual void Update() {}
    virtual void Draw() {}
    virtual void AfterDraw() {}

    static void Inject(TsProxy* proxy) { s_Proxy = proxy; }

    TsScene* Scene() const { return m_Scene; }
    int Priority() const { return m_Priority; }
    std::uint32_t Index() const { return m_Index; }

  protected:
    explicit TsActor(int priority = 0) : m_Priority(priority) {}
    static TsProxy& ts() { return *s_Proxy; }

  private:
    friend class TsScene;

    TsScene* m_Scene = nullptr;
    int m_Priority = 0;
    std::uint32_t m_Index = 0;

    static inline TsProxy* s_Proxy = nullptr;
};

}  // namespace Tessel
