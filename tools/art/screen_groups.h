#pragma once

#include <string_view>

namespace art {

/// The screens' shares of the atlas. Each group's pictures are packed onto pages of their own, in
/// this order, so that a screen keeps only its own pages in memory and leaving it lets them all go.
enum class ScreenGroup {
    /// The title: its background, logo, character and buttons; the first frame of a normal start.
    Title,
    /// The board and everything an Endless game draws over it, in either language; also the
    /// digits and the guide character that the menus borrow.
    Playing,
    /// What only puzzles, lessons and the guide add to the board: an Endless game leaves these
    /// pages alone.
    PlayingExtras,
    /// The stage, lesson and record menus and the record screens.
    Menus,
    /// The two pages of the first-run story, in both languages.
    Story,
    /// Catalogue pictures no screen draws.
    Unused,
};
constexpr int k_ScreenGroupCount = 6;

/// The group of the catalogue picture `name`, from the screens that draw it.
ScreenGroup screenGroupOf(std::string_view name);

}  // namespace art
