// SPDX-License-Identifier: MIT
'use strict';
// What the browser tests share: the binary under test, the two engines
// (Debian's chromium through playwright-core, Debian's firefox-esr through
// puppeteer-core over WebDriver BiDi) behind one small page interface, and a
// file server on the loopback address only.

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

/**
 * Every setting option of telvo-menu with its range and start value, as its help lists them
 * ("--top N  top of the first main item; 0 to 1000, starts at 100"): { top: { minimum, maximum, start }, ... }.
 */
function settingRanges() {
  const ranges = {};
  for (const [, key, minimum, maximum, start] of runMenu(['--help']).matchAll(/--([a-z0-9-]+) N +[^\n]*?; (-?\d+) to (-?\d+), starts at (-?\d+)\n/g))
    ranges[key] = { minimum: Number(minimum), maximum: Number(maximum), start: Number(start) };
  if (Object.keys(ranges).length === 0)
    throw new Error('telvo-menu --help lists no setting ranges');
  return ranges;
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

/** A package from the repository's node_modules; fails clearly when npm ci has not run. */
function loadModule(name) {
  const modules = process.env.TELVO_NODE_MODULES || path.join(repoRoot, 'node_modules');
  try {
    return require(path.join(modules, name));
  } catch (error) {
    throw new Error(`${name} is missing from ${modules}; scripts/setup.sh installs it (npm ci): ${error.message}`);
  }
}

/** playwright-core from the repository's node_modules. */
function loadPlaywright() {
  return loadModule('playwright-core');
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

/** Debian's firefox-esr; fails clearly when it is missing. */
function findFirefox() {
  const candidate = '/usr/bin/firefox-esr';
  try {
    fs.accessSync(candidate, fs.constants.X_OK);
    return candidate;
  } catch {
    throw new Error(`${candidate} is missing; scripts/setup.sh installs it (Debian package firefox-esr)`);
  }
}

// One page in either engine, with the few calls the tests make. Points are
// page coordinates in CSS pixels; the page is scrolled so that the point is
// in view first.
class EnginePage {
  constructor(page, kind) {
    this.page = page;
    this.kind = kind;
    this.problems = [];
    page.on('pageerror', (error) => this.problems.push(`page error: ${error.message}`));
  }

  evaluate(fn, arg) {
    return this.page.evaluate(fn, arg);
  }

  async goto(url) {
    this.problems.length = 0;
    await this.page.goto(url, { waitUntil: 'load' });
    await this.page.waitForFunction(() => [...document.images].every((image) => image.complete));
  }

  async #inView(x, y) {
    return this.page.evaluate(([px, py]) => {
      if (py < window.scrollY + 20 || py > window.scrollY + window.innerHeight - 20)
        window.scrollTo(0, Math.max(0, py - 100));
      return [px - window.scrollX, py - window.scrollY];
    }, [x, y]);
  }

  async click(x, y) {
    const [vx, vy] = await this.#inView(x, y);
    await this.page.mouse.click(vx, vy);
  }

  async move(x, y) {
    const [vx, vy] = await this.#inView(x, y);
    await this.page.mouse.move(vx, vy);
  }

  press(key) {
    // puppeteer names the space bar by the character it types
    return this.page.keyboard.press(key === 'Space' && this.kind === 'firefox' ? ' ' : key);
  }

  /**
   * Of these [layer id, name] pairs, the names for which the browser's own accessibility tree holds a link of
   * that name inside that layer (in chromium: anywhere in the page).
   */
  async linksNamed(pairs) {
    if (this.kind === 'chromium') {
      const session = await this.page.context().newCDPSession(this.page);
      const { nodes } = await session.send('Accessibility.getFullAXTree');
      await session.detach();
      const found = new Set(nodes.filter((node) => node.role?.value === 'link' && !node.ignored)
        .map((node) => node.name?.value));
      return pairs.filter(([, name]) => found.has(name)).map(([, name]) => name);
    }
    // Firefox answers a query by name through WebDriver BiDi; within one layer it answers quickly.
    const found = [];
    for (const [layer, name] of pairs) {
      const quoted = name.replace(/\\/g, '\\\\').replace(/"/g, '\\"');
      const scope = await this.page.$(`#${layer}`);
      if (scope && (await scope.$$(`::-p-aria([name="${quoted}"][role="link"])`)).length > 0)
        found.push(name);
    }
    return found;
  }

  /** Sets the viewport's size in CSS pixels. */
  resize(width, height) {
    return this.kind === 'chromium' ? this.page.setViewportSize({ width, height }) : this.page.setViewport({ width, height });
  }

  /** A PNG of what the viewport shows, at one pixel per CSS pixel. */
  async screenshot() {
    return Buffer.from(await this.page.screenshot({ type: 'png' }));
  }

  close() {
    return this.page.close();
  }
}

// Wide enough for the widest picture at the largest left edge.
const viewport = { width: 1400, height: 900 };

/** The two engines the tests run in: each launches its browser and gives { newPage(), close() }. */
const allEngines = [
  {
    name: 'chromium',
    async launch() {
      const browser = await launchBrowser();
      return {
        newPage: async () => new EnginePage(await browser.newPage({ viewport }), 'chromium'),
        close: () => browser.close(),
      };
    },
  },
  {
    name: 'firefox',
    async launch() {
      const puppeteer = loadModule('puppeteer-core');
      const browser = await puppeteer.launch({
        browser: 'firefox', executablePath: findFirefox(), headless: true, timeout: 60000,
      });
      return {
        newPage: async () => {
          const page = await browser.newPage();
          await page.setViewport(viewport);
          return new EnginePage(page, 'firefox');
        },
        close: () => browser.close(),
      };
    },
  },
];

// TELVO_ENGINE picks one engine, so that CTest runs each as a test of its own.
const engines = allEngines.filter((engine) => !process.env.TELVO_ENGINE || engine.name === process.env.TELVO_ENGINE);
if (engines.length === 0)
  throw new Error(`TELVO_ENGINE must be one of ${allEngines.map((engine) => engine.name).join(', ')}`);

/**
 * Serves the files of root on 127.0.0.1 at a free port; gives { base, close }. Below /noscript/ the same files
 * come with a policy that lets the page run no script of its own, in every engine.
 */
function serveFolder(root) {
  const server = http.createServer((request, response) => {
    let name = path.normalize(decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname));
    const headers = { 'Cache-Control': 'no-store' };
    if (name.startsWith('/noscript/')) {
      name = name.slice('/noscript'.length);
      headers['Content-Security-Policy'] = "script-src 'none'";
    }
    // a folder's address is its index page, as on a web server
    const file = path.join(root, name.endsWith('/') ? `${name}index.html` : name);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, headers).end(bytes);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      resolve({
        base: `http://127.0.0.1:${server.address().port}`,
        root,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}

module.exports = {
  engines, findChromium, launchBrowser, loadModule, loadPlaywright, menuBinary, repoRoot, runMenu, scratchFolder, serveFolder,
  settingRanges,
};
