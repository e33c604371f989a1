// The link form of a replay: the replay's text, compressed with raw deflate and written in
// base64url without padding, after '#watch=' in the game's address. A link is anyone's input: it
// is bounded, checked, and what it says wrong is quoted briefly and escaped, never as HTML.
'use strict';

(function () {
  const MARKER = '#watch=';
  const MAX_TEXT = 1 << 20;
  const MAX_DATA = 2 * MAX_TEXT;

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

  async function readAll(stream, limit) {
    const reader = stream.getReader();
    const chunks = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      size += value.length;
      if (size > limit) {
        reader.cancel().catch(() => {});
        return null;
      }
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

  // The replay text of a link (an address, or only its fragment); throws an Error whose message
  // says plainly what is wrong.
  async function decode(link) {
    const at = link.indexOf(MARKER);
    if (at < 0) throw new Error('the link holds no \'#watch=\' part');
    let data = link.slice(at + MARKER.length);
    if (data.endsWith('==')) data = data.slice(0, -2);
    else if (data.endsWith('=')) data = data.slice(0, -1);
    if (data === '') throw new Error('the link holds no replay after \'#watch=\'');
    if (data.length > MAX_DATA) throw new Error('the link is too long to be a replay (' + data.length + ' characters)');
    const bytes = bytesOfData(data);
    if (typeof DecompressionStream !== 'function') throw new Error('this browser cannot unpack a link (it has no DecompressionStream)');
    let text;
    try {
      const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
      text = await readAll(stream, MAX_TEXT);
    } catch (e) {
      throw new Error('the link\'s data is not a packed replay: it does not unpack');
    }
    if (text === null) throw new Error('the link unpacks to more than 1 MB: it is not a replay');
    try {
      return new TextDecoder('utf-8', { fatal: true }).decode(text);
    } catch (e) {
      throw new Error('the link unpacks to something that is not text: it is not a replay');
    }
  }

  // The DATA of a link holding `text`.
  async function encode(text) {
    const stream = new Blob([new TextEncoder().encode(text)]).stream().pipeThrough(new CompressionStream('deflate-raw'));
    return dataOfBytes(await readAll(stream, Infinity));
  }

  window.platewiseLink = { MARKER, decode, encode, isLink: (text) => typeof text === 'string' && text.includes(MARKER) };
})();
