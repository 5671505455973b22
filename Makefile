# SPDX-License-Identifier: MIT
# Two commands do everything on a fresh Debian 12 machine:
#   make run    installs what the window needs, builds the window alone, starts it
#   make test   installs what is missing, builds, runs every test
#   make package  the Debian package, in build/default
JOBS ?= $(shell nproc)
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)
export CTEST_PARALLEL_LEVEL := $(JOBS)
PRESET ?= default

.PHONY: run test setup build sanitize bench package clean

setup:
	@scripts/setup.sh

build: setup
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)

# The window alone, with the drawing module it measures labels with: no command line, editor, tests,
# benchmarks or node.
run:
	@scripts/setup.sh window
	cmake --preset window
	cmake --build --preset window --target telvo-menu-generator
	build/window/app/telvo-menu-generator

test: setup
	cmake --workflow --preset ci
	cmake --workflow --preset sanitize

sanitize: setup
	cmake --workflow --preset sanitize

bench: build
	build/$(PRESET)/bench/telvo-bench

package: build
	cd build/$(PRESET) && cpack

clean:
	rm -rf build
