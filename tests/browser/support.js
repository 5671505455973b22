'use strict';
// What the browser tests share: the binary under test, Debian's chromium
// through playwright-core, and a file server on the loopback address only.

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const repoRoot = path.resolve(__dirname, '..', '..');

/** The telvo-menu binary that CTest passes in TELVO_MENU; fails clearly when it is missing. */
function menuBinary() {
  const binary = process.env.TELVO_MENU;
  if (!binary || !fs.existsSync(binary))
    throw new Error(`TELVO_MENU must name the telvo-menu binary (got ${JSON.stringify(binary)}); run the tests through ctest`);
  return binary;
}

/** A fresh empty folder for this run's files, under TELVO_SCRATCH. */
function scratchFolder() {
  const root = process.env.TELVO_SCRATCH;
  if (!root)
    throw new Error('TELVO_SCRATCH must name a scratch folder; run the tests through ctest');
  fs.rmSync(root, { recursive: true, force: true });
  fs.mkdirSync(root, { recursive: true });
  return root;
}

/** Runs telvo-menu with these arguments and gives its standard output; throws with its standard error on failure. */
function runMenu(args) {
  return execFileSync(menuBinary(), args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
}

/** The chromium found on PATH; fails clearly when there is none. */
function findChromium() {
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(folder || '.', 'chromium');
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error('chromium is not on PATH; scripts/setup.sh installs it (Debian package chromium)');
}

/** playwright-core from the repository's node_modules; fails clearly when npm ci has not run. */
function loadPlaywright() {
  const modules = process.env.TELVO_NODE_MODULES || path.join(repoRoot, 'node_modules');
  try {
    return require(path.join(modules, 'playwright-core'));
  } catch (error) {
    throw new Error(`playwright-core is missing from ${modules}; scripts/setup.sh installs it (npm ci): ${error.message}`);
  }
}

/** Starts headless chromium. */
async function launchBrowser() {
  const { chromium } = loadPlaywright();
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    timeout: 60000,
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run'],
  });
}

/** Serves the files of root on 127.0.0.1 at a free port; gives { base, close }. */
function serveFolder(root) {
  const server = http.createServer((request, response) => {
    const name = path.normalize(decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname));
    const file = path.join(root, name);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Cache-Control': 'no-store' }).end(bytes);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      resolve({
        base: `http://127.0.0.1:${server.address().port}`,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}

module.exports = { findChromium, launchBrowser, loadPlaywright, menuBinary, repoRoot, runMenu, scratchFolder, serveFolder };
