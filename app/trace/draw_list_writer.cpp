/*
 * Turns a draw list into JSON text and keeps the last list beside its text. write() compares the
 * new list with the kept one, rebuilds both through the private writer m_Own only when they
 * differ, then hands the kept text to the caller's writer as one raw value.
 */
#include "app/trace/draw_list_writer.h"

#include <cstdint>
#include <cstring>

namespace app {
namespace {

// Bit for bit: 0 and -0 print differently, and a NaN equals nothing.
bool sameBits(float a, float b) {
    std::uint32_t bitsA = 0;
    std::uint32_t bitsB = 0;
    std::memcpy(&bitsA, &a, sizeof a);
    std::memcpy(&bitsB, &b, sizeof b);
    return bitsA == bitsB;
}

}  // namespace

void DrawListWriter::writeFresh(JsonWriter& json, const std::vector<ImageDraw>& draws) {
    json.beginArray();
    for (const auto& draw : draws) {
        json.beginArray().value(draw.image.Path()).value(draw.x).value(draw.y);
        // A zero angle of either sign is left out, so 0 and -0 give the same text here although
        // sameBits tells them apart.
        if (draw.degree != 0.0f) json.value(draw.degree);
        json.endArray();
    }
    json.endArray();
}

bool DrawListWriter::sameAsLast(const std::vector<ImageDraw>& draws) const {
    // Without m_HasLast, a first frame with no draws would match the empty m_Last and copy an
    // empty text instead of "[]".
    if (!m_HasLast || draws.size() != m_Last.size()) return false;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const ImageDraw& now = draws[i];
        const ImageDraw& then = m_Last[i];
        // The catalogue's names are its own constants: the same picture has the same address.
        if (now.image.Path().data() != then.image.Path().data() || now.image.Path().size() != then.image.Path().size())
            return false;
        if (!sameBits(now.x, then.x) || !sameBits(now.y, then.y) || !sameBits(now.degree, then.degree)) return false;
    }
    return true;
}

void DrawListWriter::write(JsonWriter& json, const std::vector<ImageDraw>& draws) {
    if (!sameAsLast(draws)) {
        m_Own.clear();
        writeFresh(m_Own, draws);
        m_LastText.assign(m_Own.text());
        m_Last = draws;
        m_HasLast = true;
    }
    json.raw(m_LastText);
}

}  // namespace app
