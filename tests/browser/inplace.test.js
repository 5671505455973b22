// SPDX-License-Identifier: MIT
'use strict';
// The menu refreshed in an author's own pages (examples/school, a project scanned from it, and a page below the
// menu that it does not list), in the nav markup and in the classic one, served in chromium and in firefox-esr:
// every page loads every file it asks for, its own entry marked, and the page outside the menu marks the entry of
// its folder.

const { after, before, describe, test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { engines, repoRoot, runMenu, scratchFolder, serveFolder } = require('./support.js');

const school = path.join(repoRoot, 'examples', 'school');
// page -> the item and sub item the classic menu opens on load
const classicOpen = {
  'index.html': [1, 0],
  'pro-nas.html': [3, 0],
  'kontserty/': [2, 0],
  'kontserty/vesna.html': [2, 0],
  'kontserty/2027/traven.html': [2, 0],
};
const examples = path.join(repoRoot, 'examples');
// page -> the nav link marked in its menu and how
const pages = {
  'index.html': ['Школа', 'page'],
  'pro-nas.html': ['Про школу', 'page'],
  'kontserty/': ['Концерти', 'page'],
  'kontserty/vesna.html': ['Весняний концерт', 'page'],
  'kontserty/2027/traven.html': ['Концерти', 'true'],
};

for (const engine of engines) {
  describe(engine.name, () => {
    let browser;
    const servers = {};

    before(async () => {
      const scratch = scratchFolder();
      // The same pages twice: the nav markup, and the classic one with the music school's layout and look.
      for (const markup of ['nav', 'classic']) {
        const site = path.join(scratch, markup);
        fs.cpSync(school, site, { recursive: true });
        const project = path.join(scratch, `${markup}.toml`);
        const base = markup === 'classic' ? ['--project', path.join(examples, 'music-school.toml')] : [];
        fs.writeFileSync(project, runMenu(['project', '--scan', site, ...base]));
        // A page the author adds after the scan, which the menu does not list.
        fs.mkdirSync(path.join(site, 'kontserty', '2027'));
        const may = fs.readFileSync(path.join(school, 'kontserty', 'vesna.html'), 'utf8')
          .replaceAll('../', '../../').replaceAll('Весняний концерт', 'Травневий концерт');
        fs.writeFileSync(path.join(site, 'kontserty', '2027', 'traven.html'), may);
        runMenu(['site', '--markup', markup, '--project', project, '--out', site]);
        if (markup === 'classic')
          fs.copyFileSync(path.join(examples, 'all.js'), path.join(site, 'all.js'));
      }
      // Each site at the root of a server of its own: the classic pictures lie at a path from the root.
      servers.nav = await serveFolder(path.join(scratch, 'nav'));
      servers.classic = await serveFolder(path.join(scratch, 'classic'));
      browser = await engine.launch();
    });

    // Opens a page, with every answer of the server that was not a success.
    async function open(markup, address) {
      const page = await browser.newPage();
      const failed = [];
      page.page.on('response', (response) => {
        // the engine's own look for a site icon is no file the page asks for
        if (response.status() >= 400 && !response.url().endsWith('/favicon.ico'))
          failed.push(`${response.status()} ${response.url()}`);
      });
      page.page.on('requestfailed', (request) => failed.push(`failed ${request.url()}`));
      await page.goto(`${servers[markup].base}/${address}`);
      return { page, failed };
    }

    after(async () => {
      await browser?.close();
      await servers.nav?.close();
      await servers.classic?.close();
    });

    for (const [address, [current, how]] of Object.entries(pages)) {
      test(`nav: ${address} loads every file it asks for and marks ${current}`, async () => {
        const { page, failed } = await open('nav', address);
        const seen = await page.evaluate(() => ({
          sheets: [...document.styleSheets].filter((sheet) => sheet.href).map((sheet) => sheet.href.split('/').pop()),
          menu: getComputedStyle(document.querySelector('.telvo-nav')).getPropertyValue('--telvo-nav-indent').trim(),
          current: [...document.querySelectorAll('.telvo-nav [aria-current]')]
            .map((link) => [link.textContent, link.getAttribute('aria-current')]),
          text: document.querySelector('main h1').textContent,
        }));
        assert.deepEqual(failed, []);
        assert.deepEqual(seen.sheets, ['nav.css', 'school.css']);
        assert.equal(seen.menu, '1rem', 'nav.css applies');
        assert.deepEqual(seen.current, [[current, how]]);
        assert.notEqual(seen.text, '');
        // every link of the menu leads to a page the server has
        const links = await page.evaluate(() => [...document.querySelectorAll('.telvo-nav a')].map((link) => link.href));
        for (const link of links) {
          const response = await fetch(link);
          assert.equal(response.status, 200, link);
        }
        assert.deepEqual(page.problems, []);
        await page.page.close();
      });
    }

    for (const [address, opened] of Object.entries(classicOpen)) {
      test(`classic: ${address} loads every file it asks for and opens ${opened}`, async () => {
        const { page, failed } = await open('classic', address);
        const seen = await page.evaluate(() => ({
          open: window.menucompatopen,
          pictures: [...document.images].filter((image) => image.naturalWidth === 0).map((image) => image.src),
          layers: document.querySelectorAll('div.mcont1style').length,
          bodies: document.querySelectorAll('body').length,
          own: document.body.className,
        }));
        assert.deepEqual(failed, []);
        assert.deepEqual(seen.open, opened);
        assert.deepEqual(seen.pictures, [], 'every picture decodes');
        assert.ok(seen.layers > 0);
        assert.equal(seen.own, '', 'the page keeps its own body tag');
        assert.deepEqual(page.problems, []);
        await page.page.close();
      });
    }
  });
}
