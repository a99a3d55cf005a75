# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
# Both install the Debian packages they miss (as root), configure and build with the CMake
# presets, and say what they do. In CI (CI=true) warnings are errors.

PRESET ?= $(if $(filter true,$(CI)),ci,default)
JOBS ?= $(shell nproc)

# The presets configure the tests too (make run takes its screenshot with a test tool), so
# GoogleTest belongs to every build. Qt's private headers give the window system's event queue,
# which the message boxes drain for keys typed ahead.
BUILD_PACKAGES := g++ cmake ninja-build libboost-dev qt6-base-dev qt6-base-private-dev \
                  fonts-liberation libgtest-dev
# A real X server with a window manager for the screenshots and the exit tests.
DISPLAY_PACKAGES := xvfb openbox x11-utils x11-xserver-utils xdotool wmctrl
TEST_PACKAGES := $(DISPLAY_PACKAGES)
# The Debian package needs dpkg-shlibdeps, and file to find what it should look at.
PACKAGE_PACKAGES := dpkg-dev file
# The desktop tests: the launcher's and AppStream's validators, lintian, picture tools.
TEST_PACKAGES += desktop-file-utils appstream lintian imagemagick $(PACKAGE_PACKAGES)
# Wayland sessions, native and through XWayland, under a private weston.
TEST_PACKAGES += weston qt6-wayland xwayland
# The package is made from the optimised build, never from the sanitizer build.
PACKAGE_PRESET := $(if $(filter true,$(CI)),ci,default)
BENCH_PACKAGES := g++ cmake ninja-build libboost-dev libbenchmark-dev
FUZZ_PACKAGES := clang libclang-rt-14-dev cmake ninja-build libboost-dev
# The start-up figures: an X server with a window manager, and DAMAGE for the probe.
STARTUP_PACKAGES := $(BUILD_PACKAGES) $(DISPLAY_PACKAGES) libxcb-damage0-dev

# Interleaved repetitions, so that both sides of a ratio see the same machine.
BENCH_ARGS ?= --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true \
              --benchmark_display_aggregates_only=true
# Seconds each fuzz target runs.
FUZZ_SECONDS ?= 60
# Starts of each program that the start-up medians come from.
STARTUP_RUNS ?= 51

# Configures and builds the preset named as the argument.
define configure_and_build
	cmake --preset $(1)
	cmake --build --preset $(1)
endef

.PHONY: all build run test sanitize-test package bench bench-startup fuzz clean

all: build

build:
	@scripts/ensure-packages.sh $(BUILD_PACKAGES)
	@echo "== Configuring and building (preset $(PRESET))"
	$(call configure_and_build,$(PRESET))

# On a Wayland session without XWayland the program needs Qt's Wayland plugin.
run:
	@scripts/ensure-packages.sh $(BUILD_PACKAGES) $(if $(DISPLAY)$(WAYLAND_DISPLAY),,$(DISPLAY_PACKAGES)) \
	  $(if $(WAYLAND_DISPLAY),$(if $(DISPLAY),,qt6-wayland))
	@echo "== Configuring and building (preset $(PRESET))"
	$(call configure_and_build,$(PRESET))
	@scripts/run-program.sh build/$(PRESET)

test:
	@scripts/ensure-packages.sh $(BUILD_PACKAGES) $(TEST_PACKAGES)
	@echo "== Configuring and building with tests (preset $(PRESET))"
	$(call configure_and_build,$(PRESET))
	@echo "== Running every test"
	ctest --preset $(PRESET) -j $(JOBS)

sanitize-test:
	@scripts/ensure-packages.sh $(BUILD_PACKAGES) $(TEST_PACKAGES)
	@echo "== Building and testing under AddressSanitizer and UndefinedBehaviorSanitizer"
	$(call configure_and_build,sanitize)
	ctest --preset sanitize -j $(JOBS)

# The Debian package, in build/<preset>/package/.
package:
	@scripts/ensure-packages.sh $(BUILD_PACKAGES) $(PACKAGE_PACKAGES)
	@echo "== Configuring and building (preset $(PACKAGE_PRESET))"
	$(call configure_and_build,$(PACKAGE_PRESET))
	@echo "== Building the Debian package"
	cpack --config build/$(PACKAGE_PRESET)/CPackConfig.cmake
	@echo "== Install it with: apt install ./$$(ls build/$(PACKAGE_PRESET)/package/*.deb)"

# The calculation's benchmarks (optimised as the default preset), then the two ratios.
bench:
	@scripts/ensure-packages.sh $(BENCH_PACKAGES)
	@echo "== Building the calculation benchmarks"
	cmake -S bench -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build/bench
	@echo "== Running the benchmarks (the ratios come last)"
	build/bench/calc_bench $(BENCH_ARGS)

# The program's start-up time and peak memory against a bare Qt window's, on a private Xvfb
# screen; the program is built as the default preset builds it.
bench-startup:
	@scripts/ensure-packages.sh $(STARTUP_PACKAGES)
	@echo "== Building the program, the bare Qt window and the start-up probe"
	cmake --preset default -B build/startup/program -DBUILD_TESTING=OFF
	cmake --build build/startup/program --target biocompat
	cmake -S bench/startup -B build/startup/probe -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build/startup/probe
	@echo "== Starting each $(STARTUP_RUNS) times in turn on a private Xvfb screen with openbox"
	QT_QPA_PLATFORM=xcb scripts/with-xvfb.sh -- bench/startup/startup.sh \
	  build/startup/probe/startup-probe build/startup/program/app/biocompat \
	  build/startup/probe/bare-window $(STARTUP_RUNS)

# Each libFuzzer target for FUZZ_SECONDS under the sanitizers; fails on a finding.
fuzz:
	@scripts/ensure-packages.sh $(FUZZ_PACKAGES)
	@echo "== Building the fuzz targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer)"
	cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
	      -DBIOCOMPAT_WARNINGS_AS_ERRORS=$(if $(filter true,$(CI)),ON,OFF)
	cmake --build build/fuzz
	fuzz/run-targets.sh build/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
