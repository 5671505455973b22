// SPDX-License-Identifier: MIT
'use strict';
// The classic example site of examples/: pages in folders, the menu's pictures
// at a path from the site's root, drawn from the labels, every page whole from
// its template. Served at the root of a web server, in chromium and in
// firefox-esr: every file a page asks for is there, every picture decodes, a
// page opens its own part of the menu on load and a click opens a main item.

const { after, before, describe, test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { engines, repoRoot, runMenu, scratchFolder, serveFolder } = require('./support.js');

const examples = path.join(repoRoot, 'examples');

// Every file below folder, its path relative to it with '/' between the parts.
function filesBelow(folder, prefix = '') {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => entry.isDirectory()
    ? filesBelow(path.join(folder, entry.name), `${prefix}${entry.name}/`)
    : [`${prefix}${entry.name}`]);
}

// The page's address on the server: a folder's index page by the folder's address, as the menu links to it.
const addressOf = (file) => `/${file.replace(/(^|\/)index\.html$/, '$1')}`;

// The open item and sub item each page's own place in the menu opens on load.
const openOnLoad = {
  '/': [0, 0], // main item 1 opens nothing
  '/uroky/fortepiano/': [2, 0],
  '/uroky/skrypka/': [2, 0],
  '/uroky/hitara/klasychna.html': [2, 3],
  '/uroky/hitara/elektro.html': [2, 3],
  '/vykladachi/': [0, 0],
  '/rozklad/': [4, 0],
  '/kontakty/': [0, 0],
};

for (const engine of engines) {
  describe(engine.name, () => {
    let browser;
    let server;
    let site;

    before(async () => {
      site = path.join(scratchFolder(), 'site');
      runMenu(['site', '--project', path.join(examples, 'music-school.toml'), '--template',
        path.join(examples, 'classic', 'template.html'), '--out', site]);
      for (const file of ['all.js', 'navigation.css'])
        fs.copyFileSync(path.join(examples, file), path.join(site, file));
      server = await serveFolder(site);
      browser = await engine.launch();
    });

    after(async () => {
      await browser?.close();
      await server?.close();
    });

    // Opens a page and gives it with every answer the server gave it that was not a success.
    async function open(address) {
      const page = await browser.newPage();
      const failed = [];
      page.page.on('response', (response) => {
        // The browser's own request for the site's icon is none of the page's.
        if (response.status() >= 400 && !response.url().endsWith('/favicon.ico'))
          failed.push(`${response.status()} ${response.url()}`);
      });
      // A picture the script swaps out again before it has come is dropped by the browser, not missing.
      page.page.on('requestfailed', (request) => {
        const reason = request.failure()?.errorText ?? '';
        if (!/ABORT/i.test(reason))
          failed.push(`failed ${request.url()}: ${reason}`);
      });
      await page.goto(`${server.base}${address}`);
      return { page, failed };
    }

    test('every page loads every file it asks for, and its own part of the menu opens', async () => {
      const pages = filesBelow(site).filter((file) => file.endsWith('.html')).map(addressOf).sort();
      assert.deepEqual(pages, Object.keys(openOnLoad).sort(), 'one page for each page of the menu');
      for (const address of pages) {
        const { page, failed } = await open(address);
        const seen = await page.evaluate(() => ({
          broken: [...document.images].filter((image) => !image.complete || image.naturalWidth === 0)
            .map((image) => image.src),
          pictures: document.images.length,
          open: [window.openeditem, window.openedsubitem],
          bodies: document.getElementsByTagName('body').length,
          bodyClass: document.body.getAttribute('onload'),
          title: document.title,
        }));
        assert.deepEqual(failed, [], `${address}: every file is there`);
        assert.deepEqual(seen.broken, [], `${address}: every picture shows`);
        assert.ok(seen.pictures > 9, `${address}: the menu's pictures and the separator line`);
        assert.deepEqual(seen.open, openOnLoad[address], `${address}: opens its own part of the menu`);
        assert.equal(seen.bodyClass, null, `${address}: the template's body tag, without onload`);
        assert.match(seen.title, /«Камертон»$/, address);
        assert.deepEqual(page.problems, [], address);
        await page.close();
      }
    });

    test('every picture the site holds decodes, the ones the script swaps in too', async () => {
      const { page, failed } = await open('/uroky/hitara/elektro.html');
      const pictures = filesBelow(site).filter((file) => file.endsWith('.gif')).map((file) => `/${file}`);
      assert.ok(pictures.length >= 10);
      const sizes = await page.evaluate(async (addresses) => Promise.all(addresses.map(async (address) => {
        const image = new Image();
        image.src = address;
        await image.decode();
        return [address, image.naturalWidth, image.naturalHeight];
      })), pictures);
      for (const [address, width, height] of sizes)
        assert.ok(width > 0 && height > 0, `${address} decodes`);
      assert.deepEqual(sizes.find(([address]) => address === '/img/menu_line_u.gif'), ['/img/menu_line_u.gif', 80, 4]);
      assert.deepEqual(failed, []);
      await page.close();
    });

    test('a click on a main item opens it, on a page in a folder', async () => {
      const { page, failed } = await open('/vykladachi/');
      const itemAt = (id) => page.evaluate((layer) => {
        const box = document.getElementById(layer).querySelector('img').getBoundingClientRect();
        return [box.left + window.scrollX + box.width / 2, box.top + window.scrollY + box.height / 2];
      }, id);
      const shown = (id) => page.evaluate((layer) =>
        getComputedStyle(document.getElementById(layer)).visibility === 'visible', id);
      await page.click(...await itemAt('mcont0-2'));
      assert.deepEqual(await page.evaluate(() => [window.openeditem, window.openedsubitem]), [2, 0]);
      assert.equal(await shown('mcont2-1'), true, 'its sub items show');
      assert.equal(await page.evaluate(() => document.images['menuimg0-2'].src.endsWith('/img/menu/m0-2-op.gif')), true);
      await page.click(...await itemAt('mcont2-3'));
      assert.deepEqual(await page.evaluate(() => [window.openeditem, window.openedsubitem]), [2, 3]);
      assert.equal(await shown('mcont2-3-1'), true, 'the block of links shows');
      assert.deepEqual(failed, [], 'the pictures swapped in are there');
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  });
}
