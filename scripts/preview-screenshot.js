#!/usr/bin/env node
// SPDX-License-Identifier: MIT
'use strict';
// Takes a picture of the preview page in headless chromium with main item 3
// and its sub item 3.3 open and the pointer over sub item 3.5. It goes into a
// new temporary folder, or with --docs replaces docs/preview.png, or to the
// picture named. With --style the preview is of the compiled-in site with every
// width "auto" and a [style] drawn at scale 2 (docs/preview-style.png).
//   node scripts/preview-screenshot.js [--style] [--docs] [telvo-menu binary] [picture]

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launchBrowser, repoRoot, serveFolder } = require('../tests/browser/support.js');
const { execFileSync } = require('node:child_process');

async function main() {
  const args = process.argv.slice(2);
  const style = args[0] === '--style';
  if (style) args.shift();
  const docs = args[0] === '--docs';
  if (docs) args.shift();
  const binary = args[0] || process.env.TELVO_MENU || path.join(repoRoot, 'build', 'default', 'cli', 'telvo-menu');
  const name = style ? 'preview-style.png' : 'preview.png';
  const picture = args[1] || (docs ? path.join(repoRoot, 'docs', name)
    : path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'telvo-preview-shot-')), name));
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'telvo-preview-'));
  const project = [];
  if (style) {
    const site = path.join(folder, 'site.toml');
    // Every main item's and sub item's width "auto"; the banners keep theirs.
    let table = '';
    const text = execFileSync(binary, ['project'], { encoding: 'utf8' }).split('\n').map((line) => {
      if (line.startsWith('['))
        table = line.split(' ')[0];
      return /^width = \d+$/.test(line) && (table === '[[item]]' || table === '[[item.sub-item]]')
        ? 'width = "auto"' : line;
    }).join('\n');
    fs.writeFileSync(site, `${text}
[style]
font = "DejaVu Sans"
font-size = 10
padding-left = 4
scale = 2
[style.main]
closed = { text = "#FFFFFF", background = "#1F4E79" }
over = { text = "#1F1F1F", background = "#FFD966" }
open = { text = "#FFFFFF", background = "#C55A11" }
[style.sub]
closed = { text = "#1F4E79", background = "#DDEBF7" }
over = { text = "#1F1F1F", background = "#FFD966" }
open = { text = "#FFFFFF", background = "#C55A11" }
`);
    project.push('--project', site);
  }
  execFileSync(binary, ['preview', ...project, '--out', path.join(folder, 'preview'), '--top', '20', '--items-left',
    '20', '--sub-items-left', '32', '--sub2-items-left', '44'], { stdio: 'inherit' });

  const server = await serveFolder(folder);
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage({ viewport: { width: 300, height: 560 }, deviceScaleFactor: 2 });
    await page.goto(`${server.base}/preview/index.html`);
    await page.click('#mcont0-3 a');
    await page.click('#mcont3-3 a');
    await page.hover('#mcont3-5 img');
    await page.screenshot({ path: picture });
  } finally {
    await browser.close();
    await server.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
  console.log(`wrote ${picture}`);
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
