// Today's board, where the web folder holds a board.json beside index.html ({"address":
// "http://HOST:PORT"}): the game's Send and board screen ask through window.platewiseBoard, which
// does the requests with fetch and keeps what the board answered for the game to read between
// frames. Without board.json nothing here does anything, and the page never leaves its origin.
// The player's name is asked once and kept in the page's storage beside the game's store; the
// board keeps only that name, the replay and the score.
'use strict';

(function () {
  const ENTRIES_SHOWN = 20;
  const TIMEOUT_MS = 15000;
  const NAME_ITEM_SUFFIX = '.boardName';
  const WORDS = {
    askName: ['Your name on today\'s board (1-16 letters, digits, spaces, -_.):', '今日のランキングに出す名前（1〜16文字）：'],
    noName: ['no name was given', '名前がありません'],
    unreachable: ['the board cannot be reached', 'ランキングにつながりません'],
    noGame: ['no finished game to send', '送るゲームがありません'],
  };
  const say = (key) => (window.platewiseWords ? window.platewiseWords.say(WORDS[key]) : WORDS[key][0]);

  let address = null;
  const news = { sending: 0, sentRank: 0, reading: 0, problem: '', entries: [] };
  const IDLE = 0, BUSY = 1, DONE = 2, FAILED = 3;

  // After the offline copy's version is settled, as everything the page downloads.
  (window.platewiseVersionSettled || Promise.resolve())
    .then(() => fetch('board.json', { cache: 'no-store' }))
    .then((r) => (r.ok ? r.json() : null))
    .then((j) => {
      if (j && typeof j.address === 'string' && /^https?:\/\/[^/]+$/.test(j.address)) address = j.address;
    })
    .catch(() => {});

  function nameItem() {
    const store = window.platewisePage && window.platewisePage.storeItem;
    return (store || 'platewise') + NAME_ITEM_SUFFIX;
  }

  // The name asked once, then the kept one.
  function playerName() {
    let name = null;
    try {
      name = window.localStorage.getItem(nameItem());
    } catch (e) {}
    if (name) return name;
    name = window.prompt(say('askName'), '');
    if (name === null) return null;
    name = name.trim();
    if (!name) return null;
    try {
      window.localStorage.setItem(nameItem(), name);
    } catch (e) {}
    return name;
  }

  async function request(path, init) {
    const controller = new AbortController();
    const timer = setTimeout(() => controller.abort(), TIMEOUT_MS);
    try {
      const response = await fetch(address + path, Object.assign({ signal: controller.signal, cache: 'no-store' }, init));
      let body = null;
      try {
        body = await response.json();
      } catch (e) {}
      if (!response.ok) {
        // A refused name is forgotten, so that the next send asks again.
        if (response.status === 422 && body && /name/.test(String(body.error))) {
          try {
            window.localStorage.removeItem(nameItem());
          } catch (e) {}
        }
        throw new Error(body && typeof body.error === 'string' ? body.error : 'the board answered ' + response.status);
      }
      return body;
    } catch (e) {
      if (e instanceof TypeError || e.name === 'AbortError') throw new Error(say('unreachable'));
      throw e;
    } finally {
      clearTimeout(timer);
    }
  }

  function read(day, kind) {
    if (!address) return;
    news.reading = BUSY;
    request('/v1/boards/' + encodeURIComponent(day) + '/' + encodeURIComponent(kind) + '?limit=' + ENTRIES_SHOWN).then(
      (body) => {
        const shown = kind === 'endless' ? 'score' : 'moves';
        news.entries = (body && Array.isArray(body.entries) ? body.entries : []).map((e) => ({
          rank: Number(e.rank) || 0,
          score: Number(e[shown]) || 0,
          id: String(e.id || ''),
          name: String(e.name || ''),
        }));
        news.reading = DONE;
      },
      (e) => {
        news.reading = FAILED;
        if (news.sending !== FAILED) news.problem = e.message;
      }
    );
  }

  async function send(day, kind, replay) {
    if (!address) return;
    news.sentRank = 0;
    if (!replay) {
      news.sending = FAILED;
      news.problem = say('noGame');
      return;
    }
    const name = playerName();
    if (name === null) {
      news.sending = FAILED;
      news.problem = say('noName');
      return;
    }
    news.sending = BUSY;
    news.problem = '';
    try {
      const data = await window.platewiseLink.encode(replay);
      const body = await request('/v1/scores', {
        method: 'POST',
        headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify({ day, kind, name, replay: data }),
      });
      news.sentRank = Number(body && body.rank) || 0;
      news.sending = DONE;
    } catch (e) {
      news.sending = FAILED;
      news.problem = e.message;
    }
    read(day, kind);
  }

  // An entry's replay plays in the page's watch runner, in a page of its own beside this one.
  function watch(id) {
    if (!address) return;
    request('/v1/entries/' + encodeURIComponent(id)).then(
      (body) => {
        const data = body && typeof body.replay === 'string' ? body.replay : '';
        window.open(location.pathname + window.platewiseLink.MARKER + data, '_blank', 'noopener');
      },
      (e) => {
        news.reading = FAILED;
        news.problem = e.message;
      }
    );
  }

  // What the game reads: a first line "sending sentRank reading problem", then one line an entry,
  // "rank score id name" (names hold neither tabs nor line breaks: the board refuses them).
  function newsText() {
    const clean = (s) => String(s).replace(/[\t\n\r]/g, ' ');
    const lines = [[news.sending, news.sentRank, news.reading, clean(news.problem)].join('\t')];
    for (const e of news.entries) lines.push([e.rank, e.score, clean(e.id), clean(e.name)].join('\t'));
    return lines.join('\n');
  }

  window.platewiseBoard = { isSet: () => address !== null, send, read, watch, newsText };
})();
