# The entry points of the README: make run and make test, and the developers' checks.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps bench check-sanitizers check-valgrind format clean

run: build
	$(BUILD)/app/ordalune

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/ordalune_bench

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

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD)
