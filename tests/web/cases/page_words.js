// The page's own words and controls around the game, on the phones' shapes, in both languages: the
// share control says its words in the game's language, follows the game's language when it
// changes, lies where it hides nothing the game draws, and goes with the end screen; the page's
// notices (the tab lock, the lost GPU, the loading note) speak the game's language, and the tab
// notice stands on a ground of its own.
'use strict';
const { waitForFirstFrame, waitFrames, pagePoint, touchTap, messageText, watchConsole } = require('../lib/page_helpers');
const { STORE_KEY, storeText, seedStorage, TITLE_STORE } = require('../lib/store');
const { waitInPage, loseContext } = require('../lib/page_life');

const WORDS = {
  en: { locale: 'en-US', share: 'Share this game', short: 'Share', copied: 'Link copied', busy: 'Platewise is already open in another tab',
    lost: 'The browser stopped the game\'s drawing', loading: 'Loading…', guide: 'A sushi puzzle' },
  ja: { locale: 'ja-JP', share: 'このゲームをシェア', short: 'シェア', copied: 'リンクをコピーしました', busy: 'Platewiseは別のタブかウィンドウで開いています',
    lost: 'ブラウザがゲームの描画を止めました', loading: '読み込み中…', guide: 'お寿司のパズル' },
};
// A 9:16 phone (no letterbox band), the test phone (a band above and below), a window a little
// wider than 9:16 (a band too thin for the control).
const VIEWPORTS = [[375, 667], [390, 844], [450, 844]];
// The free place of the end screens (page_share.js), in canvas units, y down.
const FREE_PLACE = { x: 420, y: 1420, width: 620, height: 140 };
// The title's language button (game/title.cpp: x 0 … 210, y 1850 … 1905).
const LANGUAGE_BUTTON = [100, 1877];

function phone(env, [width, height], locale) {
  return env.browser.newContext({ viewport: { width, height }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
    locale, serviceWorkers: 'block' });
}

async function shareControl(page) {
  return page.evaluate(() => {
    const control = document.getElementById('share-game');
    const r = control.getBoundingClientRect();
    return { text: control.textContent, hidden: control.hidden, left: r.left, top: r.top, right: r.right, bottom: r.bottom,
      place: window.platewise.sharePlace };
  });
}

// Whether `box` lies outside the game's picture or inside its free place (page pixels).
async function hidesNothing(page, box) {
  const [topLeft, bottomRight] = [await pagePoint(page, 0, 0), await pagePoint(page, 1080, 1920)];
  const outside = box.bottom <= topLeft.y + 0.5 || box.top >= bottomRight.y - 0.5 || box.right <= topLeft.x + 0.5 || box.left >= bottomRight.x - 0.5;
  const [freeTopLeft, freeBottomRight] = [await pagePoint(page, FREE_PLACE.x, FREE_PLACE.y),
    await pagePoint(page, FREE_PLACE.x + FREE_PLACE.width, FREE_PLACE.y + FREE_PLACE.height)];
  const inFree = box.left >= freeTopLeft.x - 0.5 && box.top >= freeTopLeft.y - 0.5 && box.right <= freeBottomRight.x + 0.5 && box.bottom <= freeBottomRight.y + 0.5;
  return outside || inFree;
}

const other = (language) => (language === 'en' ? 'ja' : 'en');

