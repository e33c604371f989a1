// Starts the game's sound from the player's first gesture. A browser lets a page start or resume
// audio only inside an event that carries user activation: the end of a touch or a pen's stroke
// (pointerup, touchend), a mouse button going down (pointerdown, mousedown), a key. The page keeps
// listening until its AudioContext really runs, and listens again whenever the context stops
// running by no wish of its own: a call or another app takes the sound (Safari's 'interrupted'),
// the browser suspends or closes it.
'use strict';

window.platewiseAudioUnlock = (function () {
  const GESTURES = ['pointerup', 'touchend', 'pointerdown', 'mousedown', 'keydown'];

  // `start()` makes the context or resumes it (it may make a new one when the old one was closed)
  // and answers it, or null where the browser has no Web Audio.
  function watch(start) {
    let listening = false;
    const watched = new WeakSet();

    const running = (context) => !!context && context.state === 'running';

    function onGesture(event) {
      // A touch's or a pen's down event carries no activation: its up event comes.
      if (event.type === 'pointerdown' && event.pointerType !== 'mouse') return;
      const context = start();
      if (!context) {
        stop();
        return;
      }
      follow(context);
      if (running(context)) stop();
    }

    function listen() {
      if (listening) return;
      listening = true;
      for (const type of GESTURES) window.addEventListener(type, onGesture, { capture: true, passive: true });
    }

    function stop() {
      if (!listening) return;
      listening = false;
      for (const type of GESTURES) window.removeEventListener(type, onGesture, { capture: true });
    }

    function follow(context) {
      if (watched.has(context)) return;
      watched.add(context);
      context.addEventListener('statechange', () => {
        if (running(context)) stop();
        else listen();
      });
    }

    listen();
  }

  return { watch };
})();
