// The link form of a replay: the replay's text, compressed with raw deflate and written in
// base64url without padding, after '#watch=' in the game's address. What is deflated is the text's
// compact form (see app/replay/replay_link.h: the byte 0x01, then the lines, each pointer line
// "F KIND X Y[ P]" written "DK X Y[ P]" with D its distance in frames from the previous pointer line,
// left out when 0, and K the kind's first letter, every other line with '=' before it); the plain
// text reads too. A link is anyone's input: it is bounded, checked, and what it says wrong is
// quoted briefly and escaped, never as HTML. The page only unpacks a link, a little at a time and
// never past the game's bound; what it unpacks to is judged by the game's own reader in the wasm
// (platewise_take_link), the one the desktop and the headless runner use.
'use strict';

(function () {
  const MARKER = '#watch=';
  const MAX_TEXT = 1 << 20;
  const MAX_DATA = 2 * MAX_TEXT;
  const COMPACT = '\x01';
  const MOST_FRAME = 1000000000;
  const POINTER = /^([1-9][0-9]{0,9}) (down|move|up) ([^ \t\r\n]+ [^ \t\r\n]+(?: [^ \t\r\n]+)?)$/;

  function compact(text) {
    const lines = text.split('\n');
    let previous = 0;
    return COMPACT + lines.map((line, i) => {
      const m = POINTER.exec(line);
      const frame = m ? Number(m[1]) : 0;
      if (m && frame >= previous && frame <= MOST_FRAME) {
        const distance = frame - previous;
        previous = frame;
        return (distance ? String(distance) : '') + m[2][0] + m[3];
      }
      return line === '' && i === lines.length - 1 ? '' : '=' + line;
    }).join('\n');
  }

  // At most a couple of dozen characters of `text` from `at`, every one outside printable ASCII as
  // \xNN or \uNNNN.
  function shown(text, at) {
    const part = text.slice(at, at + 24);
    let out = '';
    for (const c of part) {
      const code = c.codePointAt(0);
      if (code >= 0x20 && code < 0x7f && c !== '\'' && c !== '\\') out += c;
      else out += code < 0x100 ? '\\x' + code.toString(16).padStart(2, '0') : '\\u{' + code.toString(16) + '}';
    }
    return '\'' + out + '\'' + (text.length > at + 24 ? '...' : '');
  }

  function bytesOfData(data) {
    const bad = /[^A-Za-z0-9_-]/.exec(data);
    if (bad) throw new Error('the link is not base64url from ' + shown(data, bad.index));
    if (data.length % 4 === 1) throw new Error('the link\'s data ends in the middle of a byte: it is cut short');
    const binary = atob(data.replace(/-/g, '+').replace(/_/g, '/') + '='.repeat((4 - data.length % 4) % 4));
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  function dataOfBytes(bytes) {
    let binary = '';
    for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  // Raw inflate of `bytes`, stopped as soon as it passes `limit` (null then). The input goes in a
  // small piece at a time, each piece's output read before the next goes in: a piece of a deflate
  // bomb unpacks to at most about a thousand times its size, so the page never holds much more
  // than the bound, whatever the link.
  const PIECE = 256;
  async function inflateBounded(bytes, limit) {
    const stream = new DecompressionStream('deflate-raw');
    const writer = stream.writable.getWriter();
    const reader = stream.readable.getReader();
    const chunks = [];
    let size = 0;
    let over = false;
    const reading = (async () => {
      for (;;) {
        const { done, value } = await reader.read();
        if (done) return;
        size += value.length;
        if (size > limit) {
          over = true;
          chunks.length = 0;
          reader.cancel().catch(() => {});
          return;
        }
        chunks.push(value);
      }
    })();
    const writing = (async () => {
      for (let at = 0; at < bytes.length && !over; at += PIECE) await writer.write(bytes.subarray(at, at + PIECE));
      if (!over) await writer.close();
    })();
    // A refusal of the data shows in both; the first one to fail says so.
    await Promise.all([reading, writing.catch((e) => { if (!over) throw e; })]);
    if (over) return null;
    const all = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) {
      all.set(chunk, at);
      at += chunk.length;
    }
    return all;
  }

  // What the DATA of a link (an address, or only its fragment) unpacks to, as bytes, within
  // `limit`; throws an Error whose message says plainly what is wrong.
  async function unpack(link, limit) {
    const at = link.indexOf(MARKER);
    if (at < 0) throw new Error('the link holds no \'#watch=\' part');
    let data = link.slice(at + MARKER.length);
    if (data.endsWith('==')) data = data.slice(0, -2);
    else if (data.endsWith('=')) data = data.slice(0, -1);
    if (data === '') throw new Error('the link holds no replay after \'#watch=\'');
    if (data.length > MAX_DATA) throw new Error('the link is too long to be a replay (' + data.length + ' characters)');
    const bytes = bytesOfData(data);
    if (typeof DecompressionStream !== 'function') throw new Error('this browser cannot unpack a link (it has no DecompressionStream)');
    let unpacked;
    try {
      unpacked = await inflateBounded(bytes, limit);
    } catch (e) {
      throw new Error('the link\'s data is not a packed replay: it does not unpack');
    }
    if (unpacked === null) throw new Error('the link unpacks to more than 1 MB: it is not a replay');
    return unpacked;
  }

  // Hands a link's replay to the game (which must be running), to be watched or test-run next;
  // throws an Error whose message says plainly what is wrong.
  async function take(link) {
    const unpacked = await unpack(link, Module._platewise_link_unpacked_bound());
    const pointer = Module._malloc(Math.max(1, unpacked.length));
    HEAPU8.set(unpacked, pointer);
    const error = Module.ccall('platewise_take_link', 'string', ['number', 'number'], [pointer, unpacked.length]);
    Module._free(pointer);
    if (error) throw new Error(error);
  }

  async function readAll(stream) {
    const reader = stream.getReader();
    const chunks = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      size += value.length;
      chunks.push(value);
    }
    const all = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) {
      all.set(chunk, at);
      at += chunk.length;
    }
    return all;
  }

  // The DATA of a link holding `text`; a text no reader would take (larger than the bound) makes
  // no link.
  async function encode(text) {
    const bytes = new TextEncoder().encode(text);
    if (bytes.length > MAX_TEXT) throw new Error('the game is too long to share as a link (more than 1 MB)');
    const stream = new Blob([new TextEncoder().encode(compact(text))]).stream().pipeThrough(new CompressionStream('deflate-raw'));
    const data = dataOfBytes(await readAll(stream));
    if (data.length > MAX_DATA) throw new Error('the game is too long to share as a link');
    return data;
  }

  window.platewiseLink = { MARKER, unpack, take, encode, compact, isLink: (text) => typeof text === 'string' && text.includes(MARKER) };
})();
