// The lessons' pages. Each lesson's pages follow its boards, checkpoints and demonstrations: a
// page before a checkpoint asks for what the player is to do, the page after it says what
// happened.
#include "game/content/story_pages.h"

namespace story_pages {

namespace {
// The closing page shared by the five lessons. Each lesson's array holds its own copy as its last
// element, so it takes a page number in each: 14, 37, 46, 78 and 107 in the joined lesson arrays.
// Page 107 is the very last one, at entries 535 ... 538, with no fifth entry after it. A change of
// wording here reaches all five lessons at once. The guide of the first Endless game does not use
// it.
constexpr StoryPage k_LessonEnd = {{"これでこのレッスンは", "おしまい。", " ", "タッチでメニューに戻るよ。"},
                                   {"That's all for", "this lesson.", " ", "Touch to go back to the menu."}};
}  // namespace

// Fills pages 0 ... 14 of the joined lesson texts, so here the numbers in the comments are also
// the joined ones. Page 12 names plates and sushi, so it holds only for a board that has them.
// Demonstration board 52 fits: its row 7 has two sushi of one kind, then one of another kind and a
// third of the first kind, the last two both on red plates. Swapping these two brings the three
// together in columns 1 ... 3. Changing that board's plates or order means rewording the page.
const std::array<StoryPage, 15> k_HowToPlay = {{
    {{"ようこそ、レッスンへ！", " ", "お寿司の食べ方を", "教えるよ。"},
     {"Welcome to the lesson!", " ", "I'll show you how", "to eat sushi."}},
    {{"お寿司はお皿に", "のっているよ。", "お皿の色は", "黄・緑・赤・青。"},
     {"Every sushi sits", "on a plate.", "The plates are yellow,", "green, red or blue."}},
    {{"同じ色のお皿の", "お寿司どうしは、", "どこにあっても", "入れかえられるよ。"},
     {"Two sushi on plates of the", "same colour can be swapped,", "wherever they are", "on the board."}},
    {{"同じお寿司を", "タテかヨコに３つ以上", "ならべると", "食べられるよ。"},
     {"Line up three or more of", "the same sushi across or down", "and they are eaten.", " "}},
    {{"まぐろ、たまご、えび……", " ", "お寿司の話をしていたら", "おなかがすいてきたなあ。"},
     {"Tuna, egg, shrimp...", " ", "Talking about sushi makes", "me so hungry..."}},
    {{"……おっと、続けよう。", " ", "まずは、好きなお寿司を", "タッチしてね。"},
     {"... oops, let's continue.", " ", "At first, please touch any", "sushi you like."}},
    // 6: the player has picked a sushi.
    {{"そう、そのお寿司を", "選んだよ。", " ", " "}, {"Yes, you have picked", "that sushi.", " ", " "}},
    {{"ちがう色のお皿は暗くなって、", "入れかえられないよ。", " ", " "},
     {"Plates of other colours", "turn dark: they can't be", "swapped with it.", " "}},
    {{"選んだお寿司を", "もう一度タッチすると", "選ぶのをやめられるよ。", " "},
     {"Touch the picked sushi", "again to let go of it.", " ", " "}},
    {{"では、同じ色のお皿の", "お寿司をタッチして、", "入れかえてみよう。", " "},
     {"Now touch a sushi on a plate", "of the same colour to swap", "the two.", " "}},
    // 10: the player has swapped.
    {{"じょうずにできたね！", " ", "２つのお寿司が", "入れかわったよ。"},
     {"Well done!", " ", "The two sushi have", "changed places."}},
    {{"次は、お寿司を", "食べてみよう。", " ", "新しいお皿を出すね。"},
     {"Next, let's eat", "some sushi.", " ", "Here is a new board."}},
    {{"赤いお皿のまぐろとたまごを", "入れかえて、", "たまごを３つ", "ならべてみよう。"},
     {"Swap the tuna and the egg", "on the red plates", "to line up", "three eggs."}},
    // 13: the player has eaten a line.
    {{"おいしい！", " ", "３つならんだお寿司が", "食べられたね。"},
     {"Delicious!", " ", "The three in a line", "have been eaten."}},
    k_LessonEnd,
}};

// Starts at page 15 of the joined texts, so page 4 here is page 19 there. Demonstration board 53
// fits pages 3 ... 6: swapping the two red plates of row 7 lines up three in columns 1 ... 3. Once
// they are eaten, the two sushi above columns 2 and 3 drop beside the one swapped into column 4,
// which makes the second match. Board 55 fits pages 14 ... 19: one swap of yellow plates in row 7
// lines up three, and a second one, within column 4, brings down the fourth while the line is
// being eaten.
const std::array<StoryPage, 23> k_Combo1 = {{
    {{"このレッスンでは", "コンボについて", "教えるよ。", " "},
     {"In this lesson", "you'll learn about", "combos.", " "}},
    {{"お寿司が食べられると、", "上のお寿司が", "すき間に落ちてくるよ。", " "},
     {"When sushi are eaten,", "the sushi above drop", "into the gap.", " "}},
    {{"落ちたお寿司がそろうと", "それも食べられるよ。", " ", "これがコンボ！"},
     {"If the dropped sushi line up,", "they are eaten too.", " ", "That's a combo!"}},
    {{"赤いお皿のえびとたまごを", "入れかえて、", "どうなるか", "見てみよう。"},
     {"Swap the shrimp and the egg", "on the red plates and", "see what happens.", " "}},
    // 4: the eggs are being eaten.
    {{"たまごが３つ", "食べられたね。", " ", "上のえびを見ていてね。"},
     {"Three eggs are", "being eaten.", " ", "Now watch the shrimp above."}},
    {{"えびが落ちてくるよ……", " ", " ", " "}, {"Down come the shrimp...", " ", " ", " "}},
    // 6: the shrimp have been eaten too.
    {{"落ちたえびがそろって、", "食べられたね。", " ", "２コンボだよ！"},
     {"The shrimp lined up", "and were eaten too.", " ", "A combo of two!"}},
    {{"コンボが続くほど", "点数が何倍にもなるよ。", " ", "次のお皿を見てみよう。"},
     {"The longer the combo,", "the more each sushi scores.", " ", "Let's try another board."}},
    {{"今度はぼくがやるよ。", " ", "よく見ていてね。", " "},
     {"This time I'll play.", " ", "Watch closely!", " "}},
    // 9: the tuna of one column eaten at once.
    {{"タテにならんだまぐろが", "まとめて食べられているね。", " ", " "},
     {"The tuna in the column", "are eaten all at once.", " ", " "}},
    {{"次は左のえびを", "ならべてみるよ。", " ", " "},
     {"Next I'll line up", "the shrimp on the left.", " ", " "}},
    // 11: the shrimp of the left column eaten.
    {{"タテに３つならんだえびも", "食べられたね。", " ", " "},
     {"The three shrimp in", "the column were eaten too.", " ", " "}},
    {{"ヨコでもタテでも、", "３つそろえば", "食べられるよ。", " "},
     {"Across or down,", "three in a line", "are eaten.", " "}},
    {{"次は、もっとすごい", "技を見せるよ。", " ", "新しいお皿を出すね。"},
     {"Next I'll show you", "a cleverer trick.", " ", "Here is a new board."}},
    {{"まずは黄色いお皿の", "たまごを選ぶよ。", " ", " "},
     {"First I pick the egg", "on the yellow plate.", " ", " "}},
    // 15: the egg is picked.
    {{"たまごを選んだよ。", " ", "となりのえびと", "入れかえるね。"},
     {"The egg is picked.", " ", "Now I swap it with", "the shrimp beside it."}},
    {{"えびがそろったよ。", " ", " ", " "}, {"The shrimp are lined up.", " ", " ", " "}},
    // 17: three shrimp are being eaten.
    {{"えびが３つ", "食べられているね。", " ", " "}, {"Three shrimp are", "being eaten.", " ", " "}},
    {{"食べられている間に、", "もう１つえびを", "となりにならべるよ。", "見ていてね！"},
     {"While they are being eaten,", "I'll put one more shrimp", "beside them.", "Watch!"}},
    // 19: the shrimp added after.
    {{"あとからならべたえびも", "いっしょに食べられたね。", " ", "これが「あとづけ」！"},
     {"The shrimp I added is", "eaten with the others.", " ", "That's add-after!"}},
    {{"食べられている最中の", "お寿司にも、あとから", "つなげられるよ。", " "},
     {"A line that is being", "eaten can still grow.", " ", " "}},
    {{"あとづけを使って", "コンボをつなげよう！", " ", " "},
     {"Use add-after to", "keep your combos going!", " ", " "}},
    k_LessonEnd,
}};

// Starts at page 38 of the joined texts. Demonstration board 56 fits page 3 and takes two swaps.
// The red plates in columns 1 and 3 of row 6 change places first, which puts two eggs side by side
// above the tuna. Then the yellow plates of column 4 change places, which completes three tuna in
// columns 2 ... 4 of row 7. When these are gone, the two eggs drop beside the egg in column 1. In
// the other order the tuna would go before the second egg is in place, and no line of eggs would
// form.
const std::array<StoryPage, 9> k_Combo2 = {{
    {{"もっとコンボについて", "教えるよ。", " ", " "}, {"Let's learn more", "about combos.", " ", " "}},
    {{"最初のお寿司を食べる前に", "落ちた先でそろうように", "準備しておくと、", "コンボになるよ。"},
     {"Before you eat the first line,", "set up the sushi above so", "that they line up when they",
      "drop: that makes a combo."}},
    {{"ぼくがやってみるね。", " ", "よく見ていてね。", " "},
     {"Let me show you.", " ", "Watch closely!", " "}},
    // 3: the eggs dropped into a line.
    {{"先にたまごを上にならべて", "から、まぐろを食べたよ。", " ", "落ちたたまごがそろったね！"},
     {"I set the eggs up first,", "then ate the tuna.", " ", "The eggs dropped into a line!"}},
    {{"もう一度やってみるね。", " ", "今度はもっと", "長いコンボだよ。"},
     {"One more time.", " ", "This time a longer", "combo."}},
    {{"あとづけを", "続けてみるよ。", " ", "見ていてね！"},
     {"Now I'll add after", "again and again.", " ", "Watch!"}},
    // 6: a long line and a combo.
    {{"食べられている列に", "次々とつなげると、", "長い列になるよ。", " "},
     {"Adding one sushi after", "another to a line being", "eaten makes it long.", " "}},
    {{"コンボとあとづけで、", "エンドレスで", "高得点をねらおう！", " "},
     {"Use combos and add-after", "to score big", "in Endless!", " "}},
    k_LessonEnd,
}};

// Starts at page 47 of the joined texts. Pages 21 ... 26 are skipped by the lesson but still take
// their numbers, 68 ... 73: removing them would move pages 27 ... 31 here and the whole next
// lesson, and would need a smaller array and a smaller Story::k_LessonPages. Two counts are
// written out as words and must follow the code by hand: the thirty missions of page 18 are
// NormaTexts::k_Count, and the fifty stages of page 28 are Stage::k_PuzzleStages. The few swaps of
// page 27 are element 0 of a stage's table.
const std::array<StoryPage, 32> k_GameModes = {{
    {{"このレッスンでは", "ゲームモードを", "紹介するよ。", " "},
     {"This lesson shows", "the modes of the game.", " ", " "}},
    {{"まずはエンドレス。", " ", "どこまで続けられるか", "ちょうせんするモードだよ。"},
     {"First, Endless.", " ", "See how long you", "can keep going."}},
    {{"エンドレスでは", "下から新しいお寿司が", "せり上がってくるよ。", " "},
     {"In Endless, new rows", "of sushi rise", "from below.", " "}},
    {{"ほら、お寿司が", "上がっていくよ。", " ", " "}, {"Look, the board", "is rising.", " ", " "}},
    // 4 … 6: the rising board.
    {{"新しい列は、ふたを", "かぶって上がってきて、", "そのあと開くよ。", " "},
     {"A new row comes up", "closed in its case,", "then opens.", " "}},
    {{"上がっている間も", "お寿司は食べられるよ。", " ", "こんなふうにね。"},
     {"You can eat sushi", "while the board rises.", " ", "Like this."}},
    {{"食べていれば、", "お寿司は上まで", "うまらないよ。", " "},
     {"Keep eating and", "the board stays low.", " ", " "}},
    {{"もう一度やってみるね。", " ", " ", " "}, {"Here's another one.", " ", " ", " "}},
    // 8 … 9: fast-forward and the game over.
    {{"左のボタンは早送り。", " ", "押している間は、お寿司が", "速く上がってくるよ。"},
     {"The left button is", "fast-forward.", "Hold it and the rows", "rise faster."}},
    {{"あっ、一番上まで", "うまっちゃった。", " ", "ゲームオーバー！"},
     {"Oops, the board", "filled up to the top.", " ", "Game over!"}},
    {{"たくさん食べると", "レベルが上がって、", "お寿司が上がるのも", "速くなるよ。"},
     {"The more you eat,", "the higher the level,", "and the faster", "the rows rise."}},
    {{"次は、ピンチに", "ついて見てみよう。", " ", " "}, {"Next, let's look", "at danger.", " ", " "}},
    {{"お寿司が上の方まで", "せまってくると", "ピンチだよ。", " "},
     {"When the sushi come", "close to the top,", "you are in danger.", " "}},
    // 13: danger.
    {{"エンドレスでは、ピンチに", "なると音楽が変わるよ。", " ", "急いでね、の合図だよ。"},
     {"In Endless the music", "changes when you are", "in danger: time", "to hurry!"}},
    {{"食べてお寿司を減らせば", "ピンチからぬけ出せるよ。", " ", " "},
     {"Eat to bring the board", "down and out of danger.", " ", " "}},
    {{"お寿司がとても速く", "上がってくるよ。", " ", "ぼくがやってみるね。"},
     {"Now the rows rise", "very fast.", " ", "Watch me."}},
    // 16: the fast board.
    {{"レベルが上がると", "このくらい速くなるよ。", " ", "あわてずにね！"},
     {"At high levels", "it gets this fast.", " ", "Stay calm!"}},
    {{"右のボタンで", "一時停止できるよ。", " ", " "}, {"The right button", "pauses the game.", " ", " "}},
    {{"エンドレスには", "３０のミッションがあるよ。", " ", " "},
     {"Endless has", "thirty missions.", " ", " "}},
    {{"ミッションや、ハイスコアは", "レコードで", "見られるよ。", " "},
     {"Your missions and", "best scores are kept", "in the records.", " "}},
    {{"次は、パズルを", "紹介するよ。", " ", " "}, {"Next, the puzzles.", " ", " ", " "}},
    // 21 … 26: pages the lesson skips.
    {{"パズルのお皿は", "上がってこないよ。", " ", " "}, {"A puzzle board", "never rises.", " ", " "}},
    {{"決められた回数だけ", "入れかえられるよ。", " ", " "},
     {"You have a fixed", "number of swaps.", " ", " "}},
    {{"お寿司を全部食べたら", "クリア！", " ", " "}, {"Eat every sushi", "to clear it!", " ", " "}},
    {{"石は動かないし、", "食べられないよ。", " ", " "},
     {"Stones never move", "and can't be eaten.", " ", " "}},
    {{"光るお皿は", "どの色とも入れかえられるよ。", " ", " "},
     {"A glowing plate swaps", "with any colour.", " ", " "}},
    {{"よく考えて", "入れかえてね。", " ", " "}, {"Think before", "you swap.", " ", " "}},
    // 27 … 29: a puzzle.
    {{"パズルでは、決められた", "お皿のお寿司を、", "少ない入れかえで", "全部食べるよ。"},
     {"In a puzzle you must eat", "every sushi of a fixed", "board within a few", "swaps."}},
    {{"ステージは５０あるよ。", " ", "石は動かないし、", "食べられないよ。"},
     {"There are fifty stages.", " ", "Stones never move and", "can't be eaten."}},
    {{"このステージを", "ぼくが解いてみるね。", " ", " "}, {"Let me solve", "this stage.", " ", " "}},
    // 30: the stage cleared.
    {{"クリア！", " ", "光るお皿は、どの色とも", "入れかえられるよ。"},
     {"Cleared!", " ", "A glowing plate swaps", "with any colour."}},
    k_LessonEnd,
}};

// Starts at page 79 of the joined texts and ends them. The points named, 1, 2, 3, 10 and 100, are
// the values baseValueOf() can return, so a change there needs these pages reworded. They are for
// one piece before multiplying: three tuna in a first match, with no fatty tuna left on the board,
// score 3 x 1 x 1 x 10 = 30. Several pages only lead up to the next, such as 4, 9, 12 and 16, and
// the English of pages 19 and 20 is one sentence, so these pairs must stay together and in order.
const std::array<StoryPage, 29> k_TypesOfSushi = {{
    {{"このレッスンでは", "お寿司の種類を", "紹介するよ。", " "},
     {"In this lesson", "you'll meet the sushi.", " ", " "}},
    {{"お寿司は全部で", "８種類あるよ。", " ", " "}, {"There are eight", "kinds of sushi.", " ", " "}},
    {{"種類によって", "点数がちがうよ。", " ", " "}, {"Each kind scores", "its own points.", " ", " "}},
    {{"まずは、最初から", "出てくる３つだよ。", " ", " "},
     {"First, the three you", "meet from the start.", " ", " "}},
    {{"１つめは……", " ", " ", " "}, {"The first one is...", " ", " ", " "}},
    // 5 … 7: the sushi of the first levels.
    {{"まぐろ！", " ", "１つ１点だよ。", " "}, {"Tuna!", " ", "1 point each.", " "}},
    {{"えび！", " ", "１つ１点だよ。", " "}, {"Shrimp!", " ", "1 point each.", " "}},
    {{"たまご！", " ", "１つ１点だよ。", " "}, {"Egg!", " ", "1 point each.", " "}},
    {{"レベル６からは", "次のお寿司も", "出てくるよ。", " "},
     {"From level 6 on,", "the next one joins.", " ", " "}},
    {{"それは……", " ", " ", " "}, {"It is...", " ", " ", " "}},
    {{"鉄火巻き！", " ", "１つ２点だよ。", " "}, {"Tuna roll!", " ", "2 points each.", " "}},
    {{"レベル１０からは", "もう１つ増えるよ。", " ", " "},
     {"From level 10 on,", "one more joins.", " ", " "}},
    {{"それは……", " ", " ", " "}, {"It is...", " ", " ", " "}},
    {{"ひらめ！", " ", "１つ３点だよ。", " "}, {"Flounder!", " ", "3 points each.", " "}},
    {{"ここからは", "特別なお寿司だよ。", " ", " "}, {"Now for the", "special sushi.", " ", " "}},
    {{"がんばって食べると", "新しい列に", "まざって出てくるよ。", " "},
     {"Eat well and they", "turn up in the", "new rows.", " "}},
    {{"まずは……", " ", " ", " "}, {"First...", " ", " ", " "}},
    // 17 … 18: ikura and sea urchin.
    {{"いくら！　１つ１０点。", " ", "一度に４つ以上食べると", "出てくるよ。"},
     {"Ikura! 10 points each.", " ", "It comes after eating", "four or more at once."}},
    {{"うに！　１つ１０点。", " ", "コンボのあとに", "出てくるよ。"},
     {"Sea urchin! 10 points each.", " ", "It comes after", "a combo."}},
    {{"いくらとうにを", "たくさん食べていると……", " ", " "},
     {"Earn plenty of ikura", "and sea urchin, and...", " ", " "}},
    {{"一番のごちそうが", "出てくるよ。", " ", " "}, {"the finest sushi", "of all appears.", " ", " "}},
    // 21: fatty tuna.
    {{"大トロ！", " ", "１つ１００点！", " "}, {"Fatty tuna!", " ", "100 points each!", " "}},
    {{"大トロは盤の上で", "キラキラ光るよ。", " ", " "},
     {"A fatty tuna sparkles", "on the board.", " ", " "}},
    {{"光るお皿は", "どの色のお皿とも", "入れかえられるよ。", " "},
     {"A glowing plate swaps", "with a plate of", "any colour.", " "}},
    {{"お皿のないお寿司は", "入れかえられないよ。", " ", " "},
     {"A sushi without a plate", "can't be swapped.", " ", " "}},
    {{"同じ列のお寿司が３つ", "上から押し出されると、", "お皿のないお寿司が", "出てくるよ。"},
     {"Push three sushi of one", "column out over the top,", "and a sushi without a", "plate comes up."}},
    {{"パズルやレッスンの石は", "動かないし、", "食べられないよ。", " "},
     {"Stones in puzzles and", "lessons never move and", "can't be eaten.", " "}},
    {{"いろいろなお寿司を食べて", "高得点をねらおう！", " ", " "},
     {"Eat all kinds of sushi", "and aim high!", " ", " "}},
    k_LessonEnd,
}};

}  // namespace story_pages
