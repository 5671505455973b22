// SPDX-License-Identifier: MIT
'use strict';
// The preview of a project with a [style]: every menu picture drawn from its
// label, read back from a screenshot of the page in chromium and in
// firefox-esr. The font is Debian's DejaVu Sans, copied beside the project and
// named relative to it.

const { after, before, describe, test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { engines, runMenu, scratchFolder, serveFolder } = require('./support.js');

const colours = {
  main: { closed: ['#FFFFFF', '#204080'], over: ['#000000', '#FFDD66'], open: ['#FFFFFF', '#C04010'] },
  sub: { closed: ['#102030', '#E0F0FF'], over: ['#FFFFFF', '#2E7D32'], open: ['#FFFFFF', '#6A1B9A'] },
};
const styleTable = (level) => Object.entries(colours[level])
  .map(([state, [text, background]]) => `${state} = { text = "${text}", background = "${background}" }`).join('\n');

const project = `[layout]
top = 40
items-left = 30
sub-items-left = 50
sub2-items-left = 70
item-height = 16
sub-item-height = 18

[menu]
image-path = "img/menu/"

[style]
font = "fonts/DejaVuSans.ttf"
font-size = 11
padding-left = 4
scale = 2
[style.main]
${styleTable('main')}
[style.sub]
${styleTable('sub')}

[[item]]
label = "Новини"
width = "auto"
url = "news_u.html"

[[item]]
label = "Products"
width = 90
url = "products_u.html"

[[item]]
label = "Послуги"
width = "auto"

[[item.sub-item]]
label = "Навчання"
width = "auto"
url = "courses_u.html"

[[item.sub-item]]
label = "Support"
width = 80
url = "support_u.html"
`;

const rgbOf = (hex) => [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));

// Where a pixel lies on the line from the background (0) to the text colour (1) of a state, and how far from it:
// anti-aliased text blended onto its background stays on that line, and so does what a browser's scaling filter
// makes of it, which may overshoot either end a little (then held inside the range of a colour channel).
function onBlendLine(pixel, [text, background]) {
  const t = rgbOf(text);
  const b = rgbOf(background);
  let best = { share: 0, distance: Infinity };
  for (let step = -50; step <= 150; ++step) {
    const share = step / 100;
    const distance = Math.hypot(...pixel.map((v, i) => v - Math.max(0, Math.min(255, b[i] + share * (t[i] - b[i])))));
    if (distance < best.distance)
      best = { share, distance };
  }
  return best;
}

// The pixels of the screenshot inside each of these rectangles, read back through a canvas of the page.
function pixelsIn(page, png, rects) {
  return page.evaluate(async ([data, boxes]) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return boxes.map((box) => {
      const { data: rgba } = context.getImageData(box.x, box.y, box.width, box.height);
      const pixels = [];
      for (let at = 0; at < rgba.length; at += 4)
        pixels.push([rgba[at], rgba[at + 1], rgba[at + 2]]);
      return pixels;
    });
  }, [png.toString('base64'), rects]);
}

// Each shown menu picture by name: its box on the page (whole pixels inside it) and its file's own size.
const shownPictures = (page) => page.evaluate(() => Object.fromEntries([...document.images]
  .filter((image) => image.name.startsWith('menuimg') && image.getBoundingClientRect().width > 0)
  .map((image) => {
    const box = image.getBoundingClientRect();
    return [image.name, {
      box: { x: Math.ceil(box.left), y: Math.ceil(box.top), width: Math.floor(box.width), height: Math.floor(box.height) },
      natural: [image.naturalWidth, image.naturalHeight],
      file: image.src.split('/').pop(),
    }];
  })));

