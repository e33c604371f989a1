/*
 * Hands the shooter each frame it is given up to the last one asked for, then writes whichever
 * shots name that frame. With no shots no shooter is made, and every frame is passed over.
 */
#include "app/headless/headless_shots.h"
#include "platform/strings/shown_text.h"

#include <algorithm>
#include <cstdio>

namespace app {

HeadlessShots::HeadlessShots(std::vector<Shot> shots, int screenWidth, int screenHeight, platform::Log& log)
    : m_Shots(std::move(shots)) {
    for (const Shot& shot : m_Shots)
        m_LastFrame = std::max(m_LastFrame, shot.frame);
    if (!m_Shots.empty())
        m_Shooter = std::make_unique<platform::FrameShooter>(screenWidth, screenHeight, log);
}

void HeadlessShots::afterFrame(int frame, const platform::RenderFrame& picture,
                               const platform::TextLabels* labels, float canvasWidth) {
    if (!m_Shooter || frame > m_LastFrame) return;
    m_Finished = frame == m_LastFrame;
    m_Shooter->frameDone(picture);
    for (const Shot& shot : m_Shots) {
        if (shot.frame != frame) continue;
        std::string error;
        if (!m_Shooter->writeShot(shot.path, error, labels, canvasWidth)) {
            std::fprintf(stderr, "platewise: --shot: cannot write '%s': %s\n",
                         platform::shownText(shot.path).c_str(), platform::shownText(error).c_str());
            // One failed picture does not end the loop: the other shots are still tried, and the
            // run learns of it through failed().
            m_Failed = true;
        }
    }
}

}  // namespace app
