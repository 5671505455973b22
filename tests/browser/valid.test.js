// SPDX-License-Identifier: MIT
'use strict';
// The nav markup's pages and style sheet in the Nu HTML checker (npm's vnu-jar,
// run with the system's Java): no error and no warning, for the compiled-in
// site at several pages, for the bakery example's pages from its template, for
// a new site's pages from the built-in page, and for the example pages of both
// markups' nav parts.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { repoRoot, runMenu, scratchFolder } = require('./support.js');

const examples = path.join(repoRoot, 'examples');

// Every message of the checker for these files, errors and warnings alike, as "FILE: TYPE: TEXT".
function checkerMessages(args) {
  const modules = process.env.TELVO_NODE_MODULES || path.join(repoRoot, 'node_modules');
  const jar = path.join(modules, 'vnu-jar', 'build', 'dist', 'vnu.jar');
  if (!fs.existsSync(jar))
    throw new Error(`${jar} is missing; scripts/setup.sh installs it (npm ci)`);
  const run = spawnSync('java', ['-jar', jar, '--format', 'json', ...args], { encoding: 'utf8' });
  if (run.error?.code === 'ENOENT')
    throw new Error('java is not installed; scripts/setup.sh installs it (Debian package openjdk-17-jre-headless)');
  // the checker reports on standard error, and exits with 1 when it has found something
  const report = JSON.parse(run.stderr);
  return report.messages.map((m) => `${m.url ? new URL(m.url).pathname : '?'}:${m.lastLine}: ` +
    `${m.subType ?? m.type}: ${m.message}`);
}

test('the nav pages and style sheets have no error and no warning', () => {
  const scratch = scratchFolder();
  const pages = [];
  for (const [name, place] of [['none', []], ['item', ['--active-item', '7']],
    ['sub', ['--active-item', '3', '--active-sub-item', '2']],
    ['sub2', ['--active-item', '4', '--active-sub-item', '1', '--active-sub2-item', '9']],
    ['sub3', ['--active-item', '6', '--active-sub-item', '9', '--active-sub2-item', '2', '--sub3']]]) {
    const folder = path.join(scratch, name);
    runMenu(['preview', '--markup', 'nav', '--out', folder, ...place]);
    pages.push(path.join(folder, 'index.html'));
  }
  const bakery = path.join(scratch, 'bakery');
  runMenu(['site', '--markup', 'nav', '--project', path.join(examples, 'bakery.toml'), '--template',
    path.join(examples, 'nav', 'template.html'), '--out', bakery]);
  for (const entry of fs.readdirSync(bakery, { recursive: true })) {
    if (entry.endsWith('.html'))
      pages.push(path.join(bakery, entry));
  }
  pages.push(path.join(examples, 'nav', 'pro-nas.html'));
  // a site in English in the nav markup alone, its demo page at a page three levels down and its pages whole
  const project = path.join(__dirname, 'fixtures', 'music-school.toml');
  runMenu(['preview', '--project', project, '--out', path.join(scratch, 'music-demo'), '--active-item', '1',
    '--active-sub-item', '2', '--active-sub2-item', '1']);
  pages.push(path.join(scratch, 'music-demo', 'index.html'));
  // a new site's starting project: its demo page and its pages whole
  const fresh = path.join(scratch, 'new-site.toml');
  fs.writeFileSync(fresh, runMenu(['project', '--new']));
  runMenu(['preview', '--project', fresh, '--out', path.join(scratch, 'new-demo'), '--active-item', '2',
    '--active-sub-item', '1']);
  pages.push(path.join(scratch, 'new-demo', 'index.html'));
  // its site alone, every page whole from the built-in page, and the same page in Ukrainian
  const freshUk = path.join(scratch, 'new-site-uk.toml');
  fs.writeFileSync(freshUk, fs.readFileSync(fresh, 'utf8').replace('language = "en"', 'language = "uk"'));
  for (const [project, name] of [[fresh, 'new-site'], [freshUk, 'new-site-uk']]) {
    const freshSite = path.join(scratch, name);
    runMenu(['site', '--project', project, '--out', freshSite]);
    for (const entry of fs.readdirSync(freshSite, { recursive: true })) {
      if (entry.endsWith('.html'))
        pages.push(path.join(freshSite, entry));
    }
  }
  const music = path.join(scratch, 'music');
  runMenu(['site', '--project', project, '--template', path.join(examples, 'nav', 'template.html'), '--out', music]);
  for (const entry of fs.readdirSync(music, { recursive: true })) {
    if (entry.endsWith('.html'))
      pages.push(path.join(music, entry));
  }
  const sheets = [path.join(scratch, 'none', 'nav.css'), path.join(bakery, 'nav.css'), path.join(examples, 'nav', 'site.css')];
  assert.deepEqual(checkerMessages(['--also-check-css', ...pages]), []);
  assert.deepEqual(checkerMessages(['--css', ...sheets]), []);
});
