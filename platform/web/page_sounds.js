// The page's sounds: Ogg Vorbis files that the game's own code decodes, so that every browser
// plays the same samples (browsers' decoders differ, and not every one reads every format). The
// title's tune comes first and is decoded, in slices, before the title starts; the others follow
// in the page's background line and are decoded after the first frame, between the page's frames.
// A sound that cannot be had is reported on the console with its name, and the game plays on
// without it.
// With ?test=1&audio=1 a test run also hands out its mix as a WAV file, frame-locked as the
// headless runner's --audio-out writes it.
'use strict';

(function () {
  const SAMPLE_RATE = 48000;
  const CHANNELS = 2;

  function handOver(sound, bytes, now) {
    const data = new Uint8Array(bytes);
    const pointer = Module._malloc(Math.max(1, data.length));
    HEAPU8.set(data, pointer);
    Module.ccall('platewise_add_sound', null, ['string', 'number', 'number', 'number', 'number'],
      [sound.name, pointer, data.length, sound.frames, now ? 1 : 0]);
    Module._free(pointer);
  }

  // Fetches the sounds the first screen plays (`firstSounds`: the title's tune, marked `start`; a
  // first run's story plays none) with `fetchFile` (the page's fetch, which counts the bytes for the
  // splash), hands each to the game's code once `codeReady` has come and decodes it in slices;
  // `ready` answers when they are decoded. The others are left to the page's background line as
  // jobs [name, run(signal)]: `next` the title's where they are not in yet, `after` the rest.
  // With `all` (a test run) every sound is fetched at once, the title's decoded at once, and the
  // answer waits for them all. A sound that could not be had does not hold that up.
  // Sounds handed over or given up.
  let settled = 0;
  let soundCount = 0;
  function load(list, codeReady, all, fetchFile, firstSounds) {
    const sounds = Array.isArray(list.sounds) ? list.sounds : [];
    soundCount = sounds.length;
    const named = codeReady.then(() => {
      for (const sound of sounds) Module.ccall('platewise_expect_sound', null, ['string'], [sound.name]);
    });
    const report = (error) => {
      settled += 1;
      console.error('platewise: ' + error.message + ' The game plays on without it.');
    };
    const takeBytes = (sound, bytes, now) => named.then(() => {
      handOver(sound, bytes, now);
      settled += 1;
      if (window.platewiseOfflineKeep) window.platewiseOfflineKeep.keep(sound.file, new Blob([bytes], { type: 'audio/ogg' }));
    });
    const take = (sound, now) => fetchFile(sound.file, 'The sound ' + sound.name)
      .then((response) => response.arrayBuffer())
      .then((bytes) => takeBytes(sound, bytes, now))
      .catch(report);
    if (all) return { ready: Promise.all(sounds.map((s) => take(s, !!s.start))).then(() => undefined), next: [], after: [] };
    const first = sounds.filter((s) => firstSounds.includes(s.name));
    const ready = Promise.all([named, ...first.map((s) => take(s, false))]).then(() => decodeHandedOver());
    const job = (sound) => [sound.file, (signal) => fetch(sound.file, signal ? { signal } : {}).then((response) => {
      if (!response.ok) throw new Error('The sound ' + sound.name + ' (' + sound.file + ') could not be downloaded: the server answered ' + response.status + '.');
      return response.arrayBuffer();
    }).then((bytes) => takeBytes(sound, bytes, false), (error) => {
      if (signal && signal.aborted) throw error;
      report(error);
    })];
    const rest = sounds.filter((s) => !firstSounds.includes(s.name));
    return { ready, next: rest.filter((s) => s.start).map(job), after: rest.filter((s) => !s.start).map(job) };
  }

  // Decodes what has been handed over a couple of milliseconds at a time, in tasks of their own
  // between the page's frames, so that no task of the page runs long; answers when nothing
  // handed over waits.
  const SLICE_MS = 2;
  function decodeHandedOver() {
    return new Promise((resolve) => {
      const step = () => {
        if (Module._platewise_decode_sounds(SLICE_MS) > 0) setTimeout(step, 0);
        else resolve();
      };
      step();
    });
  }

  // From the frame after the first one on: decodes every sound as it is handed over, until all
  // are. A frame waits for such a task at most a slice.
  function decodeRest() {
    const step = () => {
      const waiting = Module._platewise_decode_sounds(SLICE_MS);
      if (waiting > 0) setTimeout(step, 0);
      else if (settled < soundCount) setTimeout(step, 50);
    };
    requestAnimationFrame(() => setTimeout(step, 0));
  }

  // The 44-byte header of a 16-bit PCM stereo WAV file at 48 kHz, as the headless runner writes it.
  function wavHeader(frames) {
    const dataBytes = frames * CHANNELS * 2;
    const header = new DataView(new ArrayBuffer(44));
    const text = (offset, value) => { for (let i = 0; i < 4; ++i) header.setUint8(offset + i, value.charCodeAt(i)); };
    text(0, 'RIFF');
    header.setUint32(4, 36 + dataBytes, true);
    text(8, 'WAVE');
    text(12, 'fmt ');
    header.setUint32(16, 16, true);
    header.setUint16(20, 1, true);
    header.setUint16(22, CHANNELS, true);
    header.setUint32(24, SAMPLE_RATE, true);
    header.setUint32(28, SAMPLE_RATE * CHANNELS * 2, true);
    header.setUint16(32, CHANNELS * 2, true);
    header.setUint16(34, 16, true);
    text(36, 'data');
    header.setUint32(40, dataBytes, true);
    return header.buffer;
  }

  // The test run's kept mix as a WAV file, sent to `address` on the page's own server.
  function sendTestMix(address) {
    const framesBox = Module._malloc(4);
    const pointer = Module._platewise_test_mix(framesBox);
    const frames = HEAP32[framesBox >> 2];
    Module._free(framesBox);
    // Samples are little-endian in the wasm's memory, as in a WAV file.
    const samples = HEAPU8.slice(pointer, pointer + frames * CHANNELS * 2);
    const body = new Blob([wavHeader(frames), samples], { type: 'audio/wav' });
    return fetch(address, { method: 'POST', body }).then((response) => {
      if (!response.ok) throw new Error('the test run\'s mix could not be sent: the server answered ' + response.status);
    });
  }

  window.platewiseSounds = { load, decodeRest, sendTestMix };
})();
