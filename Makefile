# Thin wrappers over CMake + Ninja. Binaries land in build/bin/.
BUILD      ?= build
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60

XVFB_SCREEN := -screen 0 1600x900x24

.PHONY: all deps build run screenshot test test-sanitize bench fuzz clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANTOR_WERROR=ON $(CMAKE_ARGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# Starts the desktop program; without a display it says how to run it, and with XVFB=1 it runs in a
# virtual display (nothing is seen: for a quick check that it starts).
run: build
	@if [ ! -x $(BUILD)/bin/zantor ]; then \
	  echo "zantor was not built (Qt 6 missing?): run scripts/install-deps"; exit 1; \
	elif [ -n "$(XVFB)" ]; then \
	  xvfb-run -a -s "$(XVFB_SCREEN)" $(BUILD)/bin/zantor; \
	elif [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "No display: DISPLAY and WAYLAND_DISPLAY are not set."; \
	  echo "  On a desktop session:        $(BUILD)/bin/zantor"; \
	  echo "  Over ssh with X forwarding:  ssh -X host, then make run"; \
	  echo "  In a virtual display:        make run XVFB=1"; \
	  echo "  A picture of the window:     make screenshot"; \
	  exit 1; \
	else \
	  $(BUILD)/bin/zantor; \
	fi

# A PNG of the main window on a sample part, taken under Xvfb.
screenshot: build
	@scripts/screenshot $(BUILD) docs/zantor.png

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	@cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZANTOR_SANITIZE=ON -DZANTOR_WERROR=ON >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	ctest --test-dir build-sanitize -j $(JOBS) --output-on-failure

bench: build
	$(BUILD)/bin/zantor-bench
	@if [ -x $(BUILD)/bin/zantor-paint-bench ]; then QT_QPA_PLATFORM=offscreen $(BUILD)/bin/zantor-paint-bench; fi

# Each fuzz target runs for FUZZ_SECONDS, starting from its checked-in seeds.
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANTOR_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@set -e; for target in build-fuzz/bin/fuzz_*; do \
	  name=$$(basename $$target); corpus=build-fuzz/corpus/$${name#fuzz_}; \
	  mkdir -p $$corpus; echo "== $$name"; \
	  dict=fuzz/dicts/$${name#fuzz_}.dict; dictarg=; [ -f $$dict ] && dictarg=-dict=$$dict; \
	  $$target -max_total_time=$(FUZZ_SECONDS) -timeout=10 $$dictarg $$corpus fuzz/seeds/$${name#fuzz_}; \
	done

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz
