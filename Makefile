# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
# Both install the Debian packages they miss (as root), configure and build with the CMake
# presets, and say what they do. In CI (CI=true) warnings are errors.

PRESET ?= $(if $(filter true,$(CI)),ci,default)
JOBS ?= $(shell nproc)

BUILD_PACKAGES := g++ cmake ninja-build libboost-dev qt6-base-dev fonts-liberation
# A real X server with a window manager for the screenshots and the exit tests.
DISPLAY_PACKAGES := xvfb openbox x11-utils x11-xserver-utils xdotool wmctrl
TEST_PACKAGES := libgtest-dev $(DISPLAY_PACKAGES)

.PHONY: all build run test sanitize-test clean

all: build

build:
	@scripts/ensure-packages.sh $(BUILD_PACKAGES)
	@echo "== Configuring and building (preset $(PRESET))"
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)

run:
	@scripts/ensure-packages.sh $(BUILD_PACKAGES) $(if $(DISPLAY)$(WAYLAND_DISPLAY),,$(DISPLAY_PACKAGES))
	@echo "== Configuring and building (preset $(PRESET))"
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)
	@scripts/run-program.sh build/$(PRESET)

test:
	@scripts/ensure-packages.sh $(BUILD_PACKAGES) $(TEST_PACKAGES)
	@echo "== Configuring and building with tests (preset $(PRESET))"
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)
	@echo "== Running every test"
	ctest --preset $(PRESET) -j $(JOBS)

sanitize-test:
	@scripts/ensure-packages.sh $(BUILD_PACKAGES) $(TEST_PACKAGES)
	@echo "== Building and testing under AddressSanitizer and UndefinedBehaviorSanitizer"
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize -j $(JOBS)

clean:
	rm -rf build
