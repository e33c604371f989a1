#include <gtest/gtest.h>

#include "framework/behaviour_base.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_game.h"

using Tessel::TsActor;
using Tessel::TsScene;

namespace {

std::vector<std::string> g_Log;

class NamedActor : public TsActor {
  public:
    NamedActor(int priority) : TsActor(priority) {}
    void Update() override { g_Log.push_back("U" + std::to_string(Priority())); }
    void Draw() override { g_Log.push_back("D" + std::to_string(Priority())); }
    void AfterDraw() override { g_Log.push_back("A" + std::to_string(Priority())); }
};

class NamedScene : public TsScene {
    void UpdateScene() override { g_Log.push_back("scene.Update"); }
    void DrawScene() override { g_Log.push_back("scene.Draw"); }
};

}  // namespace

TEST(Scene, NegativePrioritiesRunBeforeTheSceneAndOthersAfter) {
    g_Log.clear();
    NamedScene scene;
    NamedActor a(3), b(-1), c(0), d(-2);
    for (TsActor* actor : {static_cast<TsActor*>(&a), static_cast<TsActor*>(&b), static_cast<TsActor*>(&c),
                           static_cast<TsActor*>(&d)}) {
        scene.AddActor(*actor);
    }
    scene.Update();
    scene.Draw();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"U-2", "U-1", "scene.Update", "U0", "U3", "D-2", "D-1",
                                               "scene.Draw", "D0", "D3", "A-2", "A-1", "A0", "A3"}));
}

TEST(Scene, AllNegativeActorsUpdateBeforeTheSceneOnly) {
    g_Log.clear();
    NamedScene scene;
    NamedActor a(-1), b(-5);
    scene.AddActor(a);
    scene.AddActor(b);
    scene.Update();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"U-5", "U-1", "scene.Update"}));
}

TEST(Scene, RemoveActorAllDetachesActorsStillWaitingToJoin) {
    NamedScene scene;
    NamedActor joined(0), waiting(1);
    scene.AddActor(joined);
    scene.Update();
    scene.AddActor(waiting);
    EXPECT_EQ(waiting.Scene(), &scene);
    scene.RemoveActorAll();
    EXPECT_EQ(joined.Scene(), nullptr);
    EXPECT_EQ(waiting.Scene(), nullptr);
    g_Log.clear();
    scene.Update();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"scene.Update"}));
}

TEST(Scene, RemovedActorsLeaveAtTheNextStep) {
    NamedScene scene;
    NamedActor a(0);
    scene.AddActor(a);
    scene.Update();
    scene.RemoveActor(a);
    EXPECT_EQ(a.Scene(), &scene);
    scene.Draw();
    EXPECT_EQ(a.Scene(), nullptr);
    EXPECT_TRUE(scene.Actors().empty());
}

TEST(Scene, ProxyRemoveActorAllWithoutACurrentSceneDoesNothing) {
    testing_support::FakePlatform platform;
    testing_support::RecordingGame game(platform.services);
    game.Create();
    game.Proxy().RemoveActorAll();
    EXPECT_EQ(game.Proxy().CurrentScene(), nullptr);
}
