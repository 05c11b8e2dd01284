# Thin wrapper over CMake; everything builds into build/.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all test demo clean

all:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j$$(nproc)

test: all
	cd $(BUILD) && ctest --output-on-failure -j$$(nproc)

demo: all
	bash scripts/demo.sh $(abspath $(BUILD))

clean:
	rm -rf $(BUILD)