for (const engine of engines) {
  describe(engine.name, () => {
    let browser;
    let server;
    let scratch;

    before(async () => {
      scratch = scratchFolder();
      fs.mkdirSync(path.join(scratch, 'fonts'));
      fs.copyFileSync('/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf', path.join(scratch, 'fonts', 'DejaVuSans.ttf'));
      fs.writeFileSync(path.join(scratch, 'site.toml'), project);
      runMenu(['preview', '--project', path.join(scratch, 'site.toml'), '--out', path.join(scratch, 'preview')]);
      server = await serveFolder(scratch);
      browser = await engine.launch();
    });

    after(async () => {
      await browser?.close();
      await server?.close();
    });

    // Every shown picture in the screenshot: on its state's blend line, mostly background, with text in it.
    async function expectDrawn(page, expected, when) {
      const shown = await shownPictures(page);
      const png = await page.screenshot();
      fs.writeFileSync(path.join(scratch, `${engine.name}-${when.replace(/\W+/g, '-')}.png`), png);
      const names = Object.keys(expected);
      const pixels = await pixelsIn(page, png, names.map((name) => shown[name].box));
      names.forEach((name, n) => {
        const [level, state, file] = expected[name];
        assert.equal(shown[name].file, file, `${name} ${when}`);
        const fits = pixels[n].map((pixel) => onBlendLine(pixel, colours[level][state]));
        // A browser that scales in linear light moves a few edge pixels a little off the line.
        const off = fits.filter((fit) => fit.distance > 12).length;
        assert.ok(off <= pixels[n].length / 50, `${name} ${when}: ${off} of ${pixels[n].length} pixels are neither `
          + `the ${level} ${state} background nor its text blended onto it`);
        const background = fits.filter((fit) => fit.share < 0.05).length;
        const ink = fits.filter((fit) => fit.share > 0.6).length;
        assert.ok(background > pixels[n].length / 2, `${name} ${when}: the background shows (${background})`);
        assert.ok(ink > 15, `${name} ${when}: the label shows (${ink} pixels of text)`);
      });
    }

    test('every picture drawn from its label, at twice its pixels, in its state\'s colours', async () => {
      const page = await browser.newPage();
      await page.goto(`${server.base}/preview/index.html`);
      const shown = await shownPictures(page);
      // The navigation block's pictures keep their placeholders beside the drawn ones.
      const broken = await page.evaluate(() => [...document.images]
        .filter((image) => image.naturalWidth === 0).map((image) => image.src));
      assert.deepEqual(broken, []);
      // scale = 2: each file holds twice the pixels of the box the page gives it.
      for (const [name, { box, natural }] of Object.entries(shown)) {
        assert.ok(Math.abs(natural[0] - 2 * box.width) <= 2 && Math.abs(natural[1] - 2 * box.height) <= 2,
          `${name}: ${natural} drawn for ${box.width}x${box.height}`);
      }
      assert.ok(shown['menuimg0-2'].box.width >= 89, 'a fixed width stays');

      await expectDrawn(page, {
        'menuimg0-1': ['main', 'closed', 'm0-1-cl.gif'],
        'menuimg0-2': ['main', 'closed', 'm0-2-cl.gif'],
        'menuimg0-3': ['main', 'closed', 'm0-3-cl.gif'],
      }, 'on load');

      const over = shown['menuimg0-2'].box;
      await page.move(over.x + over.width / 2, over.y + over.height / 2);
      await expectDrawn(page, { 'menuimg0-2': ['main', 'over', 'm0-2-ov.gif'] }, 'pointer over item 2');

      const opening = shown['menuimg0-3'].box;
      await page.click(opening.x + opening.width / 2, opening.y + opening.height / 2);
      await page.move(2, 2);
      await expectDrawn(page, {
        'menuimg0-3': ['main', 'open', 'm0-3-op.gif'],
        'menuimg3-1': ['sub', 'closed', 'm3-1-cl.gif'],
        'menuimg3-2': ['sub', 'closed', 'm3-2-cl.gif'],
      }, 'item 3 open');

      const sub = (await shownPictures(page))['menuimg3-2'].box;
      await page.move(sub.x + sub.width / 2, sub.y + sub.height / 2);
      await expectDrawn(page, { 'menuimg3-2': ['sub', 'over', 'm3-2-ov.gif'] }, 'pointer over sub item 3.2');
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  });
}
