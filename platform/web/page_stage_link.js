// Stages as links: the page opens `index.html#stage=DATA` by handing the fragment to the game's one
// link reader (in the wasm, never read here), and offers the link of a board the maker sent through
// the phone's share sheet, or by copying it, with a small control outside the game's picture.
'use strict';

(function () {
  const MARKER = '#stage=';
  const CHECK_MS = 250;
  // The reader refuses anything longer itself; this only keeps a silly address out of the call.
  const MOST_HASH = 4096;

  function open() {
    const hash = window.location.hash;
    if (!hash.includes(MARKER)) return;
    Module.ccall('platewise_open_stage_link', null, ['string'], [hash.slice(0, MOST_HASH)]);
  }

  function makeControl() {
    const control = document.createElement('button');
    control.id = 'send-stage';
    control.type = 'button';
    control.textContent = 'Send this stage';
    const s = control.style;
    s.position = 'fixed';
    s.zIndex = '10';
    s.top = '0';
    s.left = '50%';
    s.transform = 'translateX(-50%)';
    s.padding = '6px 14px';
    s.border = '0';
    s.borderRadius = '16px';
    s.background = '#fff8ec';
    s.color = '#3a2410';
    s.font = '600 14px/1.2 sans-serif';
    s.boxShadow = '0 1px 4px rgba(0,0,0,0.4)';
    s.touchAction = 'manipulation';
    control.hidden = true;
    document.body.appendChild(control);
    return control;
  }

  async function send(control, link) {
    if (navigator.share) {
      try {
        await navigator.share({ title: 'Platewise', text: 'A Platewise stage for you', url: link });
      } catch (e) {
        // The player closed the share sheet.
      }
      return;
    }
    try {
      await navigator.clipboard.writeText(link);
      control.textContent = 'Link copied';
      setTimeout(() => { control.textContent = 'Send this stage'; }, 2500);
    } catch (e) {
      window.prompt('Copy this link to send the stage:', link);
    }
  }

  function start() {
    open();
    const control = makeControl();
    control.addEventListener('click', () => {
      send(control, window.platewise.sentStageLink).catch((e) => console.warn('platewise: the stage cannot be sent: ' + e.message));
    });
    let last = '';
    setInterval(() => {
      const sent = Module.ccall('platewise_sent_stage_link', 'string', [], []);
      if (sent === last) return;
      last = sent;
      const data = sent.includes(MARKER) ? sent.slice(sent.indexOf(MARKER)) : '';
      window.platewise.sentStageLink = data ? window.location.href.split('#')[0] + data : '';
      control.hidden = !data;
    }, CHECK_MS);
  }

  window.platewiseStageLink = { start };
})();
