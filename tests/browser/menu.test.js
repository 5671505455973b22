'use strict';
// The generated menu in a current browser: the preview page with the
// compatibility script, at the window's start values and at other settings.

const { after, before, test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { launchBrowser, runMenu, scratchFolder, serveFolder } = require('./support.js');

// The compiled menu: sub items per main item, and the sub2 block of sub item 3.3.
const subItemCounts = [4, 7, 11, 8, 2, 9, 0];
const block33Height = 48;

const startValues = {
  top: 100, itemsLeft: 100, subItemsLeft: 100, sub2ItemsLeft: 100, itemHeight: 12, subItemHeight: 12,
  itemSpacing: 3, subItemSpacing: 2, sub2ItemSpacing: 4, endItemSpacing: 20,
};
const otherValues = {
  ...startValues, top: 40, itemHeight: 20, itemSpacing: 0, subItemSpacing: 5, itemsLeft: 30, subItemsLeft: 60,
  sub2ItemsLeft: 80,
};
const otherArgs = ['--top', '40', '--item-height', '20', '--item-spacing', '0', '--sub-item-spacing', '5',
  '--items-left', '30', '--sub-items-left', '60', '--sub2-items-left', '80'];

const itemPitch = (s) => s.itemHeight + s.itemSpacing;
const subItemPitch = (s) => s.subItemHeight + s.subItemSpacing;
const mainTop = (s, n) => s.top + (n - 1) * itemPitch(s);
const subTop = (s, n, m) => s.top + n * itemPitch(s) + (m - 1) * subItemPitch(s);
const blockTop = (s, n, m) => s.top + n * itemPitch(s) + m * subItemPitch(s);
const navigationTop = (s) => s.top + s.endItemSpacing + 7 * itemPitch(s);
const openedHeight = (s, n) => subItemCounts[n - 1] * subItemPitch(s) + 2 * s.subItemSpacing;
const block33Opened = (s) => block33Height + s.sub2ItemSpacing;

let browser;
let server;
let scratch;

before(async () => {
  scratch = scratchFolder();
  browser = await launchBrowser();
  server = await serveFolder(scratch);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

function writePreview(name, args) {
  runMenu(['preview', '--out', path.join(scratch, name), ...args]);
  return `${server.base}/${name}/index.html`;
}

// Opens a page and records every script error and every menu picture that did not load.
async function openPage(url) {
  const page = await browser.newPage({ viewport: { width: 800, height: 900 } });
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('response', (response) => {
    if (response.url().includes('/img/menu_u/') && response.status() !== 200)
      problems.push(`picture ${response.url()}: ${response.status()}`);
  });
  // A picture swapped again before it arrived is cancelled by the browser, which is no fault.
  page.on('requestfailed', (request) => {
    const reason = request.failure()?.errorText;
    if (reason !== 'net::ERR_ABORTED')
      problems.push(`request ${request.url()} failed: ${reason}`);
  });
  await page.goto(url);
  await page.waitForFunction(() => [...document.images].every((image) => image.complete));
  return { page, problems };
}

// Top, left edge and visibility of every menu layer and the navigation block, by id.
function layers(page) {
  return page.evaluate(() => Object.fromEntries([...document.querySelectorAll('div[id^="mcont"], #formcont')].map(
    (layer) => {
      const box = layer.getBoundingClientRect();
      return [layer.id, { top: box.top + window.scrollY, left: box.left + window.scrollX,
        visible: getComputedStyle(layer).visibility === 'visible' }];
    })));
}

// The file each named menu image shows.
function pictures(page) {
  return page.evaluate(() => Object.fromEntries([...document.images].filter((image) => image.name.startsWith('menuimg'))
    .map((image) => [image.name, image.src.split('/').pop()])));
}

function expectClosedMenu(found, s, message) {
  for (let n = 1; n <= 7; ++n) {
    assert.deepEqual(found[`mcont0-${n}`], { top: mainTop(s, n), left: s.itemsLeft, visible: true }, `${message}: main item ${n}`);
    for (let m = 1; m <= subItemCounts[n - 1]; ++m)
      assert.equal(found[`mcont${n}-${m}`].visible, false, `${message}: sub item ${n}.${m} is hidden`);
  }
  const blocks = Object.keys(found).filter((id) => id.endsWith('-1') && id.split('-').length === 3);
  assert.equal(blocks.length, 9, `${message}: nine sub2 blocks`);
  for (const id of blocks)
    assert.equal(found[id].visible, false, `${message}: ${id} is hidden`);
  assert.deepEqual(found.formcont, { top: navigationTop(s), left: s.itemsLeft, visible: true }, `${message}: navigation`);
}

async function foldOutAndBack(url, s) {
  const { page, problems } = await openPage(url);
  const atStart = await layers(page);
  expectClosedMenu(atStart, s, 'on load');
  const sizes = await page.evaluate(() => [...document.images].filter((image) => image.name.startsWith('menuimg'))
    .map((image) => [image.name, image.naturalWidth, image.naturalHeight, image.width, image.height]));
  for (const [name, naturalWidth, naturalHeight, width, height] of sizes)
    assert.deepEqual([naturalWidth, naturalHeight], [width, height], `picture ${name} has its layer's size`);

  await page.click('#mcont0-3 a');
  let found = await layers(page);
  const down = openedHeight(s, 3);
  for (let n = 1; n <= 7; ++n)
    assert.equal(found[`mcont0-${n}`].top, mainTop(s, n) + (n > 3 ? down : 0), `item 3 open: main item ${n}`);
  for (let m = 1; m <= 11; ++m)
    assert.deepEqual(found[`mcont3-${m}`], { top: subTop(s, 3, m), left: s.subItemsLeft, visible: true }, `sub item 3.${m}`);
  assert.equal(found['mcont2-1'].visible, false);
  assert.equal(found['mcont3-3-1'].visible, false);
  assert.equal(found.formcont.top, navigationTop(s) + down);
  assert.equal((await pictures(page))['menuimg0-3'], 'm0-3-op.gif');

  await page.click('#mcont3-3 a');
  found = await layers(page);
  const more = block33Opened(s);
  assert.deepEqual(found['mcont3-3-1'], { top: blockTop(s, 3, 3), left: s.sub2ItemsLeft, visible: true }, 'block 3.3');
  for (let m = 1; m <= 11; ++m)
    assert.equal(found[`mcont3-${m}`].top, subTop(s, 3, m) + (m > 3 ? more : 0), `block 3.3 open: sub item 3.${m}`);
  for (let n = 4; n <= 7; ++n)
    assert.equal(found[`mcont0-${n}`].top, mainTop(s, n) + down + more, `block 3.3 open: main item ${n}`);
  assert.equal(found.formcont.top, navigationTop(s) + down + more);
  assert.equal((await pictures(page))['menuimg3-3'], 'm3-3-op.gif');

  await page.click('#mcont0-3 a');
  assert.deepEqual(await layers(page), atStart, 'closing item 3 puts every layer back');
  const shown = await pictures(page);
  assert.equal(shown['menuimg0-3'], 'm0-3-cl.gif');
  assert.equal(shown['menuimg3-3'], 'm3-3-cl.gif');
  await page.close();
  assert.deepEqual(problems, []);
}

test('the menu folds out and back at the start values', async () => {
  await foldOutAndBack(writePreview('start', []), startValues);
});

test('the menu folds out and back at other settings', async () => {
  await foldOutAndBack(writePreview('other', otherArgs), otherValues);
});

test('the pointer swaps the pictures, except on the open item', async () => {
  const { page, problems } = await openPage(writePreview('pointer', otherArgs));
  const hoverAndLeave = async (selector, image, over, out) => {
    await page.hover(`${selector} img`);
    assert.equal((await pictures(page))[image], over, `pointer over ${selector}`);
    await page.mouse.move(790, 5);
    assert.equal((await pictures(page))[image], out, `pointer out of ${selector}`);
  };
  await hoverAndLeave('#mcont0-2', 'menuimg0-2', 'm0-2-ov.gif', 'm0-2-cl.gif');
  await page.click('#mcont0-3 a');
  await hoverAndLeave('#mcont3-2', 'menuimg3-2', 'm3-2-ov.gif', 'm3-2-cl.gif');
  await hoverAndLeave('#mcont0-3', 'menuimg0-3', 'm0-3-op.gif', 'm0-3-op.gif');
  await hoverAndLeave('#mcont0-7', 'menuimg0-7', 'm0-7-ov.gif', 'm0-7-cl.gif');
  await page.close();
  assert.deepEqual(problems, []);
});

test('a page with the active path 3, 3, 2 opens its item and block on load', async () => {
  const s = startValues;
  const { page, problems } = await openPage(writePreview('active',
    ['--active-item', '3', '--active-sub-item', '3', '--active-sub2-item', '2']));
  const found = await layers(page);
  const down = openedHeight(s, 3);
  const more = block33Opened(s);
  for (let m = 1; m <= 11; ++m)
    assert.equal(found[`mcont3-${m}`].visible, true, `sub item 3.${m} shows`);
  assert.deepEqual(found['mcont3-3-1'], { top: blockTop(s, 3, 3), left: s.sub2ItemsLeft, visible: true });
  for (let n = 4; n <= 7; ++n)
    assert.equal(found[`mcont0-${n}`].top, mainTop(s, n) + down + more, `main item ${n}`);
  assert.equal(found.formcont.top, navigationTop(s) + down + more);
  assert.equal(found['mcont2-5-1'].visible, false);

  const rows = await page.$$eval('#mcont3-3-1 td', (cells) => cells.map((cell) => ({
    plain: cell.className === 'sub2', links: cell.querySelectorAll('a').length, text: cell.textContent })));
  assert.equal(rows.length, 4);
  rows.forEach((row, index) => {
    assert.equal(row.plain, index === 1, `row ${index + 1} plain text`);
    assert.equal(row.links, index === 1 ? 0 : 1, `row ${index + 1} link`);
    assert.notEqual(row.text, '');
  });
  const shown = await pictures(page);
  assert.equal(shown['menuimg0-3'], 'm0-3-op.gif');
  assert.equal(shown['menuimg3-3'], 'm3-3-op.gif');
  await page.close();
  assert.deepEqual(problems, []);
});

test('without the compatibility script a current browser cannot run the menu', async () => {
  const url = writePreview('bare', []);
  fs.writeFileSync(path.join(scratch, 'bare', 'all.js'), '');
  const { page, problems } = await openPage(url);
  const seen = await page.evaluate(() => ({
    ns5: bw.ns5, ie5: bw.ie5, firstRule: document.styleSheets[0].cssRules[0].selectorText,
    position: getComputedStyle(document.getElementById('mcont0-3')).position,
  }));
  assert.deepEqual(seen, { ns5: 1, ie5: 0, firstRule: 'external css-- > div.mcont1style', position: 'static' });
  // Both the pointer and the click take the Netscape branch and look up a layer in the missing document.layers;
  // the failed click no longer returns false, so the browser follows the empty link and loads the page again.
  const reloaded = page.waitForEvent('load');
  await page.click('#mcont0-3 a');
  await reloaded;
  assert.ok(problems.length >= 1, 'the click fails');
  for (const problem of problems)
    assert.match(problem, /^page error: Cannot read properties of undefined \(reading 'mcont0-3'\)$/);
  assert.equal((await layers(page))['mcont3-1'].visible, false, 'item 3 does not open');
  await page.close();
});
