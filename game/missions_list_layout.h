#pragma once

#include <algorithm>

#include "game/game_constants.h"

/// Where the missions list puts each mission's cell, from the number of missions alone: five to a
/// row from the top left, rows one under another in the band between the title and the text
/// panel. Thirty fill the band's six rows; more rows share the band, closer together.
namespace missions_list {

inline constexpr int k_Columns = 5;
/// The band: the first row's top, and how far below it the last row's top may stand (the sixth
/// row of thirty), so that the last row's boxes end above the text panel.
inline constexpr int k_Top = 330;
inline constexpr int k_LastRowDrop = 600;
inline constexpr int k_FullPitch = 120;
/// Cells stand this far apart and start this far from the screen's left edge.
inline constexpr int k_ColumnPitch = 114;
inline constexpr int k_Left = 254;
/// A cell's touch box; boxes overlap their neighbours, and the earlier cell wins.
inline constexpr int k_BoxWidth = 125;
inline constexpr int k_BoxHeight = 125;
/// A mark sits this far right of and below its cell's top-left corner; the selection frame at it.
inline constexpr int k_MarkLeft = 20;
inline constexpr int k_MarkTop = 20;
inline constexpr int k_FrameLeft = 5;

/// How far apart the rows of a list of `count` missions stand.
inline constexpr int rowPitch(int count = GameConstants::k_MissionCount) {
    const int rows = (count + k_Columns - 1) / k_Columns;
    return rows <= 1 ? k_FullPitch : std::min(k_FullPitch, k_LastRowDrop / (rows - 1));
}
inline constexpr int cellLeft(int mission) {
    return k_Left + k_ColumnPitch * (mission % k_Columns);
}
inline constexpr int cellTop(int mission, int count = GameConstants::k_MissionCount) {
    return k_Top + rowPitch(count) * (mission / k_Columns);
}

/// The mission whose box holds (x, y), or -1 for none.
inline constexpr int missionAt(int x, int y, int count = GameConstants::k_MissionCount) {
    for (int m = 0; m < count; ++m) {
        if (x >= cellLeft(m) && x < cellLeft(m) + k_BoxWidth && y >= cellTop(m, count) &&
            y < cellTop(m, count) + k_BoxHeight)
            return m;
    }
    return -1;
}

}  // namespace missions_list
