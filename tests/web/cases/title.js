// The page loads and draws the title, sharp, upright and letterboxed, in both languages; the
// screenshots are kept for a person to look at.
'use strict';
const fs = require('fs');
const path = require('path');
const { openGame, waitFrames, messageText, viewport } = require('../lib/page_helpers');
const { decodePng, rowsVariety } = require('../lib/png');
const { STORE_KEY, storeText, seedStorage, TITLE_STORE } = require('../lib/store');

async function titleShot(env, locale, file) {
  const context = await env.engine.newContext({ locale });
  try {
    await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
    const { page } = await openGame(context, `${env.server.url}index.html`);
    // The title fades in over its first frames.
    await waitFrames(page, 40);
    const message = await messageText(page);
    if (message) throw new Error(`the page shows a message over the title: "${message}"`);
    const canvas = await page.evaluate(() => {
      const c = document.querySelector('canvas');
      const r = c.getBoundingClientRect();
      return { width: c.width, height: c.height, cssWidth: r.width, cssHeight: r.height, ratio: devicePixelRatio };
    });
    const png = await page.screenshot(file);
    return { canvas, image: decodePng(png), view: await viewport(page) };
  } finally {
    await context.close();
  }
}

module.exports = (env) =>
  ['ja-JP', 'en-US'].map((locale) => ({
    name: `the title is drawn sharp, upright and letterboxed (${locale})`,
    run: async () => {
      const file = path.join(env.shotsDir, `title-${locale.slice(0, 2)}-${env.engine.name}.png`);
      const { canvas, image, view } = await titleShot(env, locale, file);
      env.titleShots[locale] = image;
      const [width, height] = [Math.round(view.width * view.ratio), Math.round(view.height * view.ratio)];
      if (image.width !== width || image.height !== height) {
        throw new Error(`the screenshot is ${image.width}x${image.height}, not the page's ${width}x${height}`);
      }
      // As many drawing-buffer pixels as the phone shows: anything less is blurred by the browser.
      const wanted = [Math.round(canvas.cssWidth * canvas.ratio), Math.round(canvas.cssHeight * canvas.ratio)];
      if (Math.abs(canvas.width - wanted[0]) > 1 || Math.abs(canvas.height - wanted[1]) > 1) {
        throw new Error(`the canvas draws ${canvas.width}x${canvas.height} pixels where ${wanted.join('x')} are shown`);
      }
      // A 9:16 picture fitted to the width leaves bands above and below in one colour.
      const band = Math.floor((image.height - (image.width * 16) / 9) / 2) - 2;
      const top = rowsVariety(image, 0, band);
      const bottom = rowsVariety(image, image.height - band, image.height);
      const middle = rowsVariety(image, band + 4, image.height - band - 4);
      if (top > 0.001 || bottom > 0.001) {
        throw new Error(`the letterbox bands are not plain (${(top * 100).toFixed(1)} % and ${(bottom * 100).toFixed(1)} % of their pixels differ)`);
      }
      if (middle < 0.2) throw new Error(`the title looks empty: only ${(middle * 100).toFixed(1)} % of it differs from its edge`);
      fs.accessSync(file);
    },
  }));
