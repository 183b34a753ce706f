# Thin wrapper over CMake: `make`, `make run`, `make test`, `make bench`.
# Each tree is configured from its preset in CMakePresets.json (the same
# trees `cmake --preset NAME` makes); the folders may be moved here.
BUILD      ?= build
TEST_BUILD ?= build-test
CLANG_TEST_BUILD ?= build-test-clang
PACKAGE_BUILD ?= build-package
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

PREFIX     ?= /usr/local

# The builds below are make run again by CMake: without this each would
# announce every folder it enters.
MAKEFLAGS += --no-print-directory

.PHONY: all run test bench fuzz deps clean install install-strip package

all:
	@scripts/check-deps.sh run
	@cmake --preset run -B $(BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: all
	./$(BUILD)/tarnveld

# The tests build twice, warnings as errors:
# - with clang, the address and undefined-behaviour sanitizers on the
#   program's code: every suite runs here, the libFuzzer targets each
#   briefly among them;
# - with g++, the compiler of the release, as the release is built: its
#   release checks, the end-to-end suite (compiled once, in the clang tree)
#   driving its programs, and the Debian package made from it and checked.
# Each suite is compiled once; only the programs are compiled twice.
test:
	@scripts/check-deps.sh test
	@cmake --preset test-clang -B $(CLANG_TEST_BUILD) >/dev/null
	@cmake --build $(CLANG_TEST_BUILD) -j $(JOBS)
	@cd $(CLANG_TEST_BUILD) && ctest --output-on-failure -j $(JOBS)
	@cmake --preset test-release -B $(TEST_BUILD) >/dev/null
	@cmake --build $(TEST_BUILD) -j $(JOBS)
	@cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)
	@cd $(CLANG_TEST_BUILD) && TARNVELD_PROGRAMS_DIR=$(abspath $(TEST_BUILD)) \
	  ctest --output-on-failure -j $(JOBS) -L '^e2e$$'
	@rm -f $(TEST_BUILD)/*.deb
	@cd $(TEST_BUILD) && cpack -G DEB >/dev/null
	@scripts/check-package.sh $(TEST_BUILD)

# DESTDIR, when set, is honoured by cmake --install.
install: all
	@cmake --install $(BUILD) --prefix $(PREFIX)

# The same with the programs stripped of their symbols (CMake's install/strip).
install-strip: all
	@cmake --install $(BUILD) --prefix $(PREFIX) --strip

# A Debian package of a release build installed under /usr, copied here.
package:
	@scripts/check-deps.sh package
	@cmake --preset package -B $(PACKAGE_BUILD) >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	@rm -f $(PACKAGE_BUILD)/*.deb
	@cd $(PACKAGE_BUILD) && cpack -G DEB >/dev/null && ls -1 *.deb
	@cp $(PACKAGE_BUILD)/*.deb .

# libFuzzer targets for a fixed time each, then a long key fuzzer run.
fuzz:
	@scripts/check-deps.sh fuzz
	@JOBS=$(JOBS) CLANG_TEST_BUILD=$(CLANG_TEST_BUILD) scripts/fuzz.sh

bench:
	@scripts/check-deps.sh bench
	@cmake --preset bench >/dev/null
	@cmake --build build-bench -j $(JOBS)
	./build-bench/benchmarks
	./build-bench/pty_bench --tarnveld build-bench/tarnveld
	./build-bench/job_bench --job build-bench/tarnveld-job

deps:
	@scripts/check-deps.sh test

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(CLANG_TEST_BUILD) build-bench $(PACKAGE_BUILD) build-fuzz *.deb
