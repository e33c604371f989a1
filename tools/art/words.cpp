/*
 * Holds the Japanese and English words painted into the text pictures and finds them by picture
 * name. wordsFor first reduces the names of pictures that share words to one key, then searches
 * the table for an exact match. Names come without the English "e", because each entry carries
 * both languages and the caller picks one.
 */
#include "tools/art/words.h"

#include <array>
#include <utility>

namespace art {
namespace {

// One row of the table below. The array takes its length and element type from its rows, so each
// row has to spell out Entry.
struct Entry {
    std::string_view name;
    Words words;
};

// Each text picture's words, chosen from the place the game shows it.
constexpr std::array k_Words{
    Entry{"img6", {"コンボ", "COMBO"}},
    Entry{"img14", {"エンドレス\nレベル", "ENDLESS\nLEVEL"}},
    Entry{"img15", {"パズル\nステージ", "PUZZLE\nSTAGE"}},
    Entry{"img16", {"レッスン\nばんごう", "LESSON\nNUMBER"}},
    Entry{"img17", {"ひとやすみ", "PAUSE"}},
    Entry{"img18", {"クリア！", "CLEAR!"}},
    Entry{"img19", {"クリア！", "CLEAR!"}},
    Entry{"img20", {"しっぱい…", "FAILED..."}},
    Entry{"img41", {"たっせい！", "ACHIEVED!"}},
    Entry{"img21_0", {"ハイスコア", "High Score"}},
    Entry{"img21_1", {"さいだいコンボ", "Max Combo"}},
    Entry{"img21_2", {"スコア", "Score"}},
    Entry{"img21_3", {"レベル", "Level"}},
    Entry{"img21_4", {"のこり手数", "Moves Left"}},
    Entry{"img21_5", {"ベストコンボ", "Best Combo"}},
    Entry{"img21_6", {"さいこうレベル", "Best Level"}},
    Entry{"img21_7", {"ハイスコア", "High Scores"}},
    Entry{"img21_8", {"ステージ", "Stage"}},
    Entry{"img21_9", {"ミッション", "Mission"}},
    Entry{"img21_10", {"タイム", "Time"}},
    Entry{"img21_11", {"ランキング", "Ranking"}},
    Entry{"img21_12", {"さいだいコンボ", "Best Combo"}},
    Entry{"img21_13", {"さいこうレベル", "Top Level"}},
    Entry{"img21_14", {"しんきろく！", "NEW RECORD!"}},
    Entry{"img22", {"ゲーム\nオーバー", "GAME\nOVER"}},
    Entry{"img25_0", {"ステージをえらぼう", "Choose a Stage"}},
    Entry{"img25_1", {"ベストきろく", "Best Records"}},
    Entry{"img25_2", {"ミッション", "Missions"}},
    Entry{"img25_3", {"レッスン", "Lessons"}},
    Entry{"img25_4", {"きろく", "Records"}},
    Entry{"img26", {"ステージ\n手数", "Stage\nMoves"}},
    Entry{"img27_0", {"エンドレス", "Endless"}},
    Entry{"img27_1", {"パズル", "Puzzle"}},
    Entry{"img27_2", {"きろく", "Records"}},
    Entry{"img27_3", {"レッスン", "Lesson"}},
    Entry{"img27_4", {"ミッション", "Missions"}},
    Entry{"img27_5", {"ハイスコア", "High Scores"}},
    Entry{"img27_6", {"ストーリー", "Story"}},
    Entry{"img44_0", {"ガイド　オン", "Guide  ON"}},
    Entry{"img44_1", {"ガイド　オフ", "Guide  OFF"}},
    Entry{"img80_0", {"チェック", "Check"}},
    Entry{"img80_1", {"あそぶ", "Try it"}},
    Entry{"img80_2", {"おくる", "Send"}},
    Entry{"img80_3", {"しまう", "Keep"}},
    Entry{"img80_4", {"下書き", "Drafts"}},
    Entry{"img80_5", {"ステージをつくる", "Make a Stage"}},
    Entry{"img80_6", {"とどいたステージ", "A Stage for You"}},
    Entry{"Eng", {"English", "English"}},
    Entry{"Jap", {"日本語", "日本語"}},
};

}  // namespace

// Returns the words by value, so the result does not depend on the local key.
Words wordsFor(std::string_view baseName) {
    // The menu buttons share their words between the pressed and the normal picture.
    std::string key(baseName);
    // Swaps the first five characters and keeps the index: "img28_3" becomes "img27_3". A new
    // img27 entry therefore serves both looks of the button.
    if (key.rfind("img28_", 0) == 0) key.replace(0, 5, "img27");
    // The language buttons also share words between their two looks, so the table needs just "Eng"
    // and "Jap".
    if (key == "Eng2") key = "Eng";
    if (key == "Jap2") key = "Jap";
    for (const Entry& entry : k_Words) {
        // Compares whole names, so "img21_1" cannot pick up the entry of "img21_10".
        if (entry.name == key) return entry.words;
    }
    // Not an error: drawGroup asks for every numbered picture, including plates and sushi that
    // have no words. A text picture missing from the table also gets empty words, without any
    // exception here.
    return {};
}

}  // namespace art
