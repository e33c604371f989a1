#pragma once

#include <any>
#include <cstdint>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/ts_actor.h"

namespace Tessel {

class TsProxy;

/// A screen built from actors ordered by priority. The frame loop updates and draws the current
/// scene just before the game's own update and draw.
class TsScene {
  public:
    TsScene() = default;
    /// Detaches the actors, which may outlive their scene, and stops being the proxy's scene.
    virtual ~TsScene();
    TsScene(const TsScene&) = delete;
    TsScene& operator=(const TsScene&) = delete;

    virtual void DrawScene() {}
    virtual void EnterScene(const std::any& /*state*/) {}
    /// By default, detaches every actor of the scene.
    virtual void LeaveScene();
    virtual void UpdateScene() {}

    /// Detaches every actor, including those still waiting to join.
    void RemoveActorAll();

    /// Actors join and leave at the start of the next `Update` or `Draw`, never while a list is walked.
    /// Adding an actor that is leaving keeps it; adding one that is already in the scene does
    /// nothing; an actor of another scene is refused with a warning.
    void AddActor(TsActor& actor);
    /// Removing an actor that has not joined yet keeps it from joining; an actor of another scene
    /// is left alone.
    void RemoveActor(TsActor& actor);

    void Update();
    void Draw();

    const std::vector<TsActor*>& Actors() const { return m_ActorList; }

    static void Inject(TsProxy* proxy) { s_Proxy = proxy; }

  protected:
    static TsProxy& ts() { return *s_Proxy; }

  private:
    friend class TsActor;

    void SortActorList();
    /// Forgets an actor that is being destroyed, at once.
    void ForgetActor(TsActor* actor);
    template <typename Step>
    void Walk(Step step, bool negative);

    std::vector<TsActor*> m_ActorList;
    std::vector<TsActor*> m_AddActorList;
    std::vector<TsActor*> m_RemoveActorList;
    std::unordered_map<std::type_index, std::vector<TsActor*>> m_TypeToActors;
    std::uint32_t m_NextActorIndex = 0;

    static inline TsProxy* s_Proxy = nullptr;
};

}  // namespace Tessel
