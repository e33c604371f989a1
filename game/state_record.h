#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

/// The game's state record, one line a field:
///
///     FIELD(type, name, initial, onNewGame, replay)
///
/// - `type`: a C++ type; an array is `PLATEWISE_ARRAY(element, size)`, whose comma a macro
///   argument could not hold otherwise.
/// - `initial`: the value at launch, a named code where the field holds one; empty for zero
///   (every element of an array, none for a reference).
/// - `onNewGame`: what `Game::InitState` sets it to as a game begins (`KEEP`: left as it is;
///   `ZEROS`: every element of an array 0).
/// - `replay`: `Traced`, written to every frame of a trace under its own name, in this order;
///   `Carried`, traced and also carried from one game of a session to the next by a replay's
///   `game FIELD VALUE` line (whole numbers only); `Untraced`, neither.
///
/// The members of `Game`, its reset for a new game, the trace writer and the replay's `game` lines
/// are all made from this list: a new field is one line here. Read inside `class Game`, so the
/// codes of `GameConstants` are in scope.
#define PLATEWISE_ARRAY(element, size) std::array<element, size>

// clang-format off
#define PLATEWISE_GAME_STATE(FIELD)                                                                       \
    /* screen, mode and scripting */                                                                      \
    FIELD(int, gameState, TITLE, KEEP, Traced)                                                            \
    FIELD(int, gameMode, ENDLESS, KEEP, Traced)                                                           \
    FIELD(int, playState, k_InPlay, k_InPlay, Traced)                                                     \
    FIELD(int, puzzleState, k_PuzzleInPlay, KEEP, Traced)                                                 \
    FIELD(int, puzzleCheck, , KEEP, Traced)                                                               \
    FIELD(int, playSwitch, k_PlayShowsPage, k_PlayRuns, Traced)                                           \
    FIELD(int, pageNum, k_LessonPageFirst, KEEP, Traced)                                                  \
    FIELD(int, lessonSelect, k_NoLesson, KEEP, Traced)                                                    \
    FIELD(int, showDemo, , KEEP, Traced)                                                                  \
    FIELD(PLATEWISE_ARRAY(bool, 9), playDemoFlags, , ZEROS, Traced)                                       \
    FIELD(int, selectingGameMode, k_NoTitleButton, KEEP, Traced)                                                      \
    FIELD(int, storyPage, , KEEP, Traced)                                                                 \
    FIELD(float, first, 0.0f, KEEP, Traced)                                                               \
    FIELD(bool, eng, false, KEEP, Traced)                                                                 \
    FIELD(int, select, 1, KEEP, Carried)                                                                  \
    /* board: panel[column][ring row] */                                                                  \
    FIELD(PLATEWISE_ARRAY(PLATEWISE_ARRAY(Panel, k_Rows), k_Columns), panel, , KEEP, Traced)              \
    FIELD(PLATEWISE_ARRAY(int, k_Rows), panelY, , KEEP, Traced)                                           \
    FIELD(int, createPanelRow, , 0, Traced)                                                               \
    FIELD(int, scrollFrequency, 5, 40, Traced)                                                            \
    FIELD(int, scrollCount, , 0, Traced)                                                                  \
    FIELD(PLATEWISE_ARRAY(int, k_Columns), scrollOut, , ZEROS, Traced)                                    \
    FIELD(int, rail, , 0, Traced)                                                                         \
    FIELD(int, cakeNum, 2, 2, Traced)                                                                     \
    FIELD(int, colorNum, 2, 2, Traced)                                                                    \
    /* selection and swapping; the spare cells are of no board position, so that the references */       \
    /* are valid before the first touch; touchedCake is the cell of the latest board touch */             \
    FIELD(bool, selectFlag, false, false, Traced)                                                         \
    FIELD(Panel, spareSelected1, , KEEP, Untraced)                                                        \
    FIELD(Panel, spareSelected2, , KEEP, Untraced)                                                        \
    FIELD(Panel, spareTouched, , KEEP, Untraced)                                                          \
    FIELD(Panel*, selectedPanel1, &spareSelected1, KEEP, Traced)                                          \
    FIELD(Panel*, selectedPanel2, &spareSelected2, KEEP, Traced)                                          \
    FIELD(int, selectCount, , KEEP, Carried)                                                              \
    FIELD(Panel*, touchedCake, &spareTouched, KEEP, Traced)                                               \
    FIELD(bool, swappingNow, false, false, Traced)                                                        \
    FIELD(int, changeCount, , 0, Traced)                                                                  \
    /* chain, score and level */                                                                          \
    FIELD(int, eraseFlag, 1, 1, Traced)                                                                   \
    FIELD(bool, rensaFlag, false, false, Traced)                                                          \
    FIELD(int, comboNum, 1, 1, Traced)                                                                    \
    FIELD(int, maxCombo, , 0, Traced)                                                                     \
    FIELD(int, score, , 0, Traced)                                                                        \
    FIELD(int, level, 1, KEEP, Traced)                                                                    \
    FIELD(int, rest, 25, 25, Traced)                                                                      \
    FIELD(int, erasePanels, , 0, Traced)                                                                  \
    FIELD(PLATEWISE_ARRAY(int, 8), deletedCakes, , ZEROS, Traced)                                         \
    FIELD(int, spMon, , 0, Traced)                                                                        \
    FIELD(int, spMil, , 0, Traced)                                                                        \
    FIELD(int, spRare, , 0, Traced)                                                                       \
    FIELD(int, rareNum, , 0, Traced)                                                                      \
    /* danger, time and presentation */                                                                   \
    FIELD(int, isDanger, , 0, Traced)                                                                     \
    FIELD(int, timeElapsed, , 0, Traced)                                                                  \
    FIELD(int, count, , 0, Traced)                                                                        \
    FIELD(int, finishCount, , 0, Traced)                                                                  \
    FIELD(int, allCake, , 0, Traced)                                                                      \
    FIELD(int, face, NORMAL, NORMAL, Traced)                                                              \
    FIELD(int, faceCount, , 0, Traced)                                                                    \
    FIELD(int, flashX, , KEEP, Carried)                                                                   \
    FIELD(int, flashY, , KEEP, Carried)                                                                   \
    FIELD(int, flashCount, , KEEP, Carried)                                                               \
    /* missions */                                                                                        \
    FIELD(PLATEWISE_ARRAY(int, k_MissionCount), normaClear, , KEEP, Traced)                               \
    FIELD(PLATEWISE_ARRAY(DateStampRef, k_MissionCount), normaClearDates, , KEEP, Traced)                 \
    FIELD(PLATEWISE_ARRAY(std::string, k_MissionCount), normaText, , KEEP, Traced)                        \
    FIELD(PLATEWISE_ARRAY(std::string, k_MissionCount), normaTextE, , KEEP, Traced)                       \
    FIELD(PLATEWISE_ARRAY(int, k_MissionCount), attackNumber, , ZEROS, Traced)                            \
    FIELD(int, normaSelect, , 0, Traced)                                                                  \
    FIELD(int, normaCount, , 0, Traced)                                                                   \
    /* records */                                                                                         \
    FIELD(PLATEWISE_ARRAY(int, 5), highScores, , KEEP, Traced)                                            \
    FIELD(PLATEWISE_ARRAY(DateStampRef, 5), highScoreDates, , KEEP, Traced)                               \
    FIELD(int, highCombo, , KEEP, Traced)                                                                 \
    FIELD(DateStampRef, highComboDate, , KEEP, Traced)                                                    \
    FIELD(int, highLevel, , KEEP, Traced)                                                                 \
    FIELD(DateStampRef, highLevelDate, , KEEP, Traced)                                                    \
    FIELD(DateStampRef, dateNow, , KEEP, Traced)                                                          \
    FIELD(PLATEWISE_ARRAY(int, Stage::k_PuzzleStages), puzzleClear, , KEEP, Traced)                                \
    /* the boards of the puzzle stages and the lessons */                                                 \
    FIELD(Stage, stageData, , KEEP, Untraced)                                                             \
    /* touch */                                                                                           \
    FIELD(int, existingPointerFrameCount, , KEEP, Traced)                                                 \
    FIELD(int, touchedPointX, , KEEP, Traced)                                                             \
    FIELD(int, touchedPointY, , KEEP, Traced)                                                             \
    FIELD(int, touchingPointX, , KEEP, Traced)                                                            \
    FIELD(int, touchingPointY, , KEEP, Traced)                                                            \
    FIELD(bool, isTouchingFastBotton, false, false, Traced)                                               \
    FIELD(bool, isTouchingPlayBotton, false, KEEP, Traced)                                                \
    FIELD(bool, isTouchingReturnBotton, false, KEEP, Traced)                                              \
    /* sound, text and the screens' own counters; texts are the scene's labels "Canvas/t0" ... */         \
    /* "Canvas/t14", found by InitText; story the page texts of the lessons and the guide */              \
    FIELD(int, nowBGM, k_NoTuneYet, KEEP, Traced)                                                            \
    FIELD(PLATEWISE_ARRAY(platform::TextLabel*, TEXTNUM), texts, , KEEP, Untraced)                        \
    FIELD(int, textnum, , KEEP, Untraced)                                                                 \
    FIELD(int, secret, , KEEP, Traced)                                                                    \
    FIELD(int, charXD, , KEEP, Traced)                                                                    \
    FIELD(int, demoCount, , KEEP, Traced)                                                                 \
    FIELD(Story, story, , KEEP, Untraced)
