// SPDX-License-Identifier: MIT
'use strict';
// Menus with one entry at a level, in the preview with the compatibility
// script, in chromium and in firefox-esr: the only main item opens its sub
// items, and the block of links under an only sub item opens in the room the
// script makes for it, above the next main item.

const { after, before, describe, test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { engines, runMenu, scratchFolder, serveFolder } = require('./support.js');

const layout = { top: 40, item: 20, itemSpacing: 3, sub: 18, subSpacing: 2, sub2Spacing: 4 };

const projects = {
  // One main item: its sub items are a page, a block of links and a page.
  'one-main-item': `[layout]
top = ${layout.top}
item-height = ${layout.item}
sub-item-height = ${layout.sub}
item-spacing = ${layout.itemSpacing}
sub-item-spacing = ${layout.subSpacing}
sub2-item-spacing = ${layout.sub2Spacing}

[menu]
image-path = "img/menu/"

[[item]]
label = "Уроки"
width = 80

[[item.sub-item]]
label = "Розклад"
width = 90
url = "rozklad.html"

[[item.sub-item]]
label = "Фортепіано"
width = 100
block-height = 24

[[item.sub-item.link]]
title = "Для початківців"
url = "fortepiano/pochatok.html"

[[item.sub-item.link]]
title = "Для дорослих"
url = "fortepiano/dorosli.html"

[[item.sub-item]]
label = "Ціни"
width = 60
url = "tsiny.html"
`,
  // The only sub item of the first main item holds one link; a page of its own follows.
  'one-sub-item': `[layout]
top = ${layout.top}
item-height = ${layout.item}
sub-item-height = ${layout.sub}
item-spacing = ${layout.itemSpacing}
sub-item-spacing = ${layout.subSpacing}
sub2-item-spacing = ${layout.sub2Spacing}

[menu]
image-path = "img/menu/"

[[item]]
label = "Уроки"
width = 80

[[item.sub-item]]
label = "Фортепіано"
width = 100
block-height = 12

[[item.sub-item.link]]
title = "Для початківців"
url = "fortepiano/pochatok.html"

[[item]]
label = "Контакти"
width = 90
url = "kontakty.html"
`,
};

// Top and visibility of every menu layer, by id.
function layers(page) {
  return page.evaluate(() => Object.fromEntries([...document.querySelectorAll('div[id^="mcont"], #formcont')].map(
    (layer) => {
      const box = layer.getBoundingClientRect();
      return [layer.id, { top: box.top + window.scrollY, bottom: box.bottom + window.scrollY,
        visible: getComputedStyle(layer).visibility === 'visible' }];
    })));
}

// Clicks the middle of the picture of this layer.
async function clickLayer(page, id) {
  const [x, y] = await page.evaluate((layerId) => {
    const box = document.getElementById(layerId).querySelector('img').getBoundingClientRect();
    return [box.left + window.scrollX + box.width / 2, box.top + window.scrollY + box.height / 2];
  }, id);
  await page.click(x, y);
}

const openState = (page) => page.evaluate(() => [window.openeditem, window.openedsubitem]);
const itemPitch = layout.item + layout.itemSpacing;
const subPitch = layout.sub + layout.subSpacing;

for (const engine of engines) {
  describe(engine.name, () => {
    let browser;
    let server;
    let scratch;

    before(async () => {
      scratch = scratchFolder();
      for (const [name, text] of Object.entries(projects)) {
        fs.writeFileSync(path.join(scratch, `${name}.toml`), text);
        runMenu(['preview', '--project', path.join(scratch, `${name}.toml`), '--out', path.join(scratch, name)]);
      }
      server = await serveFolder(scratch);
      browser = await engine.launch();
    });

    after(async () => {
      await browser?.close();
      await server?.close();
    });

    async function open(name) {
      const page = await browser.newPage();
      await page.goto(`${server.base}/${name}/index.html`);
      return page;
    }

    test('the only main item opens its sub items, and its block opens between them', async () => {
      const page = await open('one-main-item');
      await clickLayer(page, 'mcont0-1');
      assert.deepEqual(await openState(page), [1, 0], 'a click opens the only main item');
      let found = await layers(page);
      for (let j = 1; j <= 3; ++j) {
        assert.equal(found[`mcont1-${j}`].visible, true, `sub item 1.${j} is shown`);
        assert.equal(found[`mcont1-${j}`].top, layout.top + itemPitch + (j - 1) * subPitch, `sub item 1.${j} in place`);
      }
      const navigationBefore = found.formcont.top;
      await clickLayer(page, 'mcont1-2');
      assert.deepEqual(await openState(page), [1, 2], 'a click opens the block of sub item 1.2');
      found = await layers(page);
      assert.equal(found['mcont1-2-1'].visible, true);
      assert.equal(found['mcont1-3'].top, layout.top + itemPitch + 2 * subPitch + 24 + layout.sub2Spacing,
        'the sub item below the block moves down by its room');
      assert.ok(found['mcont1-2-1'].bottom <= found['mcont1-3'].top, 'the block ends above the next sub item');
      assert.equal(found.formcont.top, navigationBefore + 24 + layout.sub2Spacing, 'the navigation block moves too');
      await clickLayer(page, 'mcont0-1');
      assert.deepEqual(await openState(page), [0, 0], 'a second click closes the item');
      found = await layers(page);
      assert.equal(found['mcont1-1'].visible, false);
      assert.deepEqual(page.problems, []);
      await page.close();
    });

    test('the links of an only sub item end above the next main item', async () => {
      const page = await open('one-sub-item');
      const closedTop = (await layers(page))['mcont0-2'].top;
      await clickLayer(page, 'mcont0-1');
      assert.deepEqual(await openState(page), [1, 0]);
      let found = await layers(page);
      assert.equal(found['mcont1-1'].visible, true, 'the only sub item is shown');
      assert.equal(found['mcont0-2'].top, closedTop + subPitch + 2 * layout.subSpacing,
        'the next main item makes room for it');
      await clickLayer(page, 'mcont1-1');
      assert.deepEqual(await openState(page), [1, 1], 'a click opens its block');
      found = await layers(page);
      assert.equal(found['mcont1-1-1'].visible, true);
      assert.equal(found['mcont0-2'].top, closedTop + subPitch + 2 * layout.subSpacing + 12 + layout.sub2Spacing,
        'the next main item moves below the block');
      assert.ok(found['mcont1-1-1'].bottom <= found['mcont0-2'].top,
        `the block ends at ${found['mcont1-1-1'].bottom}, above the next main item at ${found['mcont0-2'].top}`);
      await clickLayer(page, 'mcont1-1');
      assert.deepEqual(await openState(page), [1, 0], 'a second click closes the block');
      assert.equal((await layers(page))['mcont0-2'].top, closedTop + subPitch + 2 * layout.subSpacing);
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  });
}
