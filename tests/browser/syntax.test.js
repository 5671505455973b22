// SPDX-License-Identifier: MIT
'use strict';
// The script files at the smallest and at the largest values the settings
// take (as telvo-menu's help lists them) are valid JavaScript for node.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { runMenu, scratchFolder, settingRanges } = require('./support.js');

const ranges = settingRanges();
const argsAt = (end) => Object.entries(ranges).flatMap(([key, range]) => [`--${key}`, String(range[end])]);

test('the script and compat texts parse at both ends of every setting', () => {
  assert.equal(Object.keys(ranges).length, 13, 'thirteen settings');
  const scratch = scratchFolder();
  for (const section of ['script', 'compat']) {
    for (const end of ['minimum', 'maximum']) {
      const file = path.join(scratch, `${section}_${end}.js`);
      runMenu([section, ...argsAt(end), '-o', file]);
      assert.ok(fs.statSync(file).size > 0);
      execFileSync(process.execPath, ['--check', file], { stdio: ['ignore', 'pipe', 'pipe'] });
    }
  }
});
