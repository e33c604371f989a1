// node add_web_app_files.js WEB_DIR ICON_DIR
// Makes the built web folder installable and playable offline: copies the manifest, the icons
// (the desktop's, ICON_DIR/SIZExSIZE/apps/org.platewise.Platewise.png as platewise_icons draws them
// into the icon theme's folders) and the service worker's registration into WEB_DIR, links them
// from index.html, and writes service-worker.js with the list of every file in WEB_DIR and a
// version that is the hash of them all. Run it after everything else
// is in WEB_DIR: a file added later is neither kept offline nor part of the version.
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const HEAD_LINES = [
  ['rel="manifest"', '<link rel="manifest" href="manifest.webmanifest">'],
  ['name="theme-color"', '<meta name="theme-color" content="#000000">'],
  ['rel="icon"', '<link rel="icon" href="icons/icon-192.png">'],
  ['rel="apple-touch-icon"', '<link rel="apple-touch-icon" href="icons/icon-192.png">'],
  ['register-service-worker.js', '<script src="register-service-worker.js" defer></script>'],
];

function fail(message) {
  console.error(`add_web_app_files: ${message}`);
  process.exit(1);
}

function linkFromPage(indexFile) {
  let html = fs.readFileSync(indexFile, 'utf8');
  const missing = HEAD_LINES.filter(([marker]) => !html.includes(marker)).map(([, line]) => line);
  if (missing.length === 0) return;
  const end = html.search(/<\/head>/i);
  if (end < 0) fail(`${indexFile} has no </head> to put the manifest and service worker links before`);
  html = html.slice(0, end) + missing.map((line) => `  ${line}\n`).join('') + html.slice(end);
  fs.writeFileSync(indexFile, html);
}

function listFiles(dir, base = dir) {
  const files = [];
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) files.push(...listFiles(full, base));
    else if (entry.isFile()) files.push(path.relative(base, full).split(path.sep).join('/'));
  }
  return files;
}

// The rank of a file in the order a visit needs it; ties by atlas page number, then by name.
function needRank(file) {
  if (/^(index\.html|[^/]+\.js|platewise\.wasm|web-assets\.json|atlas\.txt)$/.test(file)) return [0, 0];
  const page = /^atlas_(\d+)\./.exec(file);
  if (page) return [1, Number(page[1])];
  if (file.startsWith('sounds/')) return [2, 0];
  return [3, 0];
}

function inOrderOfNeed(files) {
  return files.slice().sort((a, b) => {
    const [ra, rb] = [needRank(a), needRank(b)];
    return ra[0] - rb[0] || ra[1] - rb[1] || (a < b ? -1 : a > b ? 1 : 0);
  });
}

function main() {
  const [webDir, iconDir] = process.argv.slice(2);
  if (!webDir || !iconDir) fail('usage: node add_web_app_files.js WEB_DIR ICON_DIR');
  const indexFile = path.join(webDir, 'index.html');
  if (!fs.existsSync(indexFile)) fail(`${webDir} holds no index.html`);

  fs.mkdirSync(path.join(webDir, 'icons'), { recursive: true });
  for (const size of [192, 512]) {
    const icon = path.join(iconDir, `${size}x${size}`, 'apps', 'org.platewise.Platewise.png');
    if (!fs.existsSync(icon)) fail(`${icon} is missing: the native build draws it (target platewise_desktop_icons)`);
    fs.copyFileSync(icon, path.join(webDir, 'icons', `icon-${size}.png`));
  }
  for (const file of ['manifest.webmanifest', 'register-service-worker.js']) {
    fs.copyFileSync(path.join(__dirname, file), path.join(webDir, file));
  }
  linkFromPage(indexFile);

  const files = listFiles(webDir)
    .filter((file) => file !== 'service-worker.js')
    .sort();
  const hash = crypto.createHash('sha256');
  const hashes = {};
  // The worker fetches in the order of need: what a start needs, then the pictures screen by
  // screen (the atlas packs them in the order the screens come), then the sounds, then the rest.
  for (const file of files) {
    const content = crypto.createHash('sha256').update(fs.readFileSync(path.join(webDir, file))).digest('hex');
    hash.update(`${file}\0${content}\n`);
    hashes[file] = content;
  }
  const version = hash.digest('hex').slice(0, 16);
  const template = fs.readFileSync(path.join(__dirname, 'service-worker.js'), 'utf8');
  const worker = template
    .replace("'@VERSION@'", JSON.stringify(version))
    .replace('@FILES@', JSON.stringify(['./', ...inOrderOfNeed(files)], null, 2))
    .replace('@HASHES@', JSON.stringify(hashes, null, 2));
  fs.writeFileSync(path.join(webDir, 'service-worker.js'), worker);
  console.log(`add_web_app_files: ${files.length} files kept offline, version ${version}`);
}

main();
