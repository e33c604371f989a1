// One tab at a time: the game's store is one item of the origin's storage, and two tabs playing on
// it would each overwrite the other's records. The tab that plays holds the Web Lock
// 'platewise-store' for its life; another tab runs nothing and offers to take over, which asks the
// playing tab to stop (it saves, stops and says so) before this one starts.
'use strict';

window.platewiseTabLock = (function () {
  const LOCK = 'platewise-store';
  const CHANNEL = 'platewise-store';
  // A playing tab that a phone has frozen in the background cannot answer: after this long the
  // lock is taken from it.
  const TAKE_OVER_WAIT_MS = 3000;

  const TEXT = {
    busy: ['Platewise is already open in another tab or window.', 'Platewiseは別のタブかウィンドウで開いています。'],
    takeOver: ['Play here', 'ここで遊ぶ'],
    ended: ['Platewise is now open in another tab or window: this one has stopped. Reload the page to play here.',
      'Platewiseは別のタブかウィンドウで開かれたので、ここでは止まりました。ここで遊ぶにはページを読み込み直してください。'],
  };
  const say = (key) => window.platewiseWords.say(TEXT[key]);

  function notice() {
    const box = document.createElement('div');
    box.className = 'platewise-notice';
    box.id = 'tab-notice';
    box.setAttribute('role', 'alert');
    const text = document.createElement('p');
    box.appendChild(text);
    const button = document.createElement('button');
    button.type = 'button';
    box.appendChild(button);
    document.body.appendChild(box);
    return { box, text, button };
  }

  // Answers once this tab may play.
  function whenOurs() {
    const locks = navigator.locks;
    if (!locks || typeof locks.request !== 'function') {
      console.log('platewise: this browser has no Web Locks: two tabs of the game would each save over the other\'s records');
      return Promise.resolve();
    }
    const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(CHANNEL) : null;
    let held = false;
    let release = null;
    let shown = null;

    return new Promise((resolve) => {
      function granted(lock) {
        if (!lock) {
          showBusy();
          return undefined;
        }
        held = true;
        if (shown) shown.box.hidden = true;
        window.platewise.tabLock = 'held';
        resolve();
        // Held for the page's life, or until another tab takes over.
        return new Promise((done) => {
          release = done;
        });
      }

      // Another tab took over: this one saves, stops and says so.
      function endHere() {
        if (!held) return;
        held = false;
        window.platewise.tabLock = 'ended';
        if (Module._platewise_end_game) Module._platewise_end_game();
        const ui = shown || (shown = notice());
        ui.text.textContent = say('ended');
        ui.button.hidden = true;
        ui.box.hidden = false;
        if (release) release();
        console.log('platewise: another tab or window took over the game');
      }

      let waiting = null;
      function showBusy() {
        window.platewise.tabLock = 'busy';
        const ui = shown || (shown = notice());
        ui.text.textContent = say('busy');
        ui.button.textContent = say('takeOver');
        ui.button.hidden = false;
        ui.box.hidden = false;
        ui.button.addEventListener('click', takeOver, { once: true });
        // In line for the lock: when the other tab closes (or stops for this one) this one plays.
        waiting = typeof AbortController === 'function' ? new AbortController() : null;
        locks.request(LOCK, waiting ? { signal: waiting.signal } : {}, granted).catch(() => {
          // Taken from this tab while it played, or given up waiting: then taken from the other.
          if (held) endHere();
          else locks.request(LOCK, { steal: true }, granted).catch(() => endHere());
        });
      }

      // The playing tab is asked to stop; one that does not answer soon loses the lock.
      function takeOver() {
        shown.button.disabled = true;
        if (channel) channel.postMessage('take-over');
        if (waiting) setTimeout(() => held || waiting.abort(), TAKE_OVER_WAIT_MS);
      }

      if (channel) {
        channel.onmessage = (event) => {
          if (event.data === 'take-over') endHere();
        };
      }
      // A lock taken from this tab (stolen) ends its request with an error.
      locks.request(LOCK, { ifAvailable: true }, granted).catch(() => endHere());
    });
  }

  return { whenOurs };
})();
