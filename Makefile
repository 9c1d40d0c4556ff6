# The two entry points of the README: make run and make test.
BUILD ?= build
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: run test build deps bench format clean fuzz fuzz-coverage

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
	rm -rf $(BUILD)
