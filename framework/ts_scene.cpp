#include "framework/ts_scene.h"

#include <algorithm>

#include "framework/ts_proxy.h"

namespace Tessel {
namespace {

void erase(std::vector<TsActor*>& list, TsActor* actor) {
    const auto it = std::find(list.begin(), list.end(), actor);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void TsScene::LeaveScene() {
    ts().RemoveActorAll();
}

void TsScene::AddActor(TsActor& actor) {
    actor.m_Scene = this;
    actor.m_Index = m_NextActorIndex++;
    m_TypeToActors[std::type_index(typeid(actor))].push_back(&actor);
    m_AddActorList.push_back(&actor);
}

void TsScene::RemoveActor(TsActor& actor) {
    m_RemoveActorList.push_back(&actor);
}

void TsScene::SortActorList() {
    for (TsActor* actor : m_RemoveActorList) {
        erase(m_ActorList, actor);
        const auto it = m_TypeToActors.find(std::type_index(typeid(*actor)));
        if (it != m_TypeToActors.end()) erase(it->second, actor);
        actor->m_Scene = nullptr;
    }
    m_RemoveActorList.clear();
    m_ActorList.insert(m_ActorList.end(), m_AddActorList.begin(), m_AddActorList.end());
    m_AddActorList.clear();
    // Equal priorities keep their insertion order.
    std::stable_sort(m_ActorList.begin(), m_ActorList.end(),
                     [](const TsActor* a, const TsActor* b) { return a->m_Priority < b->m_Priority; });
}

template <typename Step>
void TsScene::Walk(Step step, bool negative) {
    for (TsActor* actor : m_ActorList) {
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
    for (TsActor* actor : m_ActorList)
        actor->AfterDraw();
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
