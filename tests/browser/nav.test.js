// SPDX-License-Identifier: MIT
'use strict';
// The nav markup in current browsers, with the page's scripts running and
// with them refused (the page comes with a policy that allows it no script,
// which both engines obey alike; the tests' own calls still run): the compiled-in site's demo page and the bakery
// example's pages (a page in a folder), in chromium and in firefox-esr. Every
// engine runs the same checks.

const { after, before, describe, test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { engines, loadModule, repoRoot, runMenu, scratchFolder, serveFolder } = require('./support.js');

const examples = path.join(repoRoot, 'examples');
// The compiled-in site's demo page at a page three levels down: 4 "Мережі та обладнання", 4.1 "Мережеві рішення",
// 4.1.9 "Відеоконференції".
const deepPath = ['--active-item', '4', '--active-sub-item', '1', '--active-sub2-item', '9'];
const sites = {
  compiled: { page: 'compiled/index.html', open: ['Мережі та обладнання', 'Мережеві рішення'],
    current: 'Відеоконференції' },
  bakery: { page: 'bakery/torty/dytyachi.html', open: ['Торти', 'На замовлення'],
    current: 'Дитячі торти та капкейки' },
  // examples/nav/pro-nas.html as it stands in the repository, beside the files it loads
  example: { page: 'example/pro-nas.html', open: [], current: 'Про пекарню' },
  // a site in English in the nav markup alone: no widths, an & in a label, branches with pages of their own
  music: { page: 'music/index.html', open: ['Lessons', 'Strings'], current: 'Violin' },
};
const musicProject = path.join(__dirname, 'fixtures', 'music-school.toml');
const musicPath = ['--active-item', '1', '--active-sub-item', '2', '--active-sub2-item', '1'];
// The control the menu folds behind on a narrow screen, in each site's language.
const foldControl = { compiled: 'Меню', music: 'Menu' };
const axeTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

// Runs in the page: a short name of each visible control and link of the menu, in document order.
function visibleEntries() {
  return [...document.querySelectorAll('.telvo-nav a, .telvo-nav summary')]
    .filter((element) => element.checkVisibility())
    .map((element) => element.textContent.trim());
}

// Runs in the page: the labels of the open branches, in document order.
function openBranches() {
  return [...document.querySelectorAll('.telvo-nav details[open] > summary')].map((summary) => summary.textContent);
}

// Runs in the page: the centre of the menu's control or link with this text, in page coordinates.
function centreOf(text) {
  const element = [...document.querySelectorAll('.telvo-nav a, .telvo-nav summary')]
    .find((candidate) => candidate.textContent.trim() === text);
  const box = element.getBoundingClientRect();
  return [box.left + box.width / 2 + window.scrollX, box.top + box.height / 2 + window.scrollY];
}

const focusedText = (page) => page.evaluate(() => document.activeElement?.textContent.trim() ?? '');
const isOpen = (page, label) => page.evaluate((text) => [...document.querySelectorAll('.telvo-nav summary')]
  .find((summary) => summary.textContent === text).parentElement.open, label);
const focusOn = (page, text) => page.evaluate((wanted) => [...document.querySelectorAll('.telvo-nav a, .telvo-nav summary')]
  .find((element) => element.textContent.trim() === wanted).focus(), text);
const openEverything = (page) => page.evaluate(() => {
  for (const details of document.querySelectorAll('.telvo-nav details'))
    details.open = true;
});

// Runs in the page: every pair of boxes among the menu's entries and the page's landmarks that overlap, and every
// entry whose text runs out of its box.
function overlaps() {
  const entries = [...document.querySelectorAll('.telvo-nav a, .telvo-nav summary')]
    .filter((element) => element.checkVisibility());
  const landmarks = [...document.querySelectorAll('header, .telvo-nav, main, footer')];
  const found = [];
  const meet = (a, b) => {
    const x = Math.min(a.right, b.right) - Math.max(a.left, b.left);
    const y = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
    return x > 0.5 && y > 0.5;
  };
  const name = (element) => `${element.localName} "${element.textContent.trim().slice(0, 30)}"`;
  for (let i = 0; i < entries.length; ++i) {
    for (let j = i + 1; j < entries.length; ++j) {
      if (meet(entries[i].getBoundingClientRect(), entries[j].getBoundingClientRect()))
        found.push(`${name(entries[i])} meets ${name(entries[j])}`);
    }
    if (entries[i].scrollWidth > entries[i].clientWidth + 1)
      found.push(`${name(entries[i])} runs out of its box`);
  }
  for (let i = 0; i < landmarks.length; ++i) {
    for (let j = i + 1; j < landmarks.length; ++j) {
      if (meet(landmarks[i].getBoundingClientRect(), landmarks[j].getBoundingClientRect()))
        found.push(`${landmarks[i].localName} meets ${landmarks[j].localName}`);
    }
  }
  return found;
}

for (const engine of engines) {
  describe(engine.name, () => {
    let browser;
    let server;

    before(async () => {
      const scratch = scratchFolder();
      runMenu(['preview', '--markup', 'nav', '--out', path.join(scratch, 'compiled'), ...deepPath]);
      runMenu(['preview', '--project', musicProject, '--out', path.join(scratch, 'music'), ...musicPath]);
      const bakery = path.join(scratch, 'bakery');
      runMenu(['site', '--markup', 'nav', '--project', path.join(examples, 'bakery.toml'), '--template',
        path.join(examples, 'nav', 'template.html'), '--out', bakery]);
      fs.copyFileSync(path.join(examples, 'nav', 'site.css'), path.join(bakery, 'site.css'));
      const example = path.join(scratch, 'example');
      fs.mkdirSync(example);
      for (const file of ['nav.css', 'nav.js', 'site.css'])
        fs.copyFileSync(path.join(bakery, file), path.join(example, file));
      fs.copyFileSync(path.join(examples, 'nav', 'pro-nas.html'), path.join(example, 'pro-nas.html'));
      // the classic example in the folder its texts load from: the preview's files of the same project
      const classic = path.join(scratch, 'classic');
      runMenu(['preview', '--project', path.join(examples, 'bakery.toml'), '--out', classic, '--active-item', '3']);
      fs.copyFileSync(path.join(examples, 'classic', 'pro-nas.html'), path.join(classic, 'pro-nas.html'));
      fs.writeFileSync(path.join(classic, 'all.js'), runMenu(['compat', '--project', path.join(examples, 'bakery.toml')]));
      server = await serveFolder(scratch);
      browser = await engine.launch();
    });

    after(async () => {
      await browser?.close();
      await server?.close();
    });

    for (const script of [true, false]) {
      const mode = script ? 'with script' : 'without script';

      async function open(site) {
        const page = await browser.newPage();
        await page.goto(`${server.base}/${script ? '' : 'noscript/'}${sites[site].page}`);
        const ran = await page.evaluate(() => document.querySelector('script[src$="nav.js"]') !== null);
        assert.equal(ran, true, 'the page loads nav.js');
        return page;
      }

      // The engine's report of the refused script is what turning script off looks like here.
      const problems = (page) => page.problems.filter((problem) => script || !problem.includes('Content-Security-Policy'));

      for (const site of Object.keys(sites)) {
        test(`${mode}, ${site}: the current page's branch is open on load and its link is marked`, async () => {
          const page = await open(site);
          assert.deepEqual(await page.evaluate(openBranches), sites[site].open);
          const current = await page.evaluate(() => [...document.querySelectorAll('.telvo-nav [aria-current]')]
            .map((link) => [link.getAttribute('aria-current'), link.textContent, link.checkVisibility()]));
          assert.deepEqual(current, [['page', sites[site].current, true]]);
          assert.deepEqual(problems(page), []);
          await page.close();
        });

        test(`${mode}, ${site}: axe finds no violation, on load and with every branch open`, async () => {
          const page = await open(site);
          await page.evaluate(loadModule('axe-core').source);
          const run = (tags) => page.evaluate(async (runOnly) => {
            const result = await window.axe.run(document, { runOnly, resultTypes: ['violations'] });
            return result.violations.map((v) => ({ id: v.id, impact: v.impact,
              targets: v.nodes.map((node) => node.target.join(' ')) }));
          }, tags);
          assert.deepEqual(await run(axeTags), []);
          await openEverything(page);
          assert.deepEqual(await run(axeTags), []);
          assert.deepEqual(problems(page), []);
          await page.close();
        });

        test(`${mode}, ${site}: at 320 pixels wide and at 200 % text nothing overlaps or scrolls sideways`, async () => {
          const page = await open(site);
          await openEverything(page);
          for (const [width, text] of [[1280, '100%'], [1280, '200%'], [320, '100%'], [320, '200%']]) {
            await page.resize(width, 800);
            await page.evaluate((size) => {
              document.documentElement.style.fontSize = size;
            }, text);
            const seen = await page.evaluate(() => ({ sideways: document.documentElement.scrollWidth >
              document.documentElement.clientWidth }));
            assert.deepEqual(seen, { sideways: false }, `${width} pixels, ${text} text`);
            assert.deepEqual(await page.evaluate(overlaps), [], `${width} pixels, ${text} text`);
          }
          assert.deepEqual(problems(page), []);
          await page.close();
        });
      }

      for (const site of Object.keys(foldControl)) {
        test(`${mode}, ${site}: at 360 pixels the menu folds behind one control that opens it; at 1280 it stands open`,
          async () => {
            const page = await open(site);
            const control = foldControl[site];
            await page.resize(360, 800);
            const narrow = await page.evaluate(() => ({
              heading: Math.round(document.querySelector('h1').getBoundingClientRect().top),
              entries: [...document.querySelectorAll('.telvo-nav a, .telvo-nav summary')]
                .filter((element) => element.checkVisibility()).map((element) => element.textContent.trim()),
            }));
            assert.ok(narrow.heading <= 300, `the heading starts ${narrow.heading} pixels down`);
            assert.deepEqual(narrow.entries, [control], 'only the control shows');
            const folded = await page.evaluate(() => document.querySelector('.telvo-nav-fold > summary')
              .getBoundingClientRect().height);
            assert.ok(folded >= 24, `the control is ${folded} pixels tall`);
            await page.evaluate(loadModule('axe-core').source);
            const axe = () => page.evaluate(async (runOnly) => {
              const result = await window.axe.run(document, { runOnly, resultTypes: ['violations'] });
              return result.violations.map((v) => ({ id: v.id, targets: v.nodes.map((node) => node.target.join(' ')) }));
            }, axeTags);
            assert.deepEqual(await axe(), [], 'axe, folded');

            // the keyboard reaches the control first, opens it, and walks on into the menu in its order
            await page.press('Tab');
            assert.equal(await focusedText(page), control);
            await page.press('Enter');
            const unfolded = await page.evaluate(visibleEntries);
            assert.equal(unfolded[0], control);
            assert.ok(unfolded.includes(sites[site].current), 'the current page shows once unfolded');
            assert.deepEqual((await page.evaluate(openBranches)).slice(1), sites[site].open, 'its branch is open');
            await page.press('Tab');
            assert.equal(await focusedText(page), unfolded[1]);
            assert.deepEqual(await axe(), [], 'axe, unfolded');
            // the mouse folds it again
            const [x, y] = await page.evaluate(centreOf, control);
            await page.click(x, y);
            assert.deepEqual(await page.evaluate(visibleEntries), [control]);

            await page.resize(1280, 800);
            const wide = await page.evaluate(visibleEntries);
            assert.equal(wide.includes(control), false, 'no control on a wide screen');
            assert.ok(wide.includes(sites[site].current), 'the menu stands open');
            assert.deepEqual(await axe(), [], 'axe, wide');
            assert.deepEqual(problems(page), []);
            await page.close();
          });
      }

      test(`${mode}: every target is at least 24 by 24 pixels`, async () => {
        const page = await open('compiled');
        await openEverything(page);
        const small = await page.evaluate(() => [...document.querySelectorAll('.telvo-nav a, .telvo-nav summary')]
          .filter((element) => element.checkVisibility()).map((element) => [element.textContent.trim(), element.getBoundingClientRect()])
          .filter(([, box]) => box.width < 24 || box.height < 24).map(([text]) => text));
        assert.deepEqual(small, []);
        await page.close();
      });

      test(`${mode}: the mouse opens and closes every level`, async () => {
        const page = await open('compiled');
        // a main item opened and closed, one left open for its sub item, and the current page's branch closed
        for (const [label, clicks] of [['Компанія', 2], ['Послуги', 1], ['Супровід', 2], ['Обладнання', 2],
          ['Мережі та обладнання', 1]]) {
          const wasOpen = await isOpen(page, label);
          for (let click = 1; click <= clicks; ++click) {
            const [x, y] = await page.evaluate(centreOf, label);
            await page.click(x, y);
            assert.equal(await isOpen(page, label), click % 2 === 1 ? !wasOpen : wasOpen, `${label} after ${click} clicks`);
          }
        }
        // the branch that held the current page was closed last; nothing of it shows
        assert.equal((await page.evaluate(visibleEntries)).includes('Відеоконференції'), false);
        assert.deepEqual(problems(page), []);
        await page.close();
      });

      test(`${mode}: Tab walks the visible entries in order; Enter and Space open and close every level`, async () => {
        const page = await open('compiled');
        const expected = await page.evaluate(visibleEntries);
        const walked = [];
        for (let n = 0; n < expected.length; ++n) {
          await page.press('Tab');
          walked.push(await focusedText(page));
        }
        assert.deepEqual(walked, expected);
        const tops = await page.evaluate(() => [...document.querySelectorAll('.telvo-nav a, .telvo-nav summary')]
          .filter((element) => element.checkVisibility()).map((element) => element.getBoundingClientRect().top));
        assert.deepEqual(tops, [...tops].sort((a, b) => a - b), 'focus goes down the menu as it is drawn');

        for (const [label, inside] of [['Компанія', 'Про нас'], ['Послуги', 'Супровід'], ['Супровід', 'Моніторинг 24/7']]) {
          await focusOn(page, label);
          await page.press('Enter');
          assert.equal(await isOpen(page, label), true, `Enter opens ${label}`);
          assert.equal((await page.evaluate(visibleEntries)).includes(inside), true, `${inside} shows`);
          await page.press('Space');
          assert.equal(await isOpen(page, label), false, `Space closes ${label}`);
          await page.press('Space');
          assert.equal(await isOpen(page, label), true, `Space opens ${label}`);
        }
        assert.deepEqual(problems(page), []);
        await page.close();
      });

      test(`${mode}: Escape ${script ? 'closes the innermost open branch and focuses its control' : 'changes nothing'}`,
        async () => {
          const page = await open('compiled');
          await focusOn(page, 'Відеоконференції');
          await page.press('Escape');
          if (!script) {
            assert.deepEqual(await page.evaluate(openBranches), sites.compiled.open);
            assert.equal(await focusedText(page), 'Відеоконференції');
          } else {
            assert.deepEqual(await page.evaluate(openBranches), ['Мережі та обладнання']);
            assert.equal(await focusedText(page), 'Мережеві рішення');
            await page.press('Escape');
            assert.deepEqual(await page.evaluate(openBranches), []);
            assert.equal(await focusedText(page), 'Мережі та обладнання');
            await page.press('Escape');
            assert.equal(await focusedText(page), 'Мережі та обладнання');
          }
          assert.deepEqual(problems(page), []);
          await page.close();
        });
    }

    test('the examples hold what the program writes, and the classic one runs its menu', async () => {
      const project = path.join(examples, 'bakery.toml');
      assert.equal(fs.readFileSync(path.join(examples, 'nav', 'pro-nas.html'), 'utf8'),
        fs.readFileSync(path.join(server.root, 'bakery', 'pro-nas.html'), 'utf8'), 'examples/nav/pro-nas.html');
      const classic = fs.readFileSync(path.join(examples, 'classic', 'pro-nas.html'), 'utf8');
      assert.ok(classic.includes(runMenu(['head', '--project', project])), 'the HEAD text');
      assert.ok(classic.includes(runMenu(['body', '--project', project, '--active-item', '3'])), 'the BODY text');

      const page = await browser.newPage();
      await page.goto(`${server.base}/classic/pro-nas.html`);
      // the page's own item is drawn open, and the compatibility script has marked it
      const seen = await page.evaluate(() => ({
        mode: document.compatMode,
        open: document.querySelector('img[name="menuimg0-3"]')?.src.split('/').pop(),
        current: document.querySelector('[aria-current="page"] img')?.alt,
      }));
      assert.deepEqual(seen, { mode: 'CSS1Compat', open: 'm0-3-op.gif', current: 'Про пекарню' });
      assert.deepEqual(page.problems, []);
      await page.close();
    });

    if (engine.name === 'chromium') {
      test('in forced colours every control and link keeps a visible edge', async () => {
        const page = await browser.newPage();
        await page.page.emulateMedia({ forcedColors: 'active' });
        await page.goto(`${server.base}/${sites.compiled.page}`);
        await openEverything(page);
        const edgeless = await page.evaluate(() => [...document.querySelectorAll('.telvo-nav a, .telvo-nav summary')]
          .filter((element) => element.checkVisibility() && parseFloat(getComputedStyle(element).borderTopWidth) < 1)
          .map((element) => element.textContent.trim()));
        assert.deepEqual(edgeless, []);
        await page.close();
      });
    }
  });
}
