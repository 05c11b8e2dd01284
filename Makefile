# Thin wrapper over CMake; everything builds into build/.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all test demo fuzz bench clean

all:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j$$(nproc)

test: all
	cd $(BUILD) && ctest --output-on-failure -j$$(nproc)

demo: all
	bash scripts/demo.sh $(abspath $(BUILD))

# The libFuzzer targets (clang): replay the committed corpora, then fuzz each for FUZZ_SECONDS.
FUZZ_SECONDS ?= 10
fuzz:
	cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALDO_FUZZ=ON -DKALDO_TESTS=OFF
	cmake --build build-fuzz -j$$(nproc)
	bash scripts/fuzz.sh build-fuzz $(FUZZ_SECONDS)

# Benchmarks on demand, never as tests: Google Benchmark in-process, then whole processes.
bench:
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKALDO_BENCH=ON -DKALDO_TESTS=OFF
	cmake --build build-bench -j$$(nproc)
	build-bench/bench/run_benchmark
	bash scripts/bench.sh build-bench

clean:
	rm -rf $(BUILD)