// clang-format on

/// `what` for a field the trace writes (Traced or Carried), nothing for the others.
#define PLATEWISE_WHEN_TRACED(replay, what) PLATEWISE_WHEN_TRACED_##replay(what)
#define PLATEWISE_WHEN_TRACED_Traced(what) what
#define PLATEWISE_WHEN_TRACED_Carried(what) what
#define PLATEWISE_WHEN_TRACED_Untraced(what)
/// `what` for a field a replay carries, nothing for the others.
#define PLATEWISE_WHEN_CARRIED(replay, what) PLATEWISE_WHEN_CARRIED_##replay(what)
#define PLATEWISE_WHEN_CARRIED_Traced(what)
#define PLATEWISE_WHEN_CARRIED_Carried(what) what
#define PLATEWISE_WHEN_CARRIED_Untraced(what)

namespace state_record {

/// `onNewGame` of a field a new game leaves as it is.
struct Keep {};
/// `onNewGame` of an array a new game sets to all zeros.
struct Zeros {};

/// Sets `field` to `value` as a game begins, as its `onNewGame` says.
template <class Field, class Value>
void setOnNewGame(Field& field, const Value& value) {
    if constexpr (std::is_same_v<Value, Keep>) {
        return;
    } else if constexpr (std::is_same_v<Value, Zeros>) {
        field.fill({});
    } else {
        field = value;
    }
}

namespace detail {
#define PLATEWISE_COUNT_CARRIED(type, name, initial, onNewGame, replay) \
    PLATEWISE_WHEN_CARRIED(replay, ++count;)
constexpr std::size_t carriedCount() {
    std::size_t count = 0;
    PLATEWISE_GAME_STATE(PLATEWISE_COUNT_CARRIED)
    return count;
}
#undef PLATEWISE_COUNT_CARRIED

#define PLATEWISE_NAME_CARRIED(type, name, initial, onNewGame, replay) \
    PLATEWISE_WHEN_CARRIED(replay, add(#name);)
constexpr std::array<std::string_view, carriedCount()> carriedByName() {
    std::array<std::string_view, carriedCount()> names{};
    std::size_t count = 0;
    // Each name goes in where the names before it are sorted.
    const auto add = [&](std::string_view name) {
        std::size_t at = count++;
        for (; at > 0 && name < names[at - 1]; --at)
            names[at] = names[at - 1];
        names[at] = name;
    };
    PLATEWISE_GAME_STATE(PLATEWISE_NAME_CARRIED)
    return names;
}
#undef PLATEWISE_NAME_CARRIED
}  // namespace detail

/// The fields a replay carries (`game FIELD VALUE`), in the order of their names, as replays
/// write them.
inline constexpr auto k_CarriedFields = detail::carriedByName();

}  // namespace state_record
