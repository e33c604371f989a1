/*
 * Reads an atlas from disk: the manifest at opening, each page's PNG only when it is wanted.
 * `open` builds the object from a parsed manifest, `prefetch` may start a decode on another thread
 * and leave its future in the page's slot, and `page` takes that result or decodes on the spot. A
 * slot keeps only a weak reference to loaded pixels, so a page is shared while some caller holds
 * it and decoded again afterwards. The slots have no lock, so calls on one atlas must not overlap.
 */
#include "platform/pictures/file_atlas.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/pictures/png_page_decoder.h"

namespace platform {
namespace {

// A browser build without threads cannot start one (and cannot catch the failure): it decodes
// each page when it is asked for.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool k_DecodesInBackground = false;
#else
constexpr bool k_DecodesInBackground = true;
#endif

}  // namespace

std::shared_ptr<FileAtlas> FileAtlas::open(const std::filesystem::path& manifestPath, Log& log) {
    std::ifstream in(manifestPath, std::ios::binary);
    if (!in) {
        log.error("no picture atlas at " + manifestPath.string() + ": the game draws no pictures");
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    AtlasManifestResult parsed = parseAtlasManifest(text.str());
    if (!parsed.ok()) {
        log.error("the picture atlas " + manifestPath.string() + " is damaged (" + parsed.error +
                  "): the game draws no pictures");
        return nullptr;
    }
    return std::make_shared<FileAtlas>(manifestPath.parent_path(), std::move(parsed.manifest), log);
}

FileAtlas::FileAtlas(std::filesystem::path directory, AtlasManifest manifest, Log& log)
    : m_Directory(std::move(directory)), m_Manifest(std::move(manifest)), m_Log(log) {
    m_Pages.resize(static_cast<std::size_t>(m_Manifest.pages));
}

std::optional<AtlasSprite> FileAtlas::findSprite(std::string_view name) const {
    // The map is keyed by `std::string` with the default hash, so the view has to be copied into a
    // string for the lookup.
    const auto it = m_Manifest.sprites.find(std::string(name));
    if (it == m_Manifest.sprites.end()) return std::nullopt;
    return it->second;
}

std::filesystem::path FileAtlas::pagePath(int index) const {
    return m_Directory / ("atlas_" + std::to_string(index) + ".png");
}

std::filesystem::path FileAtlas::halfPagePath(int index) const {
    return m_Directory / ("half_" + std::to_string(index) + ".png");
}

bool FileAtlas::useHalfResolution(bool half) {
    // The files are checked only on a switch from full to half. A false answer leaves `m_Half`
    // unset, so pages keep coming at full size.
    if (half && !m_Half) {
        // Every page has its half or none does (an atlas made before they were).
        std::error_code ec;
        for (int i = 0; i < m_Manifest.pages; ++i) {
            if (!std::filesystem::is_regular_file(halfPagePath(i), ec)) return false;
        }
    }
    m_Half = half;
    return true;
}

// Static, with no access to the slots or the log, so that it can run on another thread; a failure
// travels back as a null page with the error text.
FileAtlas::Decoded FileAtlas::decode(const std::filesystem::path& path, int divisor) {
    Decoded decoded;
    auto page = std::make_shared<AtlasPage>();
    if (!decodePngPage(path, *page, decoded.error)) return decoded;
    page->divisor = divisor;
    decoded.page = std::move(page);
    return decoded;
}

void FileAtlas::prefetch(int index) {
    if (!k_DecodesInBackground || index < 0 || index >= m_Manifest.pages) return;
    PageSlot& slot = m_Pages[static_cast<std::size_t>(index)];
    // `get` waits for the running decode, drops its result and leaves the future invalid, so the
    // check below sees a slot with nothing pending.
    if (slot.pending.valid() && slot.pendingDivisor != divisor()) slot.pending.get();  // the other resolution
    if (slot.failed || slot.pending.valid() || !slot.loaded.expired()) return;
    try {
        slot.pendingDivisor = divisor();
        // The path and divisor are copied into the task, so a later change of resolution does not
        // alter a running decode. The launch policy asks for a real thread instead of deferring
        // the work to `get`.
        slot.pending = std::async(std::launch::async, &FileAtlas::decode, currentPath(index), divisor());
    } catch (const std::system_error&) {
        // No thread to be had: `page` decodes it when asked.
    }
}

void FileAtlas::prefetchStartPages() {
    std::ifstream in(m_Directory / "atlas_start.txt", std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    for (int page : parseStartPages(text.str(), m_Manifest.pages))
        prefetch(page);
}

std::shared_ptr<const AtlasPage> FileAtlas::page(int index) {
    if (index < 0 || index >= m_Manifest.pages) return nullptr;
    PageSlot& slot = m_Pages[static_cast<std::size_t>(index)];
    if (slot.failed) return nullptr;
    if (auto alive = slot.loaded.lock()) return alive;

    // The log is written here, on the caller's thread, never by a decoding thread.
    const std::filesystem::path path = currentPath(index);
    // A decode at the other resolution is not what the caller wants now.
    if (slot.pending.valid() && slot.pendingDivisor != divisor()) slot.pending.get();
    // Waits if the background decode is still running. Taking the result empties the future, so
    // the slot no longer keeps the pixels alive.
    Decoded decoded = slot.pending.valid() ? slot.pending.get() : decode(path, divisor());
    if (!decoded.page) {
        // From here on `page` returns null at once and `prefetch` skips the slot, which keeps the
        // error to one per page.
        slot.failed = true;
        m_Log.error("cannot read the atlas page " + path.string() + " (" + decoded.error +
                    "): its pictures are not drawn");
        return nullptr;
    }
    slot.loaded = decoded.page;
    return decoded.page;
}

}  // namespace platform
