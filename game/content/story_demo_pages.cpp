// The guide of a first Endless game: the opening pages, then the pages that pop up the first time
// something happens on the board.
#include "game/content/story_pages.h"

namespace story_pages {

// A page's place in this list is its number: Story puts page p at entries 5p ... 5p + 3, so page
// 42 is at 210 ... 213. A page inserted in one group moves every later group, and the size must
// stay equal to Story::k_DemoPages. The 10 and 100 points named are values of one piece, before
// chainPoints() multiplies them: three pieces of 10 in a first match, with no fatty tuna left,
// give 3 x 10 x 1 x 10 = 300 points. In a second match of the chain they give 600, which is the
// multiplying the combo page speaks of.
const std::array<StoryPage, 47> k_Demo = {{
    // 0 … 3: before the board rises.
    {{"はじめまして！", "ぼくはお寿司屋の案内係。", "はじめてのゲームを", "ガイドするよ。"},
     {"Nice to meet you!", "I'm the guide of this sushi bar.", "Let me show you around", "your first game."}},
    {{"大事なところで、ぼくが", "説明に出てくるよ。", "画面をタッチすると", "ページがめくれるよ。"},
     {"I'll pop up whenever something", "important happens.", "Touch the screen to turn", "the page."}},
    {{"またガイドが必要なときは、", "タイトルの「レッスン」で", "「プレー中 ガイドの表示」を",
      "オンにしてね。"},
     {"If you need my navigation agian, ", "please go to 'Lesson' from the title ", "and switch on the ",
      "'View guide during playing Endless'. "}},
    {{"それでは、はじめよう！", " ", "下からお寿司が", "せり上がってくるよ。"},
     {"Now, let's begin!", " ", "Sushi will rise", "from below."}},
    // 4 … 7: once the board has risen.
    {{"お寿司はお皿に", "のっているよ。", "お皿の色は", "黄・緑・赤・青の４つ。"},
     {"Every sushi sits on a plate.", " ", "The plates are yellow, green,", "red or blue."}},
    {{"同じ色のお皿のお寿司は", "入れかえられるよ。", " ", "離れていても大丈夫！"},
     {"Two sushi on plates of the", "same colour can be swapped.", " ", "Even far apart!"}},
    {{"同じお寿司を", "タテかヨコに３つ以上", "ならべると", "食べられるよ。"},
     {"Line up three or more of", "the same sushi across or down", "and they are eaten.", " "}},
    {{"では、好きなお寿司を", "タッチしてみてね。", " ", " "},
     {"Now, touch any sushi", "you like.", " ", " "}},
    // 8 … 12: the first sushi picked.
    {{"そのお寿司を選んだよ。", " ", "ちがう色のお皿は暗くなって", "入れかえられないよ。"},
     {"You picked that sushi.", " ", "Plates of other colours turn", "dark: they can't be swapped."}},
    {{"次に、同じ色のお皿の", "お寿司をタッチすると", "２つが入れかわるよ。", " "},
     {"Now touch a sushi on a plate", "of the same colour, and the", "two change places.", " "}},
    {{"選んだお寿司を", "もう一度タッチすると", "選ぶのをやめられるよ。", " "},
     {"Touch the picked sushi again", "to let go of it.", " ", " "}},
    {{"お寿司は下から", "どんどんせり上がるよ。", "一番上までうまると", "ゲームオーバー！"},
     {"New rows keep rising", "from below.", "When the board is full,", "the game is over!"}},
    {{"左のボタンを押す間は早送り、", "右のボタンで一時停止。", " ", "さあ、たくさん食べよう！"},
     {"Hold the left button to bring", "rows up faster; the right one", "pauses the game.",
      "Now, let's eat lots of sushi!"}},
    // 13 … 15: the first sushi eaten.
    {{"いただきます！", " ", "はじめてお寿司を", "食べたね。"},
     {"Yum!", " ", "You have eaten", "your first sushi."}},
    {{"食べたあとのすき間には、", "上のお寿司が", "落ちてくるよ。", " "},
     {"The sushi above drop", "into the gap.", " ", " "}},
    {{"落ちたお寿司がそろうと", "また食べられて、コンボ！", " ", "コンボで点数が何倍にも！"},
     {"If they line up, they are", "eaten too: that's a combo!", " ", "Combos multiply your points."}},
    // 16 … 19: the first combo.
    {{"すごい、コンボだ！", " ", "上手だね！", " "}, {"Wow, a combo!", " ", "Well done!", " "}},
    {{"食べられている最中の", "お寿司の横に同じお寿司を", "ならべると、いっしょに", "食べられるよ。"},
     {"A sushi that joins a line", "while it is being eaten", "is eaten with it.", " "}},
    {{"これを「あとづけ」と", "いうよ。", " ", "長いコンボのコツだよ。"},
     {"We call it add-after.", " ", "It's the secret of", "long combos."}},
    {{"コンボの間は、", "お寿司はせり上がって", "こないよ。", " "},
     {"While a combo runs,", "no new rows rise.", " ", " "}},
    // 20 … 22: the first ikura.
    {{"いくらが来たよ！", " ", "一度に４つ以上食べると", "出てくるお寿司だよ。"},
     {"Here comes an ikura!", " ", "It appears after you eat", "four or more sushi at once."}},
    {{"いくらは１０点。", " ", "３つそろえて", "食べてみよう！"},
     {"An ikura is worth 10 points.", " ", "Line up three", "and eat them!"}},
    {{"さあ、続けよう！", " ", " ", " "}, {"Let's go on!", " ", " ", " "}},
    // 23 … 25: the first sea urchin.
    {{"うにが来たよ！", " ", "コンボのあとに", "出てくるお寿司だよ。"},
     {"Here comes a sea urchin!", " ", "It appears after", "a combo."}},
    {{"うには１０点。", " ", "３つそろえて", "食べてみよう！"},
     {"A sea urchin is worth", "10 points.", "Line up three", "and eat them!"}},
    {{"さあ、続けよう！", " ", " ", " "}, {"Let's go on!", " ", " ", " "}},
    // 26 … 29: an ikura and a sea urchin at once.
    {{"いくらとうにが来たよ！", " ", "どちらも高級な", "お寿司だよ。"},
     {"An ikura and a sea urchin!", " ", "Both are special", "sushi."}},
    {{"いくらは一度に４つ以上", "食べると、うには", "コンボのあとに", "出てくるよ。"},
     {"Ikura come after eating four", "or more sushi at once,", "sea urchins after", "a combo."}},
    {{"どちらも１０点！", " ", "３つそろえて", "食べよう。"},
     {"Each is worth 10 points!", " ", "Line up three", "to eat them."}},
    {{"さあ、続けよう！", " ", " ", " "}, {"Let's go on!", " ", " ", " "}},
    // 30 … 34: the first fatty tuna.
    {{"大トロが来たよ！", " ", "一番高級な", "お寿司だよ。"},
     {"A fatty tuna has arrived!", " ", "The finest sushi", "of all."}},
    {{"いくらとうにを", "たくさん食べていると", "出てくるよ。", " "},
     {"It comes once you have", "earned plenty of ikura", "and sea urchin.", " "}},
    {{"大トロは１００点！", " ", "キラキラ光って", "いるでしょう？"},
     {"A fatty tuna is worth", "100 points!", " ", "See how it sparkles?"}},
    {{"上から押し出されないように", "気をつけてね。", " ", " "},
     {"Don't let it be pushed out", "over the top!", " ", " "}},
    {{"さあ、続けよう！", " ", " ", " "}, {"Let's go on!", " ", " ", " "}},
    // 35 … 38: the first level-up.
    {{"レベルアップ！", " ", "たくさん食べると", "レベルが上がるよ。"},
     {"Level up!", " ", "The more you eat,", "the higher the level."}},
    {{"レベルが上がると、", "お寿司がせり上がるのが", "速くなるよ。", " "},
     {"The higher the level,", "the faster the rows rise.", " ", " "}},
    {{"お寿司の種類や", "お皿の色も", "だんだん増えていくよ。", " "},
     {"More kinds of sushi and", "more plate colours join", "as you go.", " "}},
    {{"がんばって！", " ", " ", " "}, {"Keep it up!", " ", " ", " "}},
    // 39 … 41: the first danger.
    {{"あぶない！", " ", "お寿司が上まで", "せまっているよ。"},
     {"Danger!", " ", "The sushi are getting", "close to the top."}},
    {{"一番上までうまると", "ゲームオーバー。", " ", "急いで食べて下げよう！"},
     {"If the board fills up,", "the game is over.", " ", "Eat fast to bring it down!"}},
    {{"がんばって！", " ", " ", " "}, {"Hang in there!", " ", " ", " "}},
    // 42: in place of the pages above when the player switched the guide on.
    {{"ガイドはオンになっているよ。", "いらないときは、タイトルの", "「レッスン」で", "オフにしてね。"},
     {"The guide is switched on.", "To switch it off, go to", "'Lesson' from the title and",
      "turn the guide switch off."}},
    // 43 … 46: the first sushi without a plate.
    {{"お皿のないお寿司が", "来たよ！", " ", "お皿がないと入れかえられないよ。"},
     {"A sushi without a plate!", " ", "Without a plate it", "can't be swapped."}},
    {{"同じ列のお寿司が", "上から３つ押し出されると", "出てくるよ。", " "},
     {"It comes when three sushi", "of one column are pushed", "out over the top.", " "}},
    {{"でも、まわりのお寿司と", "ならべれば", "食べられるよ。", " "},
     {"You can still eat it by", "lining up others of its kind", "around it.", " "}},
    {{"さあ、続けよう！", " ", " ", " "}, {"Let's go on!", " ", " ", " "}},
}};

}  // namespace story_pages
