#pragma once

/// The running texts the playing screen writes itself, in both languages.
namespace ScreenTexts {

inline constexpr const char* k_DemoLabelE = "  -DEMO-";
inline constexpr const char* k_DemoLabel = "～デモ中～";
inline constexpr const char* k_MissionPrefixE = "Mission ";
inline constexpr const char* k_MissionSuffixE = " Clear!!";
inline constexpr const char* k_MissionPrefix = "みっしょん";
inline constexpr const char* k_MissionSuffix = " くりあ!!";

}  // namespace ScreenTexts
