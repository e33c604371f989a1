#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

/// Where one picture lies in the atlas: its page and its rectangle on that page, in pixels with
/// the origin at the page's top-left corner.
struct AtlasSprite {
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const AtlasSprite&, const AtlasSprite&) = default;
};

/// One page of the atlas as decoded pixels: RGBA, 8 bits a channel, straight alpha, rows from the
/// top.
struct AtlasPage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    /// 2 for a page at half resolution: each pixel stands for 2 x 2 of the page, whose sprite
    /// rectangles stay in full-resolution pixels.
    int divisor = 1;
};

/// A sprite atlas whose sprites are found by name. Pages are decoded only when first asked for,
/// so opening the atlas does not wait for every picture.
class Atlas {
  public:
    virtual ~Atlas() = default;

    virtual int spriteCount() const = 0;
    virtual std::optional<AtlasSprite> findSprite(std::string_view name) const = 0;
    virtual int pageCount() const = 0;
    /// The page's pixels, decoded on first use; nothing when the page cannot be read (reported
    /// once). The atlas keeps no copy that outlives every holder of the answer, so a renderer that
    /// has made a texture of it can let the pixels go.
    virtual std::shared_ptr<const AtlasPage> page(int index) = 0;
    /// Starts decoding page `index` in the background where the atlas can, so that the next
    /// `page(index)` waits less; the pixels are held only until that call takes them. Several
    /// prefetches decode in parallel. An atlas without threads does nothing here.
    virtual void prefetch(int /*index*/) {}
    /// From now on `page` and `prefetch` give pages at half resolution (filtered when the atlas
    /// was made), for a screen that draws the canvas below half its size; or at full resolution
    /// again. False when the atlas has no such pages: then they stay at full resolution.
    virtual bool useHalfResolution(bool /*half*/) { return false; }
};

}  // namespace platform
