# The entry points of the README: make run and make test, and the developers' checks.
BUILD ?= build
PACKAGE_BUILD ?= build-package
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: run test build deps bench bench-new bench-startup check-tsan check-sanitizers check-valgrind \
  fuzz fuzz-coverage format clean package

run: build
	$(BUILD)/app/ordalune

# A test that hangs fails after five minutes (those with a limit of their own keep it).
test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --timeout 300

# The core's tests (the threads of the work made ahead) under ThreadSanitizer; the
# toolkit is not instrumented, so the window's tests are left out.
TSAN_BUILD ?= build-tsan
check-tsan: deps
	@[ -f $(TSAN_BUILD)/build.ninja ] || cmake -S . -B $(TSAN_BUILD) -G Ninja \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-fsanitize=thread \
	  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target core_tests
	TSAN_OPTIONS=halt_on_error=1 $(TSAN_BUILD)/tests/core_tests

bench: build
	$(BUILD)/bench/ordalune_bench

# The window's whole New at each size, offscreen, once the work ahead is done.
bench-new: build
	$(BUILD)/bench/ordalune_window_bench

# Exec to first paint under Xvfb, the game against a bare window with its menus.
# BASELINE=build-baseline/build (made by bench/baseline.sh) adds an earlier game.
bench-startup: build
	bench/startup.sh $(BUILD) $(or $(RUNS),21) $(BASELINE)

# Every test again in a build of its own with these sanitizers.
SANITIZERS ?= address,undefined
check-sanitizers: deps
	JOBS=$(JOBS) ./scripts/check-sanitizers.sh $(SANITIZERS)

check-valgrind: deps
	JOBS=$(JOBS) ./scripts/check-valgrind.sh

build: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@./scripts/install-deps.sh

# Built as a Debian build would: the distribution's compiler flags, no tests, the game in
# /usr/games; lintian must find no errors.
package:
	@./scripts/install-deps.sh package
	@[ -f $(PACKAGE_BUILD)/build.ninja ] || { \
	  export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	  CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	        -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games; }
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	cd $(PACKAGE_BUILD) && cpack -G DEB
	lintian --fail-on error --info $(PACKAGE_BUILD)/*.deb

# Each fuzz target for FUZZ_SECONDS, in build-fuzz (clang, no toolkit needed).
fuzz:
	@./scripts/install-deps.sh fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) ./scripts/fuzz.sh run

# Replays the inputs that make fuzz kept and reports the core's coverage.
fuzz-coverage:
	@./scripts/install-deps.sh fuzz
	JOBS=$(JOBS) ./scripts/fuzz.sh coverage

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD) build-*/
