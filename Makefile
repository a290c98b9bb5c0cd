# The two commands a player or maintainer needs: `make run` and `make test`.
BUILD_DIR ?= build
# The tests' second pass: AddressSanitizer + UndefinedBehaviorSanitizer, -O1, no benchmarks.
SANITIZE_DIR ?= build-asan
JOBS ?= $(shell nproc)
ARGS ?=
# Any sanitizer report ends the program with a failure, leaks included (but
# those of system libraries listed in tools/lsan_suppressions.txt).
SANITIZE_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
               UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
               LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan_suppressions.txt:print_suppressions=0

.PHONY: deps configure build run test test-plain test-sanitize bench opponent-runs clean

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/redline $(ARGS)

# Both passes, one after the other.
test: test-plain
	@$(MAKE) --no-print-directory test-sanitize

test-plain: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

test-sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DREDLINE_SANITIZE=ON \
	  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) --timeout 600

# The opponent runs the game ships, ridden again from their recipes by the game's own recorder.
opponent-runs: build
	./$(BUILD_DIR)/redline --record-opponents tools/opponent_runs --record-into assets/opponent_runs

bench: build
	@for b in $(BUILD_DIR)/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
