// SPDX-License-Identifier: MIT
'use strict';
// The generated menu in current browsers: the preview page with the
// compatibility script, in standards and in quirks mode, at the window's start
// values and at the ends of the settings' ranges, in chromium and in
// firefox-esr. Every engine runs the same checks.

const { after, before, describe, test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { engines, loadModule, runMenu, scratchFolder, serveFolder, settingRanges } = require('./support.js');

// The compiled menu: sub items per main item, and the height of each sub2 block by its sub item.
const subItemCounts = [4, 7, 11, 8, 2, 9, 0];
const blockHeights = { '2-5': 36, '3-3': 48, '3-5': 24, '3-8': 24, '4-1': 180, '4-2': 60, '4-7': 24, '5-1': 24,
  '6-9': 120 };

// Settings by their command line names; the layouts the menu is checked at:
// the window's start values, every layout setting at the least and at the
// most it takes, and pictures far taller than the rows they stand in, which
// overlap one another.
const layoutKeys = ['top', 'items-left', 'sub-items-left', 'sub2-items-left', 'item-height', 'sub-item-height',
  'item-spacing', 'sub-item-spacing', 'sub2-item-spacing', 'end-item-spacing'];
const ranges = settingRanges();
const layoutAt = (end) => Object.fromEntries(layoutKeys.map((key) => [key, ranges[key][end]]));
const startValues = layoutAt('start');
const layouts = {
  start: startValues,
  smallest: layoutAt('minimum'),
  largest: layoutAt('maximum'),
  overlapping: { ...startValues, top: 40, 'items-left': 30, 'sub-items-left': 60, 'sub2-items-left': 80,
    'item-height': ranges['item-height'].maximum, 'sub-item-height': ranges['sub-item-height'].minimum,
    'item-spacing': 0, 'sub-item-spacing': 0 },
};
const modes = ['standards', 'quirks'];

const argsOf = (s) => Object.entries(s).flatMap(([key, value]) => [`--${key}`, String(value)]);
const itemPitch = (s) => s['item-height'] + s['item-spacing'];
const subItemPitch = (s) => s['sub-item-height'] + s['sub-item-spacing'];
const openedHeight = (s, n) => subItemCounts[n - 1] * subItemPitch(s) + 2 * s['sub-item-spacing'];
const blockRoom = (s, n, m) => blockHeights[`${n}-${m}`] + s['sub2-item-spacing'];
const blocksOf = (n) => Object.keys(blockHeights).filter((key) => key.startsWith(`${n}-`))
  .map((key) => Number(key.split('-')[1]));

// Where every layer stands with main item n open (0 for none) and its sub item m open (0 for none).
function expectedLayers(s, n, m) {
  const below = (n > 0 ? openedHeight(s, n) : 0) + (m > 0 ? blockRoom(s, n, m) : 0);
  const layers = {};
  for (let i = 1; i <= 7; ++i) {
    layers[`mcont0-${i}`] = { top: s.top + (i - 1) * itemPitch(s) + (i > n ? below : 0), left: s['items-left'],
      visible: true };
    for (let j = 1; j <= subItemCounts[i - 1]; ++j) {
      const top = s.top + i * itemPitch(s) + (j - 1) * subItemPitch(s) + (i === n && m > 0 && j > m ? blockRoom(s, n, m) : 0);
      layers[`mcont${i}-${j}`] = { top, left: s['sub-items-left'], visible: i === n };
    }
    for (const j of blocksOf(i)) {
      layers[`mcont${i}-${j}-1`] = { top: s.top + i * itemPitch(s) + j * subItemPitch(s), left: s['sub2-items-left'],
        visible: i === n && j === m };
    }
  }
  layers.formcont = { top: s.top + s['end-item-spacing'] + 7 * itemPitch(s) + (n > 0 ? below : 0),
    left: s['items-left'], visible: true };
  return layers;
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

async function expectLayers(page, s, n, m, message) {
  const found = await layers(page);
  const expected = expectedLayers(s, n, m);
  for (const [id, where] of Object.entries(expected)) {
    if (where.visible)
      assert.deepEqual(found[id], where, `${message}: ${id}`);
    else
      assert.equal(found[id]?.visible, false, `${message}: ${id} is hidden`);
  }
  assert.equal(Object.keys(found).length, Object.keys(expected).length, `${message}: no other layers`);
  return found;
}

// Scans every pixel row of every visible menu picture, at its left and its right
// edge, with elementFromPoint. A row is the picture's own where no later layer
// (which stacks above it) covers it; there the point must hit the picture's own
// layer. Gives the faults and, per picture, the point in its first and in its
// last own row.
function scanPictures(page) {
  return page.evaluate(() => {
    const shown = [...document.querySelectorAll('div[id^="mcont"], #formcont')]
      .filter((layer) => getComputedStyle(layer).visibility === 'visible');
    const boxes = shown.map((layer) => {
      const box = layer.getBoundingClientRect();
      const image = layer.querySelector('img[name^="menuimg"]');
      const top = box.top + window.scrollY;
      const left = box.left + window.scrollX;
      return image ? { layer, image, top, left, bottom: top + Number(image.getAttribute('height')),
        right: left + Number(image.getAttribute('width')) }
        // a text layer covers every pixel it touches
        : { layer, top: Math.floor(top), left: Math.floor(left), bottom: Math.ceil(top + box.height),
          right: Math.ceil(left + box.width) };
    });
    const faults = [];
    const points = {};
    boxes.forEach((own, index) => {
      if (!own.image)
        return;
      const later = boxes.slice(index + 1);
      const columns = [own.left, own.right - 1];
      let first = null;
      let last = null;
      for (let row = own.top; row < own.bottom; ++row) {
        const y = row;
        columns.forEach((x, column) => {
          if (later.some((box) => x >= box.left && x < box.right && y >= box.top && y < box.bottom))
            return;
          if (y < window.scrollY + 10 || y > window.scrollY + window.innerHeight - 10)
            window.scrollTo(0, Math.max(0, y - 100));
          const hit = document.elementFromPoint(x - window.scrollX, y - window.scrollY);
          const layer = hit && hit.closest('div[id^="mcont"], #formcont');
          if (layer !== own.layer && faults.length < 10)
            faults.push(`${own.image.name} row ${row - own.top} at x ${x}: hits ${layer ? layer.id : hit?.tagName}`);
          if (column === 0)
            first ??= [x, y];
          else
            last = [x, y];
        });
      }
      points[own.layer.id] = { first, last };
    });
    window.scrollTo(0, 0);
    return { faults, points };
  });
}

// The opened sub2 block ends within the room the script opened: above the next layer below it.
async function expectBlockFits(page, n, m) {
  const next = m < subItemCounts[n - 1] ? `mcont${n}-${m + 1}` : `mcont0-${n + 1}`;
  const [bottom, nextTop] = await page.evaluate(([block, below]) => [
    document.getElementById(block).getBoundingClientRect().bottom,
    document.getElementById(below).getBoundingClientRect().top], [`mcont${n}-${m}-1`, next]);
  assert.ok(bottom <= nextTop, `block ${n}.${m} ends at ${bottom}, below the top of ${next} at ${nextTop}`);
}

async function expectPicturesHitTheirLayers(page, message) {
  const { faults, points } = await scanPictures(page);
  assert.deepEqual(faults, [], message);
  return points;
}

const openState = (page) => page.evaluate(() => [window.openeditem, window.openedsubitem]);

// Opens and closes every main item and every sub2 block by clicks at the
// corners of the pictures' own rows, checking the layout, the hits and the
// blocks' room at each step.
async function walkByPointer(page, s, message) {
  const closed = await expectPicturesHitTheirLayers(page, `${message}, closed`);
  for (let n = 1; n <= 6; ++n) {
    await page.click(...closed[`mcont0-${n}`].first);
    assert.deepEqual(await openState(page), [n, 0], `${message}: a click in the top row opens item ${n}`);
    await expectLayers(page, s, n, 0, `${message}, item ${n} open`);
    const points = await expectPicturesHitTheirLayers(page, `${message}, item ${n} open`);
    for (const m of blocksOf(n)) {
      await page.click(...points[`mcont${n}-${m}`].first);
      assert.deepEqual(await openState(page), [n, m], `${message}: a click in the top row opens block ${n}.${m}`);
      await expectLayers(page, s, n, m, `${message}, block ${n}.${m} open`);
      await expectBlockFits(page, n, m);
      const opened = await expectPicturesHitTheirLayers(page, `${message}, block ${n}.${m} open`);
      await page.click(...opened[`mcont${n}-${m}`].last);
      assert.deepEqual(await openState(page), [n, 0], `${message}: a click in the last row closes block ${n}.${m}`);
    }
    await page.click(...points[`mcont0-${n}`].last);
    assert.deepEqual(await openState(page), [0, 0], `${message}: a click in the last row closes item ${n}`);
  }
  await expectLayers(page, s, 0, 0, `${message}, closed again`);
}

// Every menu picture carries its label as text alternative, and every toggle its ARIA state.
async function expectNamesAndStates(page, message) {
  const seen = await page.evaluate(() => {
    const table = window.menucompatlabels || [];
    const labels = {};
    for (let i = 0; i + 1 < table.length; i += 2)
      labels[table[i]] = table[i + 1];
    return {
      labels,
      images: [...document.images].filter((image) => image.name.startsWith('menuimg'))
        .map((image) => [image.name, image.getAttribute('alt')]),
      toggles: [...document.querySelectorAll('div[id^="mcont"] a[onclick*="toggle"]')].map((link) => [
        link.closest('div').id, link.getAttribute('aria-expanded'), link.getAttribute('aria-controls')]),
    };
  });
  assert.equal(seen.images.length, 48, message);
  for (const [name, alt] of seen.images) {
    assert.ok(seen.labels[name], `${message}: ${name} has a label`);
    assert.equal(alt, seen.labels[name], `${message}: ${name} is named by its label`);
  }
  assert.equal(seen.labels['menuimg0-7'], 'Карта сайту');
  const expected = [];
  for (let n = 1; n <= 6; ++n) {
    const subs = Array.from({ length: subItemCounts[n - 1] }, (_, j) => `mcont${n}-${j + 1}`);
    expected.push([`mcont0-${n}`, 'false', subs.join(' ')]);
    for (let m = 1; m <= subItemCounts[n - 1]; ++m) {
      if (blocksOf(n).includes(m))
        expected.push([`mcont${n}-${m}`, 'false', `mcont${n}-${m}-1`]);
    }
  }
  assert.deepEqual(seen.toggles, expected, message);
  return seen.labels;
}

const focused = (page) => page.evaluate(() => {
  const link = document.activeElement;
  const layer = link?.closest('div[id^="mcont"]');
  return layer ? `${layer.id}${link.classList.contains('sub2link') ? ' link' : ''}` : link?.tagName;
});
const expanded = (page, id) => page.evaluate((layer) =>
  document.querySelector(`#${layer} a`).getAttribute('aria-expanded'), id);

for (const engine of engines) {
  describe(engine.name, () => {
    let browser;
    let server;
    let scratch;
    const previews = new Map();

    before(async () => {
      scratch = scratchFolder();
      fs.mkdirSync(path.join(scratch, engine.name));
      server = await serveFolder(scratch);
      browser = await engine.launch();
    });

    after(async () => {
      await browser?.close();
      await server?.close();
    });

    // Writes the preview of these settings once and gives its address.
    function preview(mode, args) {
      const key = [mode, ...args].join(' ');
      if (!previews.has(key)) {
        const name = `${mode}-${previews.size + 1}`;
        runMenu(['preview', ...(mode === 'quirks' ? ['--quirks'] : []), '--out', path.join(scratch, engine.name, name),
          ...args]);
        previews.set(key, `${server.base}/${engine.name}/${name}/index.html`);
      }
      return previews.get(key);
    }

    async function open(url, mode) {
      const page = await browser.newPage();
      await page.goto(url);
      const loaded = await page.evaluate(() => ({
        mode: document.compatMode,
        // Every picture, the navigation block's separator and banners too: none shows as broken.
        broken: [...document.images].filter((image) => image.naturalWidth === 0).map((image) => image.src),
      }));
      assert.deepEqual(loaded, { mode: mode === 'quirks' ? 'BackCompat' : 'CSS1Compat', broken: [] });
      return page;
    }

    for (const mode of modes) {
      for (const [layoutName, s] of Object.entries(layouts)) {
        test(`${mode} mode, ${layoutName} layout: every layer in place, every picture row its own, every block fits`,
          async () => {
            const page = await open(preview(mode, argsOf(s)), mode);
            await expectLayers(page, s, 0, 0, 'on load');
            await walkByPointer(page, s, `${mode}, ${layoutName}`);
            await expectNamesAndStates(page, 'after the walk');
            assert.deepEqual(page.problems, []);
            await page.close();
          });
      }

      test(`${mode} mode: with the site's font present the blocks fit too`, async () => {
        const s = startValues;
        const page = await open(preview(mode, argsOf(s)), mode);
        await page.evaluate(async () => {
          const style = document.createElement('style');
          style.textContent = '@font-face{font-family:Verdana;src:local("DejaVu Sans")}';
          document.head.appendChild(style);
          await document.fonts.load('10px Verdana');
          await document.fonts.ready;
        });
        assert.equal(await page.evaluate(() => document.fonts.check('10px Verdana')), true, 'the font stands in');
        for (const [n, m] of [[3, 3], [4, 1], [6, 9]]) {
          await page.evaluate(([item, sub]) => { toggleitem(item); togglesubitem(sub); }, [n, m]);
          await expectLayers(page, s, n, m, `block ${n}.${m}`);
          await expectBlockFits(page, n, m);
          await expectPicturesHitTheirLayers(page, `block ${n}.${m}`);
          await page.evaluate((item) => toggleitem(item), n);
        }
        assert.deepEqual(page.problems, []);
        await page.close();
      });

      test(`${mode} mode: the pointer swaps the pictures, except on the open item`, async () => {
        const s = layouts.overlapping;
        const page = await open(preview(mode, argsOf(s)), mode);
        let { points } = await scanPictures(page);
        const hoverAndLeave = async (id, image, over, out) => {
          await page.move(...points[id].last);
          assert.equal((await pictures(page))[image], over, `pointer over ${id}`);
          await page.move(995, 5);
          assert.equal((await pictures(page))[image], out, `pointer out of ${id}`);
        };
        await hoverAndLeave('mcont0-2', 'menuimg0-2', 'm0-2-ov.gif', 'm0-2-cl.gif');
        await page.click(...points['mcont0-3'].first);
        ({ points } = await scanPictures(page));
        await hoverAndLeave('mcont3-2', 'menuimg3-2', 'm3-2-ov.gif', 'm3-2-cl.gif');
        await hoverAndLeave('mcont0-3', 'menuimg0-3', 'm0-3-op.gif', 'm0-3-op.gif');
        await hoverAndLeave('mcont0-7', 'menuimg0-7', 'm0-7-ov.gif', 'm0-7-cl.gif');
        assert.deepEqual(page.problems, []);
        await page.close();
      });

      test(`${mode} mode: the active path opens on load and is marked for assistive technology`, async () => {
        const s = startValues;
        const cases = [
          { path: [3, 3, 2], open: [3, 3], current: '#mcont3-3-1 tr:nth-child(2) td' },
          { path: [1, 2, 0], open: [1, 0], current: 'img[name="menuimg1-2"]' },
          { path: [7, 0, 0], open: [0, 0], current: '#mcont0-7 a' },
        ];
        for (const c of cases) {
          const [item, sub, sub2] = c.path;
          const page = await open(preview(mode, [...argsOf(s), '--active-item', String(item), '--active-sub-item',
            String(sub), '--active-sub2-item', String(sub2)]), mode);
          assert.deepEqual(await openState(page), c.open, `${c.path}`);
          await expectLayers(page, s, ...c.open, `active path ${c.path}`);
          const marked = await page.evaluate(() => [...document.querySelectorAll('[aria-current]')].map((element) =>
            [element.tagName, element.getAttribute('aria-current')]));
          const expectedTag = await page.evaluate((selector) => document.querySelector(selector).tagName, c.current);
          assert.deepEqual(marked, [[expectedTag, 'page']], `${c.path}: one element is the current page`);
          assert.equal(await page.evaluate((selector) => document.querySelector(selector).getAttribute('aria-current'),
            c.current), 'page', `${c.path}: ${c.current}`);
          if (c.open[0] > 0)
            assert.equal(await expanded(page, `mcont0-${item}`), 'true');
          if (c.open[1] > 0) {
            assert.equal(await expanded(page, `mcont${item}-${sub}`), 'true');
            const shown = await pictures(page);
            assert.equal(shown[`menuimg${item}-${sub}`], `m${item}-${sub}-op.gif`);
          }
          assert.deepEqual(page.problems, []);
          await page.close();
        }
      });

      test(`${mode} mode: the whole menu by keyboard, with its ARIA states at every step`, async () => {
        const s = startValues;
        const page = await open(preview(mode, argsOf(s)), mode);
        const tabTo = async (wanted, most) => {
          for (let i = 0; i < most && (await focused(page)) !== wanted; ++i)
            await page.press('Tab');
          assert.equal(await focused(page), wanted, `Tab reaches ${wanted}`);
        };
        // The closed sub items are not in the tab order: main item 3 follows main item 2.
        await tabTo('mcont0-1', 3);
        for (const next of ['mcont0-2', 'mcont0-3']) {
          await page.press('Tab');
          assert.equal(await focused(page), next);
        }
        assert.equal(await expanded(page, 'mcont0-3'), 'false');
        await page.press('Enter');
        assert.deepEqual(await openState(page), [3, 0], 'Enter opens item 3');
        assert.equal(await expanded(page, 'mcont0-3'), 'true');
        assert.equal(await focused(page), 'mcont0-3', 'the item keeps the focus');
        for (const next of ['mcont3-1', 'mcont3-2', 'mcont3-3']) {
          await page.press('Tab');
          assert.equal(await focused(page), next, 'the open sub items follow their item');
        }
        await page.press('Space');
        assert.deepEqual(await openState(page), [3, 3], 'Space opens block 3.3');
        assert.equal(await expanded(page, 'mcont3-3'), 'true');
        await page.press('Tab');
        assert.equal(await focused(page), 'mcont3-3-1 link', 'the block follows its sub item');
        await page.press('Escape');
        assert.deepEqual(await openState(page), [3, 0], 'Escape closes the block');
        assert.equal(await expanded(page, 'mcont3-3'), 'false');
        assert.equal(await focused(page), 'mcont3-3', 'and gives the focus back to its sub item');
        await page.press('Space');
        await page.press('Space');
        assert.deepEqual(await openState(page), [3, 0], 'Space toggles the block open and closed again');
        await page.press('Escape');
        assert.deepEqual(await openState(page), [0, 0], 'Escape closes the item');
        assert.equal(await expanded(page, 'mcont0-3'), 'false');
        assert.equal(await focused(page), 'mcont0-3', 'and gives the focus back to it');
        await page.press('Tab');
        assert.equal(await focused(page), 'mcont0-4', 'the closed sub items leave the tab order');
        await page.press('Enter');
        await page.press('Enter');
        assert.deepEqual(await openState(page), [0, 0], 'Enter toggles item 4 open and closed again');
        await page.press('Escape');
        assert.deepEqual(await openState(page), [0, 0], 'Escape with nothing open does nothing');
        await expectLayers(page, s, 0, 0, 'after the walk');
        assert.deepEqual(page.problems, []);
        await page.close();
      });

      test(`${mode} mode: the accessibility tree names every menu link by its label`, async () => {
        const page = await open(preview(mode, argsOf(startValues)), mode);
        const labels = await expectNamesAndStates(page, 'labels');
        const named = async (pairs, message) => {
          const names = pairs.map(([, name]) => name);
          assert.deepEqual(await page.linksNamed(pairs), names, message);
        };
        await named(Array.from({ length: 7 }, (_, i) => [`mcont0-${i + 1}`, labels[`menuimg0-${i + 1}`]]), 'main items');
        for (let n = 1; n <= 6; ++n) {
          await page.evaluate((item) => toggleitem(item), n);
          await named(Array.from({ length: subItemCounts[n - 1] }, (_, j) =>
            [`mcont${n}-${j + 1}`, labels[`menuimg${n}-${j + 1}`]]), `sub items of item ${n}`);
        }
        assert.deepEqual(page.problems, []);
        await page.close();
      });

      test(`${mode} mode: axe finds no serious or critical fault in the menu and its navigation block`, async () => {
        const page = await open(preview(mode, [...argsOf(startValues), '--active-item', '3', '--active-sub-item', '3',
          '--active-sub2-item', '2']), mode);
        const axe = loadModule('axe-core');
        await page.evaluate(axe.source);
        const inMenu = await page.evaluate(async () => {
          // The colours of the sub2 links are the site's own design, outside what the menu's code decides.
          const result = await window.axe.run(document, { rules: { 'color-contrast': { enabled: false } } });
          const fromMenu = (node) => node.target.some((target) => document.querySelector(target)
            ?.closest('div[id^="mcont"], #formcont'));
          return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
            .map((v) => ({ id: v.id, targets: v.nodes.filter(fromMenu).map((node) => node.target.join(' ')) }))
            .filter((v) => v.targets.length > 0);
        });
        assert.deepEqual(inMenu, []);
        assert.deepEqual(page.problems, []);
        await page.close();
      });
    }

    test('without the compatibility script a current browser cannot run the menu', async () => {
      const folder = path.join(scratch, engine.name, 'bare');
      runMenu(['preview', '--out', folder, ...argsOf(startValues)]);
      fs.writeFileSync(path.join(folder, 'all.js'), '');
      const page = await open(`${server.base}/${engine.name}/bare/index.html`, 'standards');
      const seen = await page.evaluate(() => {
        let click;
        try {
          toggleitem(3);
          click = 'opened';
        } catch (error) {
          click = error.constructor.name;
        }
        return {
          ns5: bw.ns5, ie5: bw.ie5, firstRule: document.styleSheets[0].cssRules[0].selectorText.toLowerCase(),
          position: getComputedStyle(document.getElementById('mcont0-3')).position, click,
          alt: document.images[0].getAttribute('alt'),
        };
      });
      assert.deepEqual(seen, { ns5: 1, ie5: 0, firstRule: 'external css-- > div.mcont1style', position: 'static',
        click: 'TypeError', alt: null });
      assert.equal((await layers(page))['mcont3-1'].visible, false, 'item 3 does not open');
      await page.close();
    });
  });
}
