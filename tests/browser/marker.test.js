// SPDX-License-Identifier: MIT
'use strict';
// A template takes the page's title in element text, in attributes of both quotings and in strings of a script;
// titles written to leave each of them run nothing in the engine, and every script of the template still runs.

const { after, before, describe, test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { engines, runMenu, scratchFolder, serveFolder } = require('./support.js');

// Each title tries to end what holds it and call ranBy, which the template defines.
const titles = [
  '" onerror="ranBy(1)',
  "' onerror='ranBy(2)",
  '";ranBy(3);"',
  "';ranBy(4);'",
  '`;ranBy(5);`',
  '${ranBy(6)}',
  '+ranBy(7)//\\',
  '" autofocus onfocus="ranBy(8)" x="',
];

const template = `<!DOCTYPE html>
<html lang="uk">
<head>
<meta charset="utf-8">
<title><!-- telvo-menu-title --></title>
<script>window.ran = []; function ranBy(which) { window.ran.push(which); }</script>
<!-- telvo-menu-head -->
</head>
<body>
<!-- telvo-menu -->
<h1 id="text"><!-- telvo-menu-title --></h1>
<img id="double" alt="<!-- telvo-menu-title -->" src="missing.gif">
<img id="single" alt='<!-- telvo-menu-title -->' src="missing.gif">
<input id="field" value="<!-- telvo-menu-title -->">
<script>window.strings = ["<!-- telvo-menu-title -->", "<!-- telvo-menu-title -->", '<!-- telvo-menu-title -->',
  '<!-- telvo-menu-title -->', \`<!-- telvo-menu-title -->\`, \`<!-- telvo-menu-title -->\`];</script>
</body>
</html>
`;

// One section whose links carry the titles, a page each.
function project() {
  let text = '[[item]]\nlabel = "Розділ"\nwidth = 80\n\n[[item.sub-item]]\nlabel = "Сторінки"\nwidth = 80\n' +
    `block-height = ${12 * titles.length}\n`;
  titles.forEach((title, n) => {
    text += `\n[[item.sub-item.link]]\ntitle = ${JSON.stringify(title)}\nurl = "page-${n + 1}.html"\n`;
  });
  return text;
}

for (const engine of engines) {
  describe(engine.name, () => {
    let browser;
    let server;

    before(async () => {
      const scratch = scratchFolder();
      fs.writeFileSync(path.join(scratch, 'site.toml'), project());
      fs.writeFileSync(path.join(scratch, 'template.html'), template);
      runMenu(['site', '--markup', 'nav', '--project', path.join(scratch, 'site.toml'), '--template',
        path.join(scratch, 'template.html'), '--out', path.join(scratch, 'site')]);
      server = await serveFolder(scratch);
      browser = await engine.launch();
    });

    after(async () => {
      await browser?.close();
      await server?.close();
    });

    titles.forEach((title, n) => {
      test(`the title ${JSON.stringify(title)} stays text wherever the template takes it`, async () => {
        const page = await browser.newPage();
        await page.page.goto(`${server.base}/site/page-${n + 1}.html`, { waitUntil: 'load' });
        // an error handler or a focus handler would have run by now
        await new Promise((resolve) => setTimeout(resolve, 200));
        const seen = await page.evaluate(() => ({
          ran: window.ran,
          strings: window.strings?.length,
          title: document.title,
          text: document.getElementById('text').textContent,
          double: document.getElementById('double').getAttribute('alt'),
          single: document.getElementById('single').getAttribute('alt'),
          field: document.getElementById('field').value,
          handlers: [...document.querySelectorAll('*')].flatMap((element) => element.getAttributeNames())
            .filter((name) => name.startsWith('on') || name === 'autofocus'),
        }));
        assert.deepEqual(page.problems, []);
        assert.deepEqual(seen, {
          ran: [], strings: 6, title, text: title, double: title, single: title, field: title, handlers: [],
        });
      });
    });
  });
}
