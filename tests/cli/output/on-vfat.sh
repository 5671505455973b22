#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the folder tests of cli_output_test with their scratch folders on a FAT file system: an image made with
# mkfs.vfat, mounted on a loop device. FAT has no hard links, no symbolic links and no permission bits, so only
# the tests that need none of those run. Exits 77 (skipped) where the machine cannot mount such an image.
set -euo pipefail
test_binary=$1

skip() {
  echo "on-vfat: skipped: $*"
  exit 77
}
[[ $(id -u) -eq 0 ]] || skip "mounting an image needs root"
command -v mkfs.vfat >/dev/null 2>&1 || skip "no mkfs.vfat (Debian package dosfstools)"

work=$(mktemp -d "${TMPDIR:-/tmp}/telvo-vfat-XXXXXX")
mounted=
cleanup() {
  if [[ -n $mounted ]]; then umount "$work/mnt" || umount -l "$work/mnt" || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
truncate -s 128M "$work/image"
mkfs.vfat -n TELVO "$work/image" >/dev/null
mkdir "$work/mnt"
mount -t vfat -o loop,uid=0,gid=0 "$work/image" "$work/mnt" 2>"$work/mount.err" ||
  skip "cannot mount a FAT image here: $(tr '\n' ' ' <"$work/mount.err")"
mounted=yes

filter='Signals/Interrupted.*'
filter+=':Folder.ARenameThatFailsPartwayPutsEveryFileBack:Folder.ASecondRunWaitsForTheLock'
filter+=':Folder.TwoRunsAtOnceLeaveTheWholeOutputOfOne:Folder.AKilledRunLeavesWholeFilesAndTheNextRunCompletesTheFolder'
filter+=':Folder.ARunIntoAFolderAndOneIntoAFolderInsideItTakeTurns:Folder.AFailedRunLeavesNoFolderItMade'
filter+=':Site.AFolderThatCannotBeWrittenGetsNothingHalfWritten'
TMPDIR="$work/mnt" "$test_binary" --gtest_filter="$filter"
