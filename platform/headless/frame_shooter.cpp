#include "platform/headless/frame_shooter.h"

#include <cstring>
#include <stdexcept>

namespace platform {

FrameShooter::FrameShooter(int screenWidth, int screenHeight, Log& log) {
    m_Surface = SDL_CreateRGBSurfaceWithFormat(0, screenWidth, screenHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!m_Surface) throw std::runtime_error(std::string("cannot make a picture surface: ") + SDL_GetError());
    m_SdlRenderer = SDL_CreateSoftwareRenderer(m_Surface);
    if (!m_SdlRenderer) {
        SDL_FreeSurface(m_Surface);
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    m_Renderer = std::make_unique<SdlFrameRenderer>(m_SdlRenderer, log, SdlFrameRenderer::Buffer::Output);
}

FrameShooter::~FrameShooter() {
    m_Renderer.reset();
    SDL_DestroyRenderer(m_SdlRenderer);
    SDL_FreeSurface(m_Surface);
}

void FrameShooter::frameDone(const RenderFrame& frame) {
    // A clear, or a new frame buffer, hides everything drawn before it.
    if (frame.clear ||
        (!m_Waiting.empty() && frame.frameBufferGeneration != m_Waiting.back().frameBufferGeneration)) {
        m_Waiting.clear();
    }
    m_Waiting.push_back(frame);
    if (m_Waiting.size() > k_MaxWaiting) drawWaiting();
}

void FrameShooter::drawWaiting() {
    for (const RenderFrame& frame : m_Waiting)
        m_Renderer->render(frame);
    m_Waiting.clear();
    SDL_RenderFlush(m_SdlRenderer);
}

RgbaPicture FrameShooter::picture() {
    drawWaiting();
    RgbaPicture picture;
    picture.width = m_Surface->w;
    picture.height = m_Surface->h;
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
    SDL_LockSurface(m_Surface);
    const auto* source = static_cast<const std::uint8_t*>(m_Surface->pixels);
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(picture.pixels.data() + row * y, source + static_cast<std::size_t>(m_Surface->pitch) * y,
                    row);
    }
    SDL_UnlockSurface(m_Surface);
    return picture;
}

bool FrameShooter::writeShot(const std::filesystem::path& path, std::string& error) {
    return writePng(path, picture(), error);
}

}  // namespace platform
