# The two set-up commands: `make run` starts the tutorial, `make test` passes the tests.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all packages build run test test-unit test-sanitize fuzz fuzz-smoke pictures clean

all: build

packages:
	@tools/ensure-packages

$(BUILD_DIR)/CMakeCache.txt: | packages
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/tutor

# Every test: unit, scene and end-to-end; the page in a browser; a few seconds of each fuzz target
# from its committed corpus; and the unit and scene tests again under the sanitizers.
test: test-unit test-web fuzz-smoke test-sanitize

test-unit: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

$(SANITIZE_DIR)/CMakeCache.txt: | packages
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DZEWP_SANITIZE=ON -DZEWP_BUILD_E2E=OFF

test-sanitize: $(SANITIZE_DIR)/CMakeCache.txt
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# The page in headless Chromium with real key presses, the lessons by the shared walk of Lesson
# One; ends with a line of the passed and failed. One test file at a time: they read blink and
# cursor timings, and a machine may have two cores.
.PHONY: test-web bench-web
WEB_TESTS = $(wildcard tests/web/*.test.mjs)
test-web: web build | packages
	$(BUILD_DIR)/bin/lesson_walk > $(BUILD_DIR)/lesson_one_walk.json
	ZEWP_LESSON_WALK=$(BUILD_DIR)/lesson_one_walk.json node --test --test-concurrency=1 --test-timeout=300000 \
	  --test-reporter=spec --test-reporter-destination=stdout \
	  --test-reporter=./tests/web/support/count_reporter.mjs --test-reporter-destination=stdout \
	  $(WEB_TESTS)

# The page's figures in headless Chromium (bench/RESULTS.md); not part of make test.
bench-web: web | packages
	node bench/web_bench.mjs

# The README's picture of the page, taken by headless Chromium.
.PHONY: web-picture
web-picture: web | packages
	node tools/web_screenshot.mjs docs/screens/web-main-menu.png

# Each fuzz target for a minute from its committed corpus; new inputs and faults go to build-fuzz/.
fuzz: | packages
	fuzz/run-fuzzers 60

fuzz-smoke: | packages
	fuzz/run-fuzzers 5

# The lesson screens shown in the README, from scripted runs of the programs.
pictures: build
	tools/render_svg/render-screens.sh $(BUILD_DIR)/bin/render_svg docs/screens

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) build-fuzz
