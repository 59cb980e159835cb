# Thin wrappers over CMake + Ninja. Binaries land in build/bin/.
BUILD      ?= build
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: all deps build run test test-sanitize bench fuzz clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/zantor-cli --help

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	@cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZANTOR_SANITIZE=ON >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	ctest --test-dir build-sanitize -j $(JOBS) --output-on-failure

bench: build
	$(BUILD)/bin/zantor-bench

# Each fuzz target runs for FUZZ_SECONDS, starting from its checked-in seeds.
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANTOR_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@set -e; for target in build-fuzz/bin/fuzz_*; do \
	  name=$$(basename $$target); corpus=build-fuzz/corpus/$${name#fuzz_}; \
	  mkdir -p $$corpus; echo "== $$name"; \
	  $$target -max_total_time=$(FUZZ_SECONDS) -timeout=10 $$corpus fuzz/seeds/$${name#fuzz_}; \
	done

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz
