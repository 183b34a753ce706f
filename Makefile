# Thin wrapper over CMake: `make`, `make run`, `make test`, `make bench`.
BUILD      ?= build
TEST_BUILD ?= build-test
CLANG_TEST_BUILD ?= build-test-clang
PACKAGE_BUILD ?= build-package
# The clang tree of the tests, which `make fuzz` also runs the key fuzzer in.
export CLANG_TEST_FLAGS = -DCMAKE_BUILD_TYPE=Debug -DTARNVELD_WERROR=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DTARNVELD_LIBFUZZER=ON -DTARNVELD_SANITIZE_TESTS=OFF -DTARNVELD_TEST_CODE_OPTIONS=-g1
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

PREFIX     ?= /usr/local

.PHONY: all run test bench fuzz deps clean install package

all:
	@scripts/check-deps.sh run
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNVELD_TESTS=OFF >/dev/null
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
	@cmake -S . -B $(CLANG_TEST_BUILD) $(CLANG_TEST_FLAGS) >/dev/null
	@cmake --build $(CLANG_TEST_BUILD) -j $(JOBS)
	@cd $(CLANG_TEST_BUILD) && ctest --output-on-failure -j $(JOBS)
	@cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Release -DTARNVELD_WERROR=ON -DCMAKE_CXX_COMPILER=g++ \
	  -DTARNVELD_TESTS=OFF -DTARNVELD_RELEASE_CHECKS=ON -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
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

# A Debian package of a release build installed under /usr, copied here.
package:
	@scripts/check-deps.sh package
	@cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DTARNVELD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	@rm -f $(PACKAGE_BUILD)/*.deb
	@cd $(PACKAGE_BUILD) && cpack -G DEB >/dev/null && ls -1 *.deb
	@cp $(PACKAGE_BUILD)/*.deb .

# libFuzzer targets for a fixed time each, then a long key fuzzer run.
fuzz:
	@scripts/check-deps.sh fuzz
	@JOBS=$(JOBS) scripts/fuzz.sh

bench:
	@scripts/check-deps.sh bench
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTARNVELD_TESTS=OFF -DTARNVELD_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS)
	./build-bench/benchmarks
	./build-bench/pty_bench --tarnveld build-bench/tarnveld
	./build-bench/job_bench --job build-bench/tarnveld-job

deps:
	@scripts/check-deps.sh test

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(CLANG_TEST_BUILD) build-bench $(PACKAGE_BUILD) build-fuzz *.deb
