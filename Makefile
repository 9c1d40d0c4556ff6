# The two entry points of the README: make run and make test; make package builds the .deb.
BUILD ?= build
PACKAGE_BUILD ?= build-package
JOBS ?= $(shell nproc)

.PHONY: run test build deps bench format clean package

run: build
	$(BUILD)/app/ordalune

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/ordalune_bench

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

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD)
