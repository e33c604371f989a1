#include "framework/ts_scene.h"

#include <algorithm>

#include "framework/ts_proxy.h"

namespace Tessel {
namespace {

bool contains(const std::vector<TsActor*>& list, const TsActor* actor) {
    return std::find(list.begin(), list.end(), actor) != list.end();
}

void erase(std::vector<TsActor*>& list, TsActor* actor) {
    const auto it = std::find(list.begin(), list.end(), actor);
    if (it != list.end()) list.erase(it);
}

}  // namespace

TsActor::~TsActor() {
    if (m_Scene) m_Scene->ForgetActor(this);
}

TsScene::~TsScene() {
    RemoveActorAll();
    if (s_Proxy) s_Proxy->ForgetScene(this);
}

void TsScene::LeaveScene() {
    ts().RemoveActorAll();
}

void TsScene::AddActor(TsActor& actor) {
    if (actor.m_Scene == this) {
        // Back before it left: it stays, with its place and number.
        erase(m_RemoveActorList, &actor);
        return;
    }
    if (actor.m_Scene) {
        if (s_Proxy)
            s_Proxy->Context().Platform().log.warning("[TsScene] an actor of another scene cannot join.");
        return;
    }
    actor.m_Scene = this;
    actor.m_Index = m_NextActorIndex++;
    m_TypeToActors[std::type_index(typeid(actor))].push_back(&actor);
    m_AddActorList.push_back(&actor);
}

void TsScene::RemoveActor(TsActor& actor) {
    if (actor.m_Scene != this || contains(m_RemoveActorList, &actor)) return;
    m_RemoveActorList.push_back(&actor);
}

void TsScene::ForgetActor(TsActor* actor) {
    // The list may be being walked: the place is emptied now and dropped at the next sort.
    std::replace(m_ActorList.begin(), m_ActorList.end(), actor, static_cast<TsActor*>(nullptr));
    erase(m_AddActorList, actor);
    erase(m_RemoveActorList, actor);
    // Being destroyed, it no longer knows its concrete class: every class's list is searched.
    for (auto& [type, actors] : m_TypeToActors)
        erase(actors, actor);
    actor->m_Scene = nullptr;
}

void TsScene::SortActorList() {
    for (TsActor* actor : m_RemoveActorList) {
        erase(m_ActorList, actor);
        // One that never joined does not join now.
        erase(m_AddActorList, actor);
        const auto it = m_TypeToActors.find(std::type_index(typeid(*actor)));
        if (it != m_TypeToActors.end()) erase(it->second, actor);
        actor->m_Scene = nullptr;
    }
    m_RemoveActorList.clear();
    m_ActorList.erase(std::remove(m_ActorList.begin(), m_ActorList.end(), nullptr), m_ActorList.end());
    m_ActorList.insert(m_ActorList.end(), m_AddActorList.begin(), m_AddActorList.end());
    m_AddActorList.clear();
    // Equal priorities keep the order in which the actors were added.
    std::sort(m_ActorList.begin(), m_ActorList.end(), [](const TsActor* a, const TsActor* b) {
        return a->m_Priority != b->m_Priority ? a->m_Priority < b->m_Priority : a->m_Index < b->m_Index;
    });
}

template <typename Step>
void TsScene::Walk(Step step, bool negative) {
    // By index: an actor's step may empty the list (`RemoveActorAll`) or destroy an actor.
    for (std::size_t i = 0; i < m_ActorList.size(); ++i) {
        TsActor* actor = m_ActorList[i];
        if (!actor) continue;
        const bool isNegative = actor->m_Priority < 0;
        if (negative && !isNegative) break;
        if (negative || !isNegative) step(*actor);
    }
}

void TsScene::Update() {
    SortActorList();
    Walk([](TsActor& a) { a.Update(); }, true);
    UpdateScene();
    Walk([](TsActor& a) { a.Update(); }, false);
}

void TsScene::Draw() {
    SortActorList();
    Walk([](TsActor& a) { a.Draw(); }, true);
    DrawScene();
    Walk([](TsActor& a) { a.Draw(); }, false);
    for (std::size_t i = 0; i < m_ActorList.size(); ++i) {
        if (TsActor* actor = m_ActorList[i]) actor->AfterDraw();
    }
}

void TsScene::RemoveActorAll() {
    for (auto& [type, actors] : m_TypeToActors) {
        for (TsActor* actor : actors)
            actor->m_Scene = nullptr;
    }
    m_TypeToActors.clear();
    m_ActorList.clear();
    m_RemoveActorList.clear();
    for (TsActor* actor : m_AddActorList)
        actor->m_Scene = nullptr;
    m_AddActorList.clear();
}

}  // namespace Tessel
