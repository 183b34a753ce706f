# Thin wrapper over CMake: `make`, `make run`, `make test`, `make bench`.
BUILD      ?= build
TEST_BUILD ?= build-test
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all run test bench deps clean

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

bench:
	@scripts/check-deps.sh bench
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTARNVELD_TESTS=OFF -DTARNVELD_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS)
	./build-bench/benchmarks

deps:
	@scripts/check-deps.sh test

clean:
	rm -rf $(BUILD) $(TEST_BUILD) build-bench
