# Two commands do everything on a fresh Debian 12 machine:
#   make run    installs what is missing, builds, starts the window
#   make test   installs what is missing, builds, runs every test
JOBS ?= $(shell nproc)
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)
export CTEST_PARALLEL_LEVEL := $(JOBS)
PRESET ?= default

.PHONY: run test setup build sanitize bench clean

setup:
	@scripts/setup.sh

build: setup
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)

run: build
	build/$(PRESET)/app/telvo-menu-generator

test: setup
	cmake --workflow --preset ci
	cmake --workflow --preset sanitize

sanitize: setup
	cmake --workflow --preset sanitize

bench: build
	build/$(PRESET)/bench/telvo-bench

clean:
	rm -rf build
