# The entry points of the README, make run and make test, and the developers' checks: each
# installs what is missing, then runs a preset of CMakePresets.json.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)
export CTEST_PARALLEL_LEVEL := $(JOBS)

.PHONY: run test build deps bench bench-new bench-startup check-tsan check-sanitizers check-valgrind \
  fuzz fuzz-coverage format clean package check-reproducible translations

run: build
	build/app/ordalune

test: deps
	cmake --workflow --preset default

build: deps
	cmake --preset default
	cmake --build --preset default

deps:
	@./scripts/install-deps.sh

bench: build
	build/bench/ordalune_bench

# The window's whole New at each size, offscreen, once the work ahead is done.
bench-new: build
	build/bench/ordalune_window_bench

# Exec to first paint under Xvfb, the game against a bare window with its menus.
# BASELINE=build-baseline/build (made by bench/baseline.sh) adds an earlier game.
bench-startup: build
	bench/startup.sh build $(or $(RUNS),21) $(BASELINE)

check-tsan: deps
	cmake --workflow --preset tsan

check-sanitizers: deps
	cmake --workflow --preset asan-ubsan

# The valgrind selection of the tests in build/, the tree that make test builds. Dashboard
# mode (-T) reads the build's DartConfiguration.tcl from --test-dir.
check-valgrind: build
	ctest --preset valgrind -T memcheck --test-dir build

# Each fuzz target for FUZZ_SECONDS from the committed seeds, in build-fuzz; the workflow
# fuzz replays the corpus and fuzzes each target for the preset's 30 s.
fuzz:
	@./scripts/install-deps.sh fuzz
	cmake --preset fuzz -DORDALUNE_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build --preset fuzz-run

# Replays the inputs that make fuzz kept and reports the core's coverage.
fuzz-coverage:
	@./scripts/install-deps.sh fuzz
	cmake --preset fuzz-coverage
	cmake --build --preset fuzz-coverage --target fuzz_coverage

# Built as a Debian build would: the distribution's compiler flags, all hardening, no
# tests, the game in /usr/games; lintian must find no errors. The umask is Debian's
# builds' too: cpack gives the package's directories and archive members the modes it leaves.
package:
	@./scripts/install-deps.sh package
	umask 022 && export DEB_BUILD_MAINT_OPTIONS=hardening=+all && \
	  eval "$$(dpkg-buildflags --export=sh)" && cmake --workflow --preset package
	lintian --fail-on error --info build-package/*.deb

# The .ts files and the desktop catalogues refreshed from the code and the English
# templates: new texts come in unfinished, removed ones are marked so; then translate them.
translations: deps
	cmake --preset default
	cmake --build --preset default --target update_translations

# make package twice under reprotest, in copies of the tree; the two .deb files must be equal.
check-reproducible:
	@./scripts/install-deps.sh package reproducible
	./scripts/check-reproducible.sh

# Needs the configured tree only, not a build.
format: deps
	cmake --preset default
	cmake --build --preset default --target format

clean:
	rm -rf build build-*/
