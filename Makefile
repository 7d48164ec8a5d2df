# The two commands of the README set up a fresh Debian machine on their own.
# JOBS: parallel build and test jobs (every core by default). DATA_DIR: the player's data folder for
# `make run` (unset: the game's own choice, $XDG_DATA_HOME/rovane else ~/.local/share/rovane).
JOBS ?= $(shell nproc)
DATA_DIR ?=

.PHONY: deps deps-play run test lint bench package fuzz screens build-debug build-release build-asan build-tsan \
  build-fuzz clean web-deps web web-serve web-test web-test-run

# What developing needs (compilers' tools, test and benchmark libraries, Xvfb); what playing needs
# is the smaller set `make run` installs.
deps:
	@bash scripts/install-deps dev

deps-play:
	@bash scripts/install-deps play

# Explicit targets: make skips pattern rules for phony targets.
build-debug build-release build-asan build-tsan build-fuzz: deps
	@cmake --preset $(@:build-%=%) >/dev/null
	@cmake --build --preset $(@:build-%=%) -j $(JOBS)

# The game alone, optimised and hardened, without the tests and benchmarks.
run: deps-play
	@cmake --preset play >/dev/null
	@cmake --build --preset play --target rovane -j $(JOBS)
	./build/play/src/rovane $(if $(DATA_DIR),--data-dir "$(DATA_DIR)")

# ctest's share of the machine: JOBS tests that compute at once and, beside them, up to JOBS window
# tests, which spend their time waiting on their window (tests/CMakeLists.txt says which test is
# which). Below 4 jobs, which cannot hold the header check's 4 cores, every test counts as one job.
TEST_RESOURCES = $(CURDIR)/build/test-resources-$(JOBS).json
CTEST_JOBS = $(if $(filter 1 2 3,$(JOBS)),-j $(JOBS),-j $(shell echo $$((2 * $(JOBS)))) --resource-spec-file $(TEST_RESOURCES))

$(TEST_RESOURCES):
	@mkdir -p build
	@printf '{"version": {"major": 1, "minor": 0}, "local": [{"cpu": [{"id": "0", "slots": %d}], "window": [{"id": "0", "slots": %d}]}]}\n' \
	  $(JOBS) $(JOBS) >$@

test: build-debug build-asan $(TEST_RESOURCES)
	ctest --preset debug $(CTEST_JOBS)
	ctest --preset asan $(CTEST_JOBS)
	@if [ -f build/web/rovane.wasm ]; then $(MAKE) --no-print-directory web-test-run; \
	else echo "make test: no browser build in build/web, so the page test is skipped (make web builds it)"; fi

# Every screenshot in docs/screens, made anew from the debug build: the panels, the reward panels
# and the board's answers to touch with the main screen.
screens: build-debug
	python3 tools/panel_screens.py build/debug/src/rovane docs/screens
	python3 tools/reward_screens.py build/debug/src/rovane docs/screens
	python3 tools/feel_screens.py build/debug/src/rovane docs/screens

# The browser build: the libraries built once from Debian's sources into a cache outside the
# tree (scripts/build-web-deps), then the page in build/web/.
WEB_PORT ?= 8080
WEB_CACHE = $${XDG_CACHE_HOME:-$$HOME/.cache}/rovane-web
web-deps: deps
	@bash scripts/install-web-deps
	@bash scripts/build-web-deps >/dev/null

web: web-deps
	@cmake --preset web >/dev/null
	@cmake --build --preset web -j $(JOBS)

web-serve: web
	@echo "web-serve: http://127.0.0.1:$(WEB_PORT)/ (Ctrl-C stops)"
	python3 scripts/web-serve build/web $(WEB_PORT)

# The page in headless Chromium (tests/web/page.test.mjs); web-test-run tests the page as built,
# for `make test` after `make web` has set everything up.
web-test: web
	@$(MAKE) --no-print-directory web-test-run

web-test-run:
	@mkdir -p build/web-test
	ROVANE_PLAYWRIGHT="$(WEB_CACHE)/node/node_modules/playwright-core" node --test tests/web/

# The include rules, the texts' languages, the house format and the fault-finding checks; clang-tidy
# reads the debug build's compile database.
SOURCES = $(shell git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
lint: deps
	@python3 scripts/check-includes
	@python3 scripts/check-texts
	@clang-format --dry-run --Werror $(SOURCES)
	@cmake --preset debug >/dev/null
	@run-clang-tidy -quiet -p build/debug -j $(JOBS) -extra-arg=-Wno-unknown-warning-option \
	  '$(CURDIR)/(src|tests|bench)/' >build/clang-tidy.log 2>&1 \
	  || { sed 's/\x1b\[[0-9;]*m//g' build/clang-tidy.log | grep -E 'error:|warning:'; echo "lint: clang-tidy failed (build/clang-tidy.log)"; exit 1; }

# The parsers under libFuzzer with ASan (clang): FUZZ_SECONDS each, one after the other, in
# FUZZ_JOBS processes a target.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
fuzz: build-fuzz
	bash scripts/run-fuzz build/fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

bench: build-release
	./build/release/bench/rovane_bench
	bash bench/startup.sh ./build/release/src/rovane
	bash bench/day.sh ./build/release/src/rovane
	bash bench/sim.sh ./build/release/src/rovane
	bash bench/window.sh ./build/release/src/rovane

# The Debian package of the release build: build/release/rovane_<version>_<arch>.deb.
package: build-release
	cmake --build --preset release --target package

clean:
	rm -rf build
