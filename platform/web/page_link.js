// The link form of a replay: the replay's text, compressed with raw deflate and written in
// base64url without padding, after '#watch=' in the game's address. What is deflated is the text's
// compact form (see app/replay_link.h: the byte 0x01, then the lines, each pointer line
// "F KIND X Y[ P]" written "DK X Y[ P]" with D its distance in frames from the previous pointer line,
// left out when 0, and K the kind's first letter, every other line with '=' before it); the plain
// text reads too. A link is anyone's input: it is bounded, checked, and what it says wrong is
// quoted briefly and escaped, never as HTML.
'use strict';

(function () {
  const MARKER = '#watch=';
  const MAX_TEXT = 1 << 20;
  const MAX_DATA = 2 * MAX_TEXT;
  const COMPACT = '\x01';
  const MOST_FRAME = 1000000000;
  const POINTER = /^([1-9][0-9]{0,9}) (down|move|up) ([^ \t\r\n]+ [^ \t\r\n]+(?: [^ \t\r\n]+)?)$/;
  const COMPACT_POINTER = /^([0-9]{0,10})([dmu])(.+)$/;
  const KINDS = { d: 'down', m: 'move', u: 'up' };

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

  function expand(packed) {
    const lines = packed.slice(1).split('\n');
    let previous = 0;
    const text = lines.map((line, i) => {
      if (line === '') {
        if (i !== lines.length - 1) throw new Error('the link\'s replay has an empty line ' + (i + 1) + ' in its compact form');
        return '';
      }
      if (line[0] === '=') return line.slice(1);
      const m = COMPACT_POINTER.exec(line);
      if (!m || previous + Number(m[1] || '0') > MOST_FRAME) {
        throw new Error('the link\'s replay has a line ' + (i + 1) + ' that its compact form cannot have');
      }
      previous += Number(m[1] || '0');
      return previous + ' ' + KINDS[m[2]] + ' ' + m[3];
    }).join('\n');
    if (text.length > MAX_TEXT) throw new Error('the link unpacks to more than 1 MB: it is not a replay');
    return text;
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
    let decoded;
    try {
      decoded = new TextDecoder('utf-8', { fatal: true }).decode(text);
    } catch (e) {
      throw new Error('the link unpacks to something that is not text: it is not a replay');
    }
    return decoded[0] === COMPACT ? expand(decoded) : decoded;
  }

  // The DATA of a link holding `text`.
  async function encode(text) {
    const stream = new Blob([new TextEncoder().encode(compact(text))]).stream().pipeThrough(new CompressionStream('deflate-raw'));
    return dataOfBytes(await readAll(stream, Infinity));
  }

  window.platewiseLink = { MARKER, decode, encode, compact, expand, isLink: (text) => typeof text === 'string' && text.includes(MARKER) };
})();
