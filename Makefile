# The two set-up commands: `make run` starts the tutorial, `make test` passes the tests. Every
# command installs the Debian packages it needs and no more (tools/packages.txt), and builds only
# into $(BUILD_DIR): the programs' tree at its top, the page's, the sanitizers' and the fuzz
# targets' builds and the bundles for a class in folders of it. `make clean` removes it.
BUILD_DIR ?= build
# The checkout may lie in any folder (spaces, letters of any language); the build folder is named
# in make's own rules, which split at spaces, so it takes a name without them.
ifneq ($(words $(BUILD_DIR)),1)
  $(error BUILD_DIR must be one folder name without spaces, not '$(BUILD_DIR)')
endif
SANITIZE_DIR = $(BUILD_DIR)/sanitize
WEB_BUILD_DIR = $(BUILD_DIR)/web-build
FUZZ_BUILD_DIR = $(BUILD_DIR)/fuzz
DIST_DIR = $(BUILD_DIR)/dist
WEB_DIR = $(BUILD_DIR)/web
# Debian's emscripten runs its tools with the machine's node, which does not look where Debian
# keeps their modules (acorn).
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# No "Entering directory" lines from the build's own makes.
MAKEFLAGS += --no-print-directory

.PHONY: all packages build programs uninstall run web test test-unit test-e2e test-sanitize fuzz fuzz-smoke pictures deb dist clean

all: build

# The packages of one command: packages-run, packages-web, packages-deb, packages-test (also
# `make packages`), packages-dist. Each also asks for the sets of the goals make was given, so that
# a user without root gets every package they will need on one line, not one set at a time. The
# stamp of what was found lives in the build folder.
PACKAGE_SETS = packages-run packages-web packages-deb packages-test packages-dist
GOALS_OF_web = web
GOALS_OF_deb = deb
GOALS_OF_dist = dist
GOALS_OF_test = test test-unit test-e2e test-sanitize page-checks test-web bench-web web-picture fuzz fuzz-smoke
GOAL_SETS = $(foreach set,web deb dist test,$(if $(filter $(GOALS_OF_$(set)) packages-$(set),$(MAKECMDGOALS)),$(set)))
.PHONY: $(PACKAGE_SETS)
$(PACKAGE_SETS):
	@BUILD_DIR="$(BUILD_DIR)" tools/ensure-packages $(sort $(@:packages-%=%) $(GOAL_SETS))
packages: packages-test

# Ninja: a build with nothing to do takes a few milliseconds, so `make run` starts at once.
$(BUILD_DIR)/CMakeCache.txt: | packages-run
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

# A tree that make run configured has neither the tests nor the atlas tool, whose packages it did
# not install: configured again once they are there.
TESTS_CONFIGURED = $(BUILD_DIR)/tests/CTestTestfile.cmake
ATLAS_CONFIGURED = $(BUILD_DIR)/tools/glyph_atlas/cmake_install.cmake
$(TESTS_CONFIGURED): | packages-test $(BUILD_DIR)/CMakeCache.txt
	cmake -S . -B $(BUILD_DIR)
$(ATLAS_CONFIGURED): | packages-web $(BUILD_DIR)/CMakeCache.txt
	cmake -S . -B $(BUILD_DIR)

# Silent when nothing is to be rebuilt, so that `make run` shows nothing before the tutorial.
build: $(BUILD_DIR)/CMakeCache.txt
	@tools/build-quietly $(BUILD_DIR) -j $(JOBS)

# The five programs and what `cmake --install` installs with them (the man page and the changelog,
# compressed); the tests and the bench are built by make test.
programs: $(BUILD_DIR)/CMakeCache.txt
	@tools/build-quietly $(BUILD_DIR) -j $(JOBS) --target zewp_set zewp_compressed_docs

# What `cmake --install` put in place from this build, folders included, taken away again; run as
# the install was (sudo make uninstall after sudo cmake --install). Builds nothing.
uninstall:
	@tools/uninstall $(BUILD_DIR)/install_record.txt

run: programs
	@$(BUILD_DIR)/bin/tutor

# The page: the five programs in one WebAssembly module, and index.html with its few files, in
# $(WEB_DIR). The glyph atlas and screen facts tools are built for this machine first; the page's
# glyphs, palette, screen size and key names come from them.
$(WEB_BUILD_DIR)/CMakeCache.txt: | packages-web
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_BUILD_DIR) -DCMAKE_BUILD_TYPE=MinSizeRel \
	  -DZEWP_GLYPH_ATLAS_TOOL="$(abspath $(BUILD_DIR))/bin/glyph_atlas" \
	  -DZEWP_SCREEN_FACTS_TOOL="$(abspath $(BUILD_DIR))/bin/screen_facts" -DZEWP_WEB_DIR="$(abspath $(WEB_DIR))"

web: $(BUILD_DIR)/CMakeCache.txt | packages-web $(ATLAS_CONFIGURED)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target glyph_atlas screen_facts
	$(MAKE) --no-print-directory $(WEB_BUILD_DIR)/CMakeCache.txt
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD_DIR) -j $(JOBS)

