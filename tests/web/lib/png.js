// Reads the 8-bit RGB/RGBA PNG files that chromium's screenshots are, into RGBA pixels, so the tests
// can look at what the page showed without another package.
'use strict';
const zlib = require('zlib');

function decodePng(buffer) {
  if (buffer.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG file');
  let offset = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('ascii', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8];
      const colour = body[9];
      if (depth !== 8 || (colour !== 2 && colour !== 6) || body[12] !== 0) {
        throw new Error(`unsupported PNG (depth ${depth}, colour type ${colour}, interlace ${body[12]})`);
      }
      channels = colour === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(body);
    } else if (type === 'IEND') {
      break;
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? line[i - channels] : 0;
      const up = previous[i];
      const upLeft = i >= channels ? previous[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = left;
      else if (filter === 2) add = up;
      else if (filter === 3) add = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left);
        const pb = Math.abs(p - up);
        const pc = Math.abs(p - upLeft);
        add = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      line[i] = (line[i] + add) & 0xff;
    }
    for (let x = 0; x < width; ++x) {
      for (let c = 0; c < 4; ++c) {
        pixels[(y * width + x) * 4 + c] = c < channels ? line[x * channels + c] : 255;
      }
    }
    previous = line;
  }
  return { width, height, pixels };
}

// The share of pixels in the rows [top, bottom) that differ from the colour of the row's first pixel
// by more than `tolerance` in any channel.
function rowsVariety(image, top, bottom, tolerance = 24) {
  let differing = 0;
  let total = 0;
  for (let y = top; y < bottom; ++y) {
    const base = y * image.width * 4;
    for (let x = 0; x < image.width; ++x) {
      const i = base + x * 4;
      ++total;
      for (let c = 0; c < 3; ++c) {
        if (Math.abs(image.pixels[i + c] - image.pixels[base + c]) > tolerance) {
          ++differing;
          break;
        }
      }
    }
  }
  return total ? differing / total : 0;
}

// The mean absolute difference of two same-sized images' colour channels, 0 … 255.
function meanDifference(a, b) {
  if (a.width !== b.width || a.height !== b.height) return 255;
  let sum = 0;
  for (let i = 0; i < a.pixels.length; i += 4) {
    for (let c = 0; c < 3; ++c) sum += Math.abs(a.pixels[i + c] - b.pixels[i + c]);
  }
  return sum / ((a.pixels.length / 4) * 3);
}

module.exports = { decodePng, rowsVariety, meanDifference };

// The mean absolute colour difference between the box `a` of image `ia` and the box of the same
// size at `b` in image `ib`, boxes as { x, y, w, h } in pixels.
function boxDifference(ia, a, ib, b) {
  let sum = 0;
  let count = 0;
  for (let y = 0; y < a.h; ++y) {
    for (let x = 0; x < a.w; ++x) {
      const i = ((a.y + y) * ia.width + a.x + x) * 4;
      const j = ((b.y + y) * ib.width + b.x + x) * 4;
      if (i < 0 || j < 0 || i >= ia.pixels.length || j >= ib.pixels.length) continue;
      for (let c = 0; c < 3; ++c) sum += Math.abs(ia.pixels[i + c] - ib.pixels[j + c]);
      count += 3;
    }
  }
  return count ? sum / count : 255;
}

module.exports.boxDifference = boxDifference;
