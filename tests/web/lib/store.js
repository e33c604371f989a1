// The game's store as the page keeps it: one localStorage item holding the store's text.
'use strict';

const STORE_KEY = 'platewise-store';

function storeText(values) {
  const keys = Object.keys(values).sort();
  return `platewise-store 1\n${keys.map((key) => `${key}\t${values[key]}\n`).join('')}end ${keys.length}\n`;
}

function parseStoreText(text) {
  const values = {};
  for (const line of (text || '').split('\n')) {
    const tab = line.indexOf('\t');
    if (tab > 0) values[line.slice(0, tab)] = Number(line.slice(tab + 1));
  }
  return values;
}

// Writes the page's storage before the game's page is opened: a page of the same origin that is not
// the game (a missing file) sets it, so the game finds it at its start as it would on a phone.
async function seedStorage(context, baseUrl, items) {
  const page = await context.newPage();
  await page.goto(`${baseUrl}no-such-page-seeds-storage`);
  await page.evaluate((entries) => {
    localStorage.clear();
    for (const [key, value] of entries) localStorage.setItem(key, value);
  }, Object.entries(items));
  await page.close();
}

async function storageItems(page) {
  return page.evaluate(() => Object.fromEntries(Object.keys(localStorage).map((key) => [key, localStorage.getItem(key)])));
}

// A store on which the game opens on the title: the story was seen and the guide switched off.
const TITLE_STORE = { first: 1, showDemo: 2 };

module.exports = { STORE_KEY, storeText, parseStoreText, seedStorage, storageItems, TITLE_STORE };