module.exports = (env) => [
  ...VIEWPORTS.flatMap((size) => Object.keys(WORDS).map((language) => ({
    name: `at ${size.join('x')} in ${language}: the share control speaks the game's language, hides nothing the game draws and goes with the end screen`,
    run: async () => {
      const context = await phone(env, size, WORDS[language].locale);
      try {
        await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const page = await context.newPage();
        await page.goto(`${env.server.url}index.html`);
        await waitForFirstFrame(page);
        await waitFrames(page, 10);
        // An end screen on show, as the game answers it; the copy goes nowhere.
        await page.evaluate(() => {
          window.testEndShown = true;
          Module._platewise_finished_game = () => (window.testEndShown ? 1 : 0);
          navigator.share = undefined;
          navigator.clipboard.writeText = () => Promise.resolve();
        });
        await waitInPage(page, () => !document.getElementById('share-game').hidden, null, 5000, 'the share control did not come');
        const box = await shareControl(page);
        if (box.text !== WORDS[language].share && box.text !== WORDS[language].short) throw new Error(`the control says "${box.text}"`);
        if (!(await hidesNothing(page, box))) throw new Error(`the control (${JSON.stringify(box)}) lies over the game's picture`);
        if (size[0] === 390 && box.place !== 'top band') throw new Error(`at 390x844 the control went to the ${box.place}`);

        // The page's share, as the game's own requests use it: the note in the game's language.
        await page.evaluate(() => window.platewiseShare.share('a text', 'https://example.invalid/#x'));
        const note = await shareControl(page);
        if (note.text !== WORDS[language].copied) throw new Error(`after the copy the control says "${note.text}"`);

        // The game changes its language on the title: the control follows.
        await page.waitForTimeout(2700);
        const cdp = await context.newCDPSession(page);
        await touchTap(page, cdp, ...LANGUAGE_BUTTON);
        const otherWords = WORDS[other(language)];
        await waitInPage(page, (words) => [words.share, words.short].includes(document.getElementById('share-game').textContent),
          otherWords, 5000, `the control did not change to ${other(language)}`);
        if (!(await hidesNothing(page, await shareControl(page)))) throw new Error('in the other language the control lies over the game\'s picture');

        // The end screen left: the control goes; a share then says so in a note of its own.
        await page.evaluate(() => { window.testEndShown = false; });
        await waitInPage(page, () => document.getElementById('share-game').hidden, null, 2000, 'the control stayed after the end screen');
        await page.evaluate(() => window.platewiseShare.share('a day\'s result', 'https://example.invalid/#y'));
        const alone = await page.evaluate(() => document.getElementById('share-note').textContent);
        if (alone !== otherWords.copied) throw new Error(`a share with no control up says "${alone}"`);
      } finally {
        await context.close();
      }
    },
  }))),
  ...Object.keys(WORDS).map((language) => ({
    name: `in ${language}: the splash, the tab notice on its own ground, the lost GPU's message and the loading note speak the game's language`,
    run: async () => {
      const words = WORDS[language];
      const context = await phone(env, [390, 844], words.locale);
      try {
        await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const first = await context.newPage();
        const consoleLines = watchConsole(first);
        await first.goto(`${env.server.url}index.html`);
        const guide = await first.evaluate(() => document.getElementById('splash-guide') && document.getElementById('splash-guide').textContent);
        if (guide !== null && guide !== words.guide) throw new Error(`the splash says "${guide}"`);
        await waitForFirstFrame(first);

        const second = await context.newPage();
        await second.goto(`${env.server.url}index.html`);
        await waitInPage(second, () => window.platewise && window.platewise.tabLock === 'busy', null, 20000, 'the second tab did not wait');
        const notice = await second.evaluate(() => {
          const box = document.getElementById('tab-notice');
          return { text: box.textContent, ground: getComputedStyle(box).backgroundColor };
        });
        if (!notice.text.includes(words.busy)) throw new Error(`the tab notice says "${notice.text}"`);
        if (!/^rgb\(/.test(notice.ground)) throw new Error(`the tab notice stands on ${notice.ground}: the splash shows through`);
        await second.close();

        // The game waits for a screen's pages (as the runner says when it does).
        await first.evaluate(() => window.dispatchEvent(new CustomEvent('platewise-pages-awaited', { detail: { awaited: true } })));
        await waitInPage(first, () => !document.getElementById('loading-note').hidden, null, 2000, 'no loading note');
        const loading = await first.evaluate(() => document.getElementById('loading-note').textContent);
        if (loading !== words.loading) throw new Error(`the loading note says "${loading}"`);
        await first.evaluate(() => window.dispatchEvent(new CustomEvent('platewise-pages-awaited', { detail: { awaited: false } })));

        await loseContext(first, false);
        await waitInPage(first, () => document.getElementById('message').textContent !== '', null, 5000, 'the lost GPU said nothing');
        const lost = await messageText(first);
        if (!lost.includes(words.lost)) throw new Error(`the lost GPU's message says "${lost}"`);
        await loseContext(first, true);
        await waitInPage(first, () => window.platewise.gpuRestores === 1, null, 10000, 'the GPU did not come back');

        const errors = consoleLines.filter((line) => line.startsWith('pageerror'));
        if (errors.length) throw new Error(`the page reported errors: ${errors.join('; ')}`);
      } finally {
        await context.close();
      }
    },
  })),
];
