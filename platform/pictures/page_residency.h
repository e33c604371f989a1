#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/pictures/atlas.h"
#include "platform/pictures/render_batches.h"

namespace platform {

/// What a backend does with atlas pages: makes a texture of one, and lets it go.
class PageTextures {
  public:
    enum class Load {
        /// The page is a texture now.
        Ready,
        /// It is on its way (a browser decodes pictures in its own time): asked again next frame.
        Pending,
        /// It cannot be had; the backend has said why. Not asked again.
        Failed,
    };

    virtual ~PageTextures() = default;
    /// Makes page `index` of `atlas` a texture, or starts to. A backend that decodes through the
    /// atlas takes `atlas.page(index)`, makes its texture and drops the pixels.
    virtual Load loadPage(Atlas& atlas, int index) = 0;
    /// Destroys the texture of page `index` (one that `loadPage` answered Ready or Pending for).
    virtual void releasePage(int index) = 0;
};

/// Which atlas pages are textures: the policy every backend shares. A page becomes one when a
/// frame first draws from it, decoded together with every other page that frame lacks, so that a
/// screen's pages decode in parallel where the atlas can; a page no frame has drawn from for
/// `idleFrames` frames is let go, and made again when a frame needs it.
///
/// A backend, each frame: `useAtlas(frame.atlas)`, `require` the pages of the frame's batches,
/// draw the batches whose page is `resident`, `endFrame()`; `releaseAll()` before it goes.
class PageResidency {
  public:
    /// Five seconds at sixty frames a second: long enough that a screen which comes back soon (a
    /// pause, a menu and back) finds its pages, short enough that a screen left behind (the story,
    /// the title during a game) gives its memory back.
    static constexpr int k_DefaultIdleFrames = 300;

    /// What happens to the pages of a screen the game has left.
    enum class LeftScreen {
        /// They wait out the idle limit like any other page.
        Idle,
        /// They go before the next screen's pages are made: when a frame draws from none of the
        /// pages the frame before drew from and needs pages that are not textures, every page it
        /// does not draw from is let go first, so that two screens' pages are never held at once.
        LetGo,
    };

    explicit PageResidency(PageTextures& textures, int idleFrames = k_DefaultIdleFrames,
                           LeftScreen leftScreen = LeftScreen::Idle);
    /// Leaves the textures alone: their owner destroys them (`releaseAll` first, if it wants them
    /// released one by one).
    ~PageResidency();
    PageResidency(const PageResidency&) = delete;
    PageResidency& operator=(const PageResidency&) = delete;

    /// Draws come from `atlas` from now on; the textures of another atlas are let go.
    void useAtlas(const std::shared_ptr<Atlas>& atlas);
    /// Makes every page of `pages` (indices, repeats allowed) a texture if it can, and counts it
    /// as drawn from in the current frame. The pages still missing all start decoding before the
    /// first is waited for.
    void require(const std::vector<int>& pages);
    /// `require` of the pages of a frame's first `count` batches.
    void requireBatchPages(const std::vector<RenderBatch>& batches, std::size_t count);
    /// Whether page `index` is a texture now.
    bool resident(int index) const;
    /// Ends the frame: pages idle for longer than the limit are let go.
    void endFrame();
    /// Lets every texture go.
    void releaseAll();
    int residentCount() const;
    const std::shared_ptr<Atlas>& atlas() const { return m_Atlas; }

  private:
    struct Slot {
        bool resident = false;
        bool pending = false;
        bool failed = false;
        bool used = false;
        std::int64_t lastUsed = 0;
    };

    /// Lets go every page not drawn from in the current frame.
    void releaseUnusedThisFrame();

    PageTextures& m_Textures;
    int m_IdleFrames;
    LeftScreen m_LeftScreen;
    // Whether a page the current frame requires was drawn from in the frame before.
    bool m_SharesPreviousFrame = false;
    std::shared_ptr<Atlas> m_Atlas;
    std::vector<Slot> m_Slots;
    std::vector<int> m_Missing;
    std::vector<int> m_BatchPages;
    std::int64_t m_Frame = 0;
};

}  // namespace platform
