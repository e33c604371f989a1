/*
 * Checks how a scene orders its actors and how actors join, leave or are destroyed, including
 * while the scene is walking through them. Actors and scenes write to one shared log as they run,
 * and the tests compare that log with the expected order of calls. Adding and removing are
 * requests that settle at the scene's next step, so many tests run an Update or Draw between the
 * request and the check. The last tests cover the links between actor, scene and game when one of
 * them goes away first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "framework/behaviour_base.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_game.h"

using Tessel::TsActor;
using Tessel::TsScene;

namespace {

// Shared by all the tests here and not reset by a fixture, so a test has to clear it before the
// part whose calls it compares.
std::vector<std::string> g_Log;

// Logs a letter for the step and its priority, so U-2 is the update of the actor with priority -2.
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

// Actors are added out of order on purpose, to show that priority decides. Zero counts as not
// negative and runs after the scene. Draw also makes the after-draw pass, once all drawing is
// done, and the scene has no entry of its own there.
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

// With no actor of priority zero or above, the scene's own update must still run, once and after
// the last actor.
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
    // The actor points to its scene from the moment it is added, though it joins the list only at
    // the next step. RemoveActorAll therefore has to clear the waiting ones too, or they would
    // join in the update below.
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
    // Removal is only noted at first; the actor keeps its scene until the next step, which here is
    // Draw, so leaving does not depend on an update.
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

namespace {

/// An actor whose update may run a deed of the test's, to change the scene while it is walked.
class ActingActor : public TsActor {
  public:
    ActingActor(std::string name, int priority) : TsActor(priority), m_Name(std::move(name)) {}
    void Update() override {
        g_Log.push_back(m_Name);
        // The deed runs inside the scene's walk over its actors, after the name is logged, so the
        // actor shows up in the log even when its deed removes it.
        if (deed) deed();
    }
    std::function<void()> deed;

  private:
    std::string m_Name;
};

struct ChangeCase {
    const char* name;
    /// Given the scene, two actors a and b of priority 1 and a third, c, of priority 2, none added yet.
    std::function<void(NamedScene&, ActingActor&, ActingActor&, std::unique_ptr<ActingActor>&)> change;
    /// What two updates after the change run.
    std::vector<std::string> updates;
    // The number of actors the scene still lists after both updates.
    std::size_t actors;
};

}  // namespace

// Joining, leaving and going away at awkward moments leaves each actor in the scene once or not
// at all, never half in it.
TEST(Scene, ActorsJoinAndLeaveCleanly) {
    const ChangeCase cases[] = {
        {"removed before it joined, it never joins",
         [](NamedScene& s, ActingActor& a, ActingActor& b, auto&) {
             s.AddActor(a);
             s.AddActor(b);
             s.RemoveActor(a);
         },
         {"b", "b"},
         1},
        {"added again while leaving, it stays",
         [](NamedScene& s, ActingActor& a, ActingActor& b, auto&) {
             s.AddActor(a);
             s.AddActor(b);
             // This update lets a and b join, so the removal that follows is pending for an actor
             // really in the list. Adding a again cancels it, and a keeps its place before b.
             s.Update();
             s.RemoveActor(a);
             s.AddActor(a);
         },
         {"a", "b", "a", "b"},
         2},
        {"added twice, it runs once",
         [](NamedScene& s, ActingActor& a, ActingActor&, auto&) {
             s.AddActor(a);
             s.AddActor(a);
         },
         {"a", "a"},
         1},
        {"equal priorities run in the order added",
         [](NamedScene& s, ActingActor& a, ActingActor& b, auto& c) {
             // Added as b, c, a: c has priority 2 and goes last, while b stays before a because it
             // was added first. A sort that is not stable could swap them.
             s.AddActor(b);
             s.AddActor(*c);
             s.AddActor(a);
         },
         {"b", "a", "c", "b", "a", "c"},
         3},
        {"destroyed while in the scene, it is gone",
         [](NamedScene& s, ActingActor& a, ActingActor& b, auto& c) {
             s.AddActor(a);
             s.AddActor(*c);
             s.Update();
             s.AddActor(b);
             // Destroying c takes it out of the list while b is still waiting to join; b must join
             // all the same.
             c.reset();
         },
         {"a", "b", "a", "b"},
         2},
        {"destroyed by another actor's update, it is skipped",
         [](NamedScene& s, ActingActor& a, ActingActor&, auto& c) {
             s.AddActor(a);
             s.AddActor(*c);
             // The deed runs in both updates, but the second reset finds an empty pointer and does
             // nothing. In the first, c is destroyed before its turn in the same walk, so the
             // scene must not call it any more.
             a.deed = [&c] { c.reset(); };
         },
         {"a", "a"},
         1},
        {"emptied by an actor's update, the walk stops",
         [](NamedScene& s, ActingActor& a, ActingActor& b, auto& c) {
             s.AddActor(a);
             s.AddActor(b);
             s.AddActor(*c);
             // The scene is emptied while a is running, so b and c lose their turn in this very
             // walk, and the second update runs no actor at all.
             a.deed = [&s] { s.RemoveActorAll(); };
         },
         {"a"},
         0},
    };
    for (const ChangeCase& k : cases) {
        SCOPED_TRACE(k.name);
        NamedScene scene;
        // Declared after the scene, the actors are destroyed before it, so each leaves a scene
        // that still exists.
        ActingActor a("a", 1), b("b", 1);
        auto c = std::make_unique<ActingActor>("c", 2);
        k.change(scene, a, b, c);
        // Some changes run an update of their own, so the log is cleared to count only the two
        // below. The second one shows that the first left nothing pending.
        g_Log.clear();
        scene.Update();
        scene.Update();
        // The scene's own entries are taken out, as the cases list only actors.
        g_Log.erase(std::remove(g_Log.begin(), g_Log.end(), "scene.Update"), g_Log.end());
        EXPECT_EQ(g_Log, k.updates);
        EXPECT_EQ(scene.Actors().size(), k.actors);
        for (const TsActor* actor : scene.Actors())
            EXPECT_EQ(actor->Scene(), &scene);
    }
}

TEST(Scene, AnActorBelongsToOneSceneAndOutlivesIt) {
    testing_support::FakePlatform platform;
    testing_support::RecordingGame game(platform.services);
    game.Create();
    NamedActor actor(0);
    auto first = std::make_unique<NamedScene>();
    NamedScene second;
    first->AddActor(actor);
    second.AddActor(actor);
    // The second scene may neither take the actor over nor detach it from the first. The two
    // refused calls together write a single log line.
    second.RemoveActor(actor);
    EXPECT_EQ(actor.Scene(), first.get());
    EXPECT_EQ(platform.log.lines.size(), 1u);
    // A step of the second scene shows that no request was left waiting there.
    second.Update();
    EXPECT_EQ(actor.Scene(), first.get());
    // The scene does not own its actors: destroying it only clears their link to it.
    first.reset();
    EXPECT_EQ(actor.Scene(), nullptr);
}

TEST(Scene, AnEnteredSceneThatGoesAwayIsForgotten) {
    testing_support::FakePlatform platform;
    testing_support::RecordingGame game(platform.services);
    game.Create();
    auto current = std::make_unique<NamedScene>();
    auto next = std::make_unique<NamedScene>();
    // The request alone does not enter the scene; Enable carries it out, as the next check shows.
    game.Proxy().RequestSceneEnter(current.get(), {});
    game.Enable();
    ASSERT_EQ(game.Proxy().CurrentScene(), current.get());
    // Now one scene is current and another is waiting to be entered. Destroying both must clear
    // the two links, or the resume below would enter or leave a scene that no longer exists.
    game.Proxy().RequestSceneEnter(next.get(), {});
    current.reset();
    next.reset();
    EXPECT_EQ(game.Proxy().CurrentScene(), nullptr);
    g_Log.clear();
    game.Loop().ResumeAtNextUpdate();
    EXPECT_TRUE(g_Log.empty());
    EXPECT_EQ(game.Proxy().CurrentScene(), nullptr);
}
