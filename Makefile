# The two commands a player or maintainer needs: `make run` and `make test`.
BUILD_DIR ?= build
# The tests' second pass: AddressSanitizer + UndefinedBehaviorSanitizer, -O1, no benchmarks.
SANITIZE_DIR ?= build-asan
# The fuzz targets' build: clang, libFuzzer, ASan + UBSan (tools/fuzz.sh).
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
ARGS ?=
# Any sanitizer report ends the program with a failure, leaks included (but
# those of system libraries listed in tools/lsan_suppressions.txt).
SANITIZE_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
               UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
               LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan_suppressions.txt:print_suppressions=0

.PHONY: deps configure build run test test-plain test-sanitize test-fuzz fuzz soak bench opponent-runs clean

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/redline $(ARGS)

# The passes, one after the other.
test: test-plain
	@$(MAKE) --no-print-directory test-sanitize
	@$(MAKE) --no-print-directory test-fuzz

test-plain: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

test-sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DREDLINE_SANITIZE=ON \
	  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) --timeout 600

# Each fuzz target a few seconds on its corpus, where clang can build them.
test-fuzz: deps
	@rc=0; FUZZ_DIR=$(FUZZ_DIR) JOBS=$(JOBS) bash tools/fuzz.sh --build || rc=$$?; \
	if [ $$rc -eq 2 ]; then exit 0; elif [ $$rc -ne 0 ]; then exit $$rc; fi; \
	cd $(FUZZ_DIR) && ctest -L fuzz --output-on-failure -j $(JOBS) --timeout 300

# Every fuzz target for FUZZ_SECONDS (default 60), FUZZ_JOBS (default 4) at a time.
fuzz: deps
	@FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_DIR=$(FUZZ_DIR) JOBS=$(JOBS) bash tools/fuzz.sh

# A hundred kill trials (the suite runs five): the real game killed with SIGKILL
# in a race and in a purchase, its data checked after each kill and the next start.
SOAK_TRIALS ?= 100
soak: build
	./$(BUILD_DIR)/kill_trials --binary $(BUILD_DIR)/redline --trials $(SOAK_TRIALS)

# The opponent runs the game ships, ridden again from their recipes by the game's own recorder.
opponent-runs: build
	./$(BUILD_DIR)/redline --record-opponents tools/opponent_runs --record-into assets/opponent_runs

bench: build
	@for b in $(BUILD_DIR)/bench_*; do echo "== $$b"; $$b; done
	@bash tools/real_binary_bench.sh $(BUILD_DIR)/redline

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
