// The page's own words in the game's language: English or Japanese, as the game speaks now. Until
// the game has said (its first frame), that is the language it will start in: the one of its
// stored records ("eng"), else the device's first language (Japanese for "ja…", English otherwise),
// as the game chooses when it loads its records. Every message of the page comes as a pair
// [English, Japanese] and is picked by `say` when it is shown; `follow` calls back whenever the game
// changes its language, for what stays on the screen. `stored` reads a value of those records.
'use strict';

window.platewiseWords = (function () {
  const STORE_ITEM = 'platewise-store';

  function deviceTag() {
    const languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    return languages[0] || '';
  }

  // The value the game's records hold under `key` ("eng", "first"), or null where there is none,
  // it is not a number, or the browser refuses storage.
  function stored(key) {
    let text = null;
    try {
      text = window.localStorage.getItem(STORE_ITEM);
    } catch (e) {
      return null;
    }
    const line = text && text.split('\n').find((l) => l.startsWith(key + '\t'));
    if (!line) return null;
    const value = Number(line.slice(key.length + 1));
    return isFinite(value) ? value : null;
  }

  let startsEnglish = null;
  function japanese() {
    const game = window.platewise;
    if (game && game.english !== undefined) return !game.english;
    if (startsEnglish === null) {
      const eng = stored('eng');
      startsEnglish = eng !== null ? eng !== 0 : !/^ja(?:[-_]|$)/i.test(deviceTag());
    }
    return !startsEnglish;
  }

  function say(pair) {
    return pair[japanese() ? 1 : 0];
  }

  let spoken = null;
  const followers = [];
  window.addEventListener('platewise-play-state', () => {
    const now = japanese();
    if (now === spoken) return;
    spoken = now;
    document.documentElement.lang = now ? 'ja' : 'en';
    for (const follower of followers) follower();
  });
  function follow(callback) {
    followers.push(callback);
  }

  // The first screen of this run: a first run (no records say the story was seen) opens on the
  // story, in the language the game starts in ('story-en', 'story-ja'); any other on the title.
  function firstScreen() {
    const first = stored('first');
    if (first !== null && first !== 0) return 'title';
    return japanese() ? 'story-ja' : 'story-en';
  }

  return { japanese, say, follow, deviceTag, stored, firstScreen };
})();
