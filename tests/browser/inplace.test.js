// SPDX-License-Identifier: MIT
'use strict';
// The menu refreshed in an author's own pages (examples/school, a project scanned from it, and a page below the
// menu that it does not list), served at a server's root in chromium and in firefox-esr: every page loads every
// file it asks for, its own entry marked, and the page outside the menu marks the entry of its folder.

const { after, before, describe, test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { engines, repoRoot, runMenu, scratchFolder, serveFolder } = require('./support.js');

const school = path.join(repoRoot, 'examples', 'school');
// page -> the link marked in its menu and how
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
    let server;

    before(async () => {
      const scratch = scratchFolder();
      const site = path.join(scratch, 'school');
      fs.cpSync(school, site, { recursive: true });
      const project = path.join(scratch, 'school.toml');
      fs.writeFileSync(project, runMenu(['project', '--scan', site]));
      // A page the author adds after the scan, which the menu does not list.
      fs.mkdirSync(path.join(site, 'kontserty', '2027'));
      const may = fs.readFileSync(path.join(school, 'kontserty', 'vesna.html'), 'utf8')
        .replaceAll('../', '../../').replaceAll('Весняний концерт', 'Травневий концерт');
      fs.writeFileSync(path.join(site, 'kontserty', '2027', 'traven.html'), may);
      runMenu(['site', '--project', project, '--out', site]);
      server = await serveFolder(site);
      browser = await engine.launch();
    });

    after(async () => {
      await browser?.close();
      await server?.close();
    });

    for (const [address, [current, how]] of Object.entries(pages)) {
      test(`${address} loads every file it asks for and marks ${current}`, async () => {
        const page = await browser.newPage();
        const failed = [];
        page.page.on('response', (response) => {
          // the engine's own look for a site icon is no file the page asks for
          if (response.status() >= 400 && !response.url().endsWith('/favicon.ico'))
            failed.push(`${response.status()} ${response.url()}`);
        });
        page.page.on('requestfailed', (request) => failed.push(`failed ${request.url()}`));
        await page.goto(`${server.base}/${address}`);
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
  });
}
