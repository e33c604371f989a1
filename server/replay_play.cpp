#include "server/replay_play.h"

#include <utility>

#include "app/options.h"
#include "app/replay/replay_setup.h"
#include "app/replay/replay_start.h"
#include "framework/behaviour_base.h"
#include "framework/engine/ts_graphics_engine.h"
#include "framework/game_loop.h"
#include "framework/ts_proxy.h"
#include "game/ad_mob.h"
#include "game/game_host.h"
#include "platform/headless/headless_platform.h"
#include "platform/input/replay_pointer_input.h"
#include "solver/board_solver.h"

namespace server {

int playReplay(const app::Replay& given, int maxFrames, const std::filesystem::path& storeDirectory,
               const std::function<bool(int frame, const Game& game)>& afterFrame) {
    app::Replay replay = given;
    // The replay's own header decides everything: no command line stands beside it.
    const app::Options noOverrides;
    const app::ReplayConditions conditions = app::replayConditions(noOverrides, replay);
    platform::HeadlessPlatform::Settings settings;
    settings.start = conditions.start;
    settings.screenWidth = conditions.screenWidth;
    settings.screenHeight = conditions.screenHeight;
    settings.language = conditions.language;
    settings.dataDirectory = storeDirectory;
    // No clips: reading them again for every game was most of a verification's cost, and no rule
    // of the game reads the sound (a missing clip plays nothing and says so only in the log, which
    // is dropped). The tests hold the scores and frames verified to the headless runner's.
    settings.soundDirectory = std::filesystem::path();
    platform::HeadlessPlatform platform(settings);
    app::seedReplayStore(platform.preferences(), replay, true, "the replay");
    platform::ReplayPointerInput pointers(std::move(replay.pointers), platform.pointerInput());

    GameHost hosted(platform.services());
    hosted.setPuzzleSolver(&solver::puzzleSolver());
    Tessel::BehaviourBase& game = hosted.host();
    game.Create();
    app::applyReplayStart(hosted.game(), replay);
    Tessel::Engine::TsGraphicsEngine& drawing = game.Proxy().Context().Graphics();
    drawing.KeepFrameDraws(false);
    drawing.KeepFrameQuads(false);
    platform.clock().pinFrame(1);
    pointers.setFrame(1);
    AdMob adMob(platform.services().display, platform.advertising());
    adMob.Start();
    auto wait = game.Enable();
    // Nothing reads the log here; it would only grow.
    platform.log().takeLines();
    platform.audio().advance(platform::k_AudioFramesPerGameFrame);

    using Wait = Tessel::GameLoop::Wait;
    int frame = 1;
    bool stop = afterFrame(frame, hosted.game());
    while (!stop && frame < maxFrames && wait != Wait::Finished) {
        ++frame;
        if (wait == Wait::EndOfFrame) wait = game.Loop().ResumeAtEndOfFrame();
        platform.clock().pinFrame(frame);
        pointers.setFrame(frame);
        wait = game.Loop().ResumeAtNextUpdate();
        platform.log().takeLines();
        platform.audio().advance(platform::k_AudioFramesPerGameFrame);
        stop = afterFrame(frame, hosted.game());
    }
    game.Disable();
    return frame;
}

}  // namespace server