# Every test: the unit and scene tests; the end-to-end tests; the page's scripts, and their lint and
# type check; the formatting of the C++ and the JavaScript; the page in a browser; a few seconds
# of each fuzz target from its committed corpus; and the unit and scene tests again under the
# sanitizers. Each stage runs even when one before it failed; the last line adds them all up:
# "N passed, M failed, K skipped". A new stage joins the list; its count is read from its output
# (tools/run-test-stages says how).
TEST_STAGES = test-unit test-e2e test-page page-checks format-checks test-web fuzz-smoke test-sanitize

test:
	@MAKE="$(MAKE)" BUILD_DIR="$(BUILD_DIR)" tools/run-test-stages $(TEST_STAGES)

test-unit: $(TESTS_CONFIGURED) build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --label-exclude e2e

test-e2e: $(TESTS_CONFIGURED) build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --label-regex e2e

$(SANITIZE_DIR)/CMakeCache.txt: | packages-test
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DZEWP_SANITIZE=ON -DZEWP_BUILD_E2E=OFF

test-sanitize: $(SANITIZE_DIR)/CMakeCache.txt
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# The page's scripts on their own in Node, with fakes for the canvas, the clock and Web Audio, and
# the screen's facts as the build's tool writes them; ends with a line of the passed and failed.
.PHONY: test-page
PAGE_UNIT_TESTS = $(wildcard tests/web/unit/*.test.mjs)
PAGE_FACTS_DIR = $(BUILD_DIR)/page_unit_facts
test-page: build
	mkdir -p $(PAGE_FACTS_DIR)
	$(BUILD_DIR)/bin/screen_facts $(PAGE_FACTS_DIR)/screen_facts.js
	ZEWP_PAGE_FACTS=$(PAGE_FACTS_DIR)/screen_facts.js ZEWP_TEST_COUNT_NAME="page unit tests" node --test --test-reporter=spec --test-reporter-destination=stdout \
	  --test-reporter=./tests/web/support/count_reporter.mjs --test-reporter-destination=stdout \
	  $(PAGE_UNIT_TESTS)

# The formatting of the C++ (clang-format 14 and .clang-format) and of the JavaScript (prettier
# from the lock file and .prettierrc.json), with no finding; ends with "format checks: N passed,
# M failed" (tools/format-checks). make format applies both to the whole tree.
.PHONY: format format-checks
format-checks: | packages-test
	@tools/format-checks

format: | packages-test
	@tools/format-checks --apply

# The page's JavaScript under ESLint's recommended rules and TypeScript's checker of its JSDoc
# types, with no finding; ends with "page checks: N passed, M failed" (tools/page-checks).
.PHONY: page-checks
page-checks: web | packages-test
	@tools/page-checks

# The page in headless Chromium with real key presses, by the walk of Lesson One through the whole
# set (which the build writes); ends with a line of the passed and failed. One test file at a time: they read blink and
# cursor timings, and a machine may have two cores.
.PHONY: test-web bench-web
WEB_TESTS = $(wildcard tests/web/*.test.mjs)
test-web: web build | packages-test
	ZEWP_SET_WALK=$(BUILD_DIR)/walk_of_the_set.json node --test --test-concurrency=1 --test-timeout=300000 \
	  --test-reporter=spec --test-reporter-destination=stdout \
	  --test-reporter=./tests/web/support/count_reporter.mjs --test-reporter-destination=stdout \
	  $(WEB_TESTS)

# The page's figures in headless Chromium (bench/RESULTS.md), with the walk of the set that the
# build writes; not part of make test. BENCH_WEB_FLAGS: the bench's options (--busy 6: beside six
# busy loops).
bench-web: web build | packages-test
	node bench/web_bench.mjs $(BENCH_WEB_FLAGS)

# The README's picture of the page, taken by headless Chromium.
.PHONY: web-picture
web-picture: web | packages-test
	node tools/web_screenshot.mjs docs/screens/web-main-menu.png

# Each fuzz target from its committed corpus until 10 million inputs or five minutes; new inputs
# and faults go to $(FUZZ_BUILD_DIR)/.
fuzz: | packages-test
	FUZZ_BUILD_DIR=$(FUZZ_BUILD_DIR) fuzz/run-fuzzers 300

fuzz-smoke: | packages-test
	FUZZ_BUILD_DIR=$(FUZZ_BUILD_DIR) fuzz/run-fuzzers 5

# The lesson screens shown in the README, from scripted runs of the programs.
pictures: build
	tools/render_svg/render-screens.sh $(BUILD_DIR)/bin/render_svg docs/screens

# The Debian package, $(BUILD_DIR)/zewp-tutorial_<version>_<arch>.deb: sudo apt install ./$(BUILD_DIR)/zewp-tutorial_*.deb
deb: build | packages-deb
	cd $(BUILD_DIR) && cpack -G DEB

# What to hand on, in $(DIST_DIR): the page as a zip that opens from its unzipped folder or any
# static host, the source as git archive makes it, the Debian package, and their SHA256SUMS.
dist: web deb | packages-dist
	tools/make-dist $(BUILD_DIR) $(WEB_DIR) $(DIST_DIR)

clean:
	rm -rf $(BUILD_DIR)
