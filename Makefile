# Thin wrapper over CMake: `make`, `make run`, `make test`, `make bench`.
BUILD      ?= build
TEST_BUILD ?= build-test
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

PREFIX     ?= /usr/local

.PHONY: all run test bench fuzz deps clean install package

all:
	@scripts/check-deps.sh run
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNVELD_TESTS=OFF >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: all
	./$(BUILD)/tarnveld

# The tests build in their own tree with the sanitizers on.
test:
	@scripts/check-deps.sh test
	@cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTARNVELD_SANITIZE=ON -DTARNVELD_WERROR=ON >/dev/null
	@cmake --build $(TEST_BUILD) -j $(JOBS)
	@cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

# DESTDIR, when set, is honoured by cmake --install.
install: all
	@cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package of a release build installed under /usr.
package:
	@scripts/check-deps.sh package
	@cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DTARNVELD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
	@cmake --build build-package -j $(JOBS)
	@cd build-package && cpack -G DEB >/dev/null && ls -1 *.deb
	@cp build-package/*.deb .

# libFuzzer targets for a fixed time each, then a long key fuzzer run.
fuzz:
	@scripts/check-deps.sh test
	@scripts/fuzz.sh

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
	rm -rf $(BUILD) $(TEST_BUILD) build-bench build-package build-fuzz
