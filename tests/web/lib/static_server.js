// A small static file server for the built web folder, as any web server would serve it: the right
// content types (the .wasm must be application/wasm to compile while it downloads), no caching
// beyond revalidation. Extra folders can be mounted under a prefix (the replays of the tests). A
// page may send a file back with POST to upload/NAME, which the server keeps in `uploads`.
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.css': 'text/css; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
  '.png': 'image/png',
  '.webp': 'image/webp',
  '.jpg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.wav': 'audio/wav',
  '.ogg': 'audio/ogg',
  '.opus': 'audio/ogg',
  '.mp3': 'audio/mpeg',
  '.m4a': 'audio/mp4',
  '.bin': 'application/octet-stream',
};

// mounts: { '/': '/abs/web', '/replays/': '/abs/tests/replays' }; the longest prefix wins.
// plain: a server as bare as some are, with no validator and no caching header (it can answer no
// conditional request).
function startServer(mounts, port = 0, { plain = false } = {}) {
  const prefixes = Object.keys(mounts).sort((a, b) => b.length - a.length);
  const stats = { bytes: 0, requests: [] };
  const uploads = new Map();
  const server = http.createServer((request, response) => {
    if (request.method === 'POST') {
      const name = /^\/upload\/([\w.-]+)$/.exec(new URL(request.url, 'http://localhost').pathname);
      if (!name) {
        response.writeHead(405).end();
        return;
      }
      const chunks = [];
      request.on('data', (chunk) => chunks.push(chunk));
      request.on('end', () => {
        uploads.set(name[1], Buffer.concat(chunks));
        response.writeHead(204).end();
      });
      return;
    }
    let urlPath;
    try {
      urlPath = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch (_) {
      response.writeHead(400).end();
      return;
    }
    const prefix = prefixes.find((p) => urlPath.startsWith(p));
    if (prefix === undefined) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    const root = path.resolve(mounts[prefix]);
    let file = path.resolve(root, '.' + path.sep + urlPath.slice(prefix.length));
    if (file !== root && !file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.stat(file, (error, stat) => {
      if (!error && stat.isDirectory()) {
        file = path.join(file, 'index.html');
      }
      fs.readFile(file, (readError, body) => {
        if (readError) {
          response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
          return;
        }
        // A validator, as every web server sends one: a browser that holds the file already asks
        // whether it changed and gets a bodiless answer when it did not.
        const etag = `"${crypto.createHash('sha1').update(body).digest('hex')}"`;
        if (!plain && request.headers['if-none-match'] === etag) {
          stats.requests.push({ path: urlPath, bytes: 0 });
          response.writeHead(304, { ETag: etag, 'Cache-Control': 'no-cache' }).end();
          return;
        }
        stats.bytes += body.length;
        stats.requests.push({ path: urlPath, bytes: body.length });
        const headers = {
          'Content-Type': TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream',
          'Content-Length': body.length,
        };
        if (!plain) Object.assign(headers, { 'Cache-Control': 'no-cache', ETag: etag });
        response.writeHead(200, headers);
        response.end(request.method === 'HEAD' ? undefined : body);
      });
    });
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(port, '127.0.0.1', () => {
      // 127.0.0.1 is a secure origin like localhost, so the service worker may register.
      const url = `http://127.0.0.1:${server.address().port}/`;
      resolve({
        url,
        stats,
        uploads,
        close: () =>
          new Promise((done) => {
            server.close(done);
            server.closeAllConnections();
          }),
        resetStats: () => {
          stats.bytes = 0;
          stats.requests = [];
        },
      });
    });
  });
}

module.exports = { startServer };

if (require.main === module) {
  // node static_server.js DIR [PORT]: serve DIR until interrupted.
  const dir = process.argv[2];
  const port = Number(process.argv[3] || 8080);
  if (!dir || !fs.existsSync(path.join(dir, 'index.html'))) {
    console.error(`static_server: ${dir || '(no folder given)'} holds no index.html`);
    process.exit(2);
  }
  startServer({ '/': dir }, port).then((s) => console.log(`Serving ${dir} on ${s.url}`));
}
