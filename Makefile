# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
# Both install the Debian packages they miss (as root), configure and build with the CMake
# presets, and say what they do. In CI (CI=true) warnings are errors.

PRESET ?= $(if $(filter true,$(CI)),ci,default)
JOBS ?= $(shell nproc)

# Qt's private headers give the window system's event queue, which the message boxes drain for
# keys typed ahead.
BUILD_PACKAGES := g++ cmake ninja-build libboost-dev qt6-base-dev qt6-base-private-dev \
                  fonts-liberation
# GoogleTest, for the builds with the tests; `make run` and `make package` build without them.
GTEST_PACKAGES := libgtest-dev
# A real X server with a window manager for the screenshots and the exit tests.
DISPLAY_PACKAGES := xvfb openbox x11-utils x11-xserver-utils xdotool wmctrl
TEST_PACKAGES := $(GTEST_PACKAGES) $(DISPLAY_PACKAGES)
# The Debian package needs dpkg-shlibdeps, and file to find what it should look at.
PACKAGE_PACKAGES := dpkg-dev file
# The desktop tests: the launcher's and AppStream's validators, lintian, picture tools.
# ImageMagick reads SVG only through its extra coders, which it merely recommends.
TEST_PACKAGES += desktop-file-utils appstream lintian imagemagick libmagickcore-6.q16-6-extra \
                 $(PACKAGE_PACKAGES)
# Wayland sessions, native and through XWayland, under a private weston.
TEST_PACKAGES += weston qt6-wayland xwayland
# The accessibility tests: a private D-Bus session with the AT-SPI bus, checked with pyatspi.
ACCESSIBILITY_PACKAGES := dbus-daemon libglib2.0-bin at-spi2-core python3-pyatspi
TEST_PACKAGES += $(ACCESSIBILITY_PACKAGES)
# The Orca session: the screen reader, its speech server, whose dummy output it uses, and
# pgrep, by which Orca and the session find a running Orca.
ORCA_PACKAGES := $(DISPLAY_PACKAGES) $(ACCESSIBILITY_PACKAGES) orca speech-dispatcher procps
# The package is made from the optimised build, never from the sanitizer build.
PACKAGE_PRESET := $(if $(filter true,$(CI)),ci,default)
# The calculation with the software extended format, as where long double is another format.
PORTABLE_PRESET := $(if $(filter true,$(CI)),ci-portable,portable)
BENCH_PACKAGES := g++ cmake ninja-build libboost-dev libbenchmark-dev
FUZZ_PACKAGES := clang libclang-rt-14-dev cmake ninja-build libboost-dev
# The clean Debian root that fresh-test builds once, and the clone it runs in.
FRESH_PACKAGES := debootstrap git
# The start-up figures: an X server with a window manager, and DAMAGE for the probe; the
# accessibility bus for the figures with accessibility off and on.
STARTUP_PACKAGES := $(BUILD_PACKAGES) $(DISPLAY_PACKAGES) $(ACCESSIBILITY_PACKAGES) \
                    libxcb-damage0-dev
LINT_PACKAGES := shellcheck
# The Windows program: MinGW-w64 with windres, Boost's headers, GoogleTest's sources.
WINDOWS_PACKAGES := cmake ninja-build libboost-dev googletest g++-mingw-w64-x86-64-posix \
                    binutils-mingw-w64-x86-64
# Its tests run under Wine on a private X server, with Wine's own fonts (MS Sans Serif, and
# Marlett for the caption buttons); ImageMagick compares the icon and takes the screenshots.
WINDOWS_TEST_PACKAGES := $(WINDOWS_PACKAGES) wine wine64 fonts-wine $(DISPLAY_PACKAGES) \
                         imagemagick
# The setup program (NSIS) and the portable zip; their tests read the shortcut with Python and
# unpack the zip.
WINDOWS_PACKAGE_PACKAGES := nsis zip
WINDOWS_TEST_PACKAGES += $(WINDOWS_PACKAGE_PACKAGES) unzip python3

# The page: Emscripten builds the program for the browser; Node runs the calculation's suites,
# Debian's Chromium the page's tests, driven by npm packages pinned in tests/web's lockfile.
# Liberation Sans goes with the page cut to the characters it needs, as WOFF2, by fontTools.
# The build runs the program once in Chromium to write its form into the page.
WEB_PACKAGES := cmake ninja-build libboost-dev googletest emscripten fonts-liberation \
                python3 python3-fonttools chromium
# The tests type Hebrew, Greek, Arabic, Chinese and emoji into the fields: the page's face has
# none of them, and without a face that has them the browser draws boxes of other widths and
# breaks the box's lines elsewhere.
WEB_TEST_PACKAGES := $(WEB_PACKAGES) chromium fonts-dejavu-core fonts-droid-fallback
# Where npm ci puts the page tests' packages; nothing may download a browser.
WEB_NODE_DIR := build/web-node
export PUPPETEER_SKIP_DOWNLOAD := 1
# In CI the page's warnings are errors too.
WEB_CONFIGURE := cmake --preset web -DBIOCOMPAT_WARNINGS_AS_ERRORS=$(if $(filter true,$(CI)),ON,OFF)

# Interleaved repetitions, so that both sides of a ratio see the same machine.
BENCH_ARGS ?= --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true \
              --benchmark_display_aggregates_only=true
# Seconds each fuzz target runs.
FUZZ_SECONDS ?= 60
# Starts of each program that the start-up medians come from.
STARTUP_RUNS ?= 51

# In CI the Windows build's warnings are errors too.
WINDOWS_CONFIGURE := cmake --preset windows \
  -DBIOCOMPAT_WARNINGS_AS_ERRORS=$(if $(filter true,$(CI)),ON,OFF)

# Configures and builds the preset named first, with the tests if the second argument is ON.
# The bench, startup and fuzz presets set that themselves.
define configure_and_build
	cmake --preset $(1) $(if $(2),-DBUILD_TESTING=$(2))
	cmake --build --preset $(1)
endef

.PHONY: all build run test fresh-test sanitize-test orca-session portable-test package bench \
        bench-startup fuzz lint clean windows test-windows windows-package bench-windows-startup \
        web web-run test-web web-node-modules bench-web orca-session-web

all: build

build:
	@scripts/ensure-packages.sh $(BUILD_PACKAGES) $(GTEST_PACKAGES)
	@echo "== Configuring and building (preset $(PRESET))"
	$(call configure_and_build,$(PRESET),ON)

# On a Wayland session without XWayland the program needs Qt's Wayland plugin.
run:
	@scripts/ensure-packages.sh $(BUILD_PACKAGES) $(if $(DISPLAY)$(WAYLAND_DISPLAY),,$(DISPLAY_PACKAGES)) \
	  $(if $(WAYLAND_DISPLAY),$(if $(DISPLAY),,qt6-wayland))
	@echo "== Configuring and building (preset $(PRESET))"
	$(call configure_and_build,$(PRESET),OFF)
	@scripts/run-program.sh build/$(PRESET)

test:
	@scripts/ensure-packages.sh $(BUILD_PACKAGES) $(TEST_PACKAGES)
	@echo "== Configuring and building with tests (preset $(PRESET))"
	$(call configure_and_build,$(PRESET),ON)
	@echo "== Running every test"
	ctest --preset $(PRESET) -j $(JOBS)
	@$(MAKE) --no-print-directory test-windows
	@$(MAKE) --no-print-directory test-web

# The Windows program, cross-built and statically linked: build/windows/app/biocompat.exe.
windows:
	@scripts/ensure-packages.sh $(WINDOWS_PACKAGES)
	@echo "== Cross-building the Windows program (preset windows)"
	$(WINDOWS_CONFIGURE)
	cmake --build --preset windows --target biocompat
	@echo "== The Windows program: build/windows/app/biocompat.exe"

# The Windows setup program and the portable zip, in build/windows/package/.
windows-package: windows
	@scripts/ensure-packages.sh $(WINDOWS_PACKAGE_PACKAGES)
	@echo "== Making the setup program and the portable zip"
	cmake --build --preset windows --target windows_package
	@echo "== Made:" build/windows/package/*

# The Windows program's tests, under Wine on private Xvfb screens.
test-windows:
	@scripts/ensure-packages.sh $(WINDOWS_TEST_PACKAGES)
	@echo "== Cross-building the Windows program and its tests (preset windows)"
	$(WINDOWS_CONFIGURE)
	cmake --build --preset windows
	@echo "== Running the Windows tests under Wine"
	ctest --preset windows -j $(JOBS)

# The page for the browser: build/web/site/, a folder for any static web host.
web: web-node-modules
	@scripts/ensure-packages.sh $(WEB_PACKAGES)
	@echo "== Building the page (preset web)"
	$(WEB_CONFIGURE)
	cmake --build --preset web --target site
	@echo "== The page: build/web/site/"

# Serves the page on 127.0.0.1 and prints its address; without a display, a screenshot.
web-run: web
	@scripts/ensure-packages.sh $(WEB_TEST_PACKAGES)
	@scripts/web-run.sh build/web/site build/web/screenshots/web-run.png

# The npm packages of the page's build and tests, exactly as the lockfile pins them.
web-node-modules:
	@scripts/ensure-node.sh
	@mkdir -p $(WEB_NODE_DIR)
	@cp tests/web/package.json tests/web/package-lock.json $(WEB_NODE_DIR)/
	cd $(WEB_NODE_DIR) && npm ci --no-audit --no-fund

# The calculation's suites under Node and the page's tests in headless Chromium.
test-web: web-node-modules
	@scripts/ensure-packages.sh $(WEB_TEST_PACKAGES)
	@echo "== Building the page and its tests (preset web)"
	$(WEB_CONFIGURE) -DBUILD_TESTING=ON -DBIOCOMPAT_WEB_NODE_MODULES=$(CURDIR)/$(WEB_NODE_DIR)/node_modules
	cmake --build --preset web
	@echo "== Running the page's tests"
	ctest --preset web -j $(JOBS)

# The page's load against a static page of its window, in turn, throttled as a slow 4G phone
# and at localhost, and Lighthouse's scores (bench/README.md).
WEB_BENCH_RUNS ?= 5
WEB_BENCH_LOCAL_RUNS ?= 21
bench-web: web web-node-modules
	@scripts/ensure-packages.sh $(WEB_TEST_PACKAGES)
	@mkdir -p build/web-lighthouse
	@cp bench/web/lighthouse/package.json bench/web/lighthouse/package-lock.json build/web-lighthouse/
	cd build/web-lighthouse && npm ci --no-audit --no-fund
	@echo "== The page against a static page of its window, gzipped, cold loads in turn"
	NODE_PATH=$(CURDIR)/$(WEB_NODE_DIR)/node_modules node bench/web/page-load.cjs build/web/site \
	  $(WEB_BENCH_RUNS) $(WEB_BENCH_LOCAL_RUNS)
	@echo "== Lighthouse, gzipped and plain: mobile 3 times, desktop once (build/web/lighthouse/)"
	bench/web/lighthouse.sh build/web/site build/web-lighthouse/node_modules build/web/lighthouse

# FRESH_COMMAND (make test by default) in a clean Debian 12 root, on a clone of the commit
# under test, as on a new machine: proves that the commands install all they need.
fresh-test:
	@scripts/ensure-packages.sh $(FRESH_PACKAGES)
	@scripts/fresh-root.sh

sanitize-test:
	@scripts/ensure-packages.sh $(BUILD_PACKAGES) $(TEST_PACKAGES)
	@echo "== Building and testing under AddressSanitizer and UndefinedBehaviorSanitizer"
	$(call configure_and_build,sanitize,ON)
	ctest --preset sanitize -j $(JOBS)

# One scripted session with the Orca screen reader (about a minute), on its own: each step waits
# for what Orca says to it. Orca's debug log is kept in build/<preset>/orca-session/.
orca-session:
	@scripts/ensure-packages.sh $(BUILD_PACKAGES) $(GTEST_PACKAGES) $(ORCA_PACKAGES)
	@echo "== Configuring and building (preset $(PRESET))"
	$(call configure_and_build,$(PRESET),ON)
	@echo "== One session with Orca on a private screen and accessibility bus"
	QT_QPA_PLATFORM=xcb tests/accessibility/orca-session.sh $(CURDIR)/build/$(PRESET)/orca-session -- \
	  tests/accessibility/a11y-session.sh --off -- /usr/bin/python3 tests/accessibility/orca-session.py \
	  build/$(PRESET)/app/biocompat $(CURDIR)/build/$(PRESET)/orca-session

# The same with the page in Debian's Chromium, in a window of its own (about two minutes), on its
# own too. Orca's debug log and a screenshot of each step go to build/web/orca-session/.
orca-session-web: web
	@scripts/ensure-packages.sh $(ORCA_PACKAGES) chromium imagemagick
	@echo "== One session with Orca and the page in Chromium on a private screen"
	tests/accessibility/orca-session.sh $(CURDIR)/build/web/orca-session -- \
	  tests/accessibility/a11y-session.sh -- /usr/bin/python3 tests/accessibility/orca-session-web.py \
	  build/web/site $(CURDIR)/build/web/orca-session

# The calculation's tests with the software extended format forced.
portable-test:
	@scripts/ensure-packages.sh $(BUILD_PACKAGES) $(GTEST_PACKAGES)
	@echo "== The calculation's tests with the software extended format (preset $(PORTABLE_PRESET))"
	cmake --preset $(PORTABLE_PRESET) -DBUILD_TESTING=ON
	cmake --build --preset $(PORTABLE_PRESET) --target calc_tests
	ctest --preset $(PORTABLE_PRESET) -L calc -j $(JOBS)

# The Debian package, in build/<preset>/package/.
package:
	@scripts/ensure-packages.sh $(BUILD_PACKAGES) $(PACKAGE_PACKAGES)
	@echo "== Configuring and building (preset $(PACKAGE_PRESET))"
	$(call configure_and_build,$(PACKAGE_PRESET),OFF)
	@echo "== Building the Debian package"
	cpack --config build/$(PACKAGE_PRESET)/CPackConfig.cmake
	@echo "== Install it with: apt install ./$$(ls build/$(PACKAGE_PRESET)/package/*.deb)"

# The calculation's benchmarks (optimised as the default preset), then the two ratios.
bench:
	@scripts/ensure-packages.sh $(BENCH_PACKAGES)
	@echo "== Building the calculation benchmarks"
	$(call configure_and_build,bench)
	@echo "== Running the benchmarks (the ratios come last)"
	build/bench/bench/calc_bench $(BENCH_ARGS)

# The program's start-up time and peak memory against a bare Qt window's, on a private Xvfb
# screen, then in a session with the accessibility bus, with accessibility off and on; the
# program is built as the default preset builds it.
bench-startup:
	@scripts/ensure-packages.sh $(STARTUP_PACKAGES)
	@echo "== Building the program, the bare Qt window and the start-up probe"
	$(call configure_and_build,startup)
	@echo "== Starting each $(STARTUP_RUNS) times in turn on a private Xvfb screen with openbox"
	QT_QPA_PLATFORM=xcb scripts/with-xvfb.sh -- bench/startup/startup.sh \
	  build/startup/bench/startup/startup-probe build/startup/app/biocompat \
	  build/startup/bench/startup/bare-window $(STARTUP_RUNS)
	@echo "== The same in a session with the accessibility bus, accessibility off"
	QT_QPA_PLATFORM=xcb tests/accessibility/a11y-session.sh --off -- bench/startup/startup.sh \
	  build/startup/bench/startup/startup-probe build/startup/app/biocompat \
	  build/startup/bench/startup/bare-window $(STARTUP_RUNS)
	@echo "== The same with accessibility on"
	QT_QPA_PLATFORM=xcb tests/accessibility/a11y-session.sh -- bench/startup/startup.sh \
	  build/startup/bench/startup/startup-probe build/startup/app/biocompat \
	  build/startup/bench/startup/bare-window $(STARTUP_RUNS)

# The same for the Windows program against a bare Win32 window, both under Wine on a private
# Xvfb screen; the program is built as the windows preset builds it.
bench-windows-startup:
	@scripts/ensure-packages.sh $(STARTUP_PACKAGES) $(WINDOWS_TEST_PACKAGES)
	@echo "== Building the Windows program, the bare Win32 window and the start-up probe"
	cmake --preset windows -B build/startup-windows -DBUILD_TESTING=OFF \
	      -DBIOCOMPAT_STARTUP_BENCHMARK=ON
	cmake --build build/startup-windows --target biocompat bare-window bare-window-common-controls
	$(call configure_and_build,startup)
	@echo "== Starting each $(STARTUP_RUNS) times in turn under Wine on a private Xvfb screen"
	@ls -l build/startup-windows/app/biocompat.exe build/startup-windows/bench/startup-windows/bare-window*.exe
	scripts/with-xvfb.sh -- scripts/with-wine.sh build/startup-windows/wine/prefix -- \
	  bash -c 'wineserver -p && exec bench/startup/startup.sh "$$@"' startup \
	  build/startup/bench/startup/startup-probe build/startup-windows/app/biocompat.exe \
	  build/startup-windows/bench/startup-windows/bare-window.exe $(STARTUP_RUNS) \
	  build/startup-windows/bench/startup-windows/bare-window-common-controls.exe

# Each libFuzzer target for FUZZ_SECONDS under the sanitizers; fails on a finding.
fuzz:
	@scripts/ensure-packages.sh $(FUZZ_PACKAGES)
	@echo "== Building the fuzz targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer)"
	$(call configure_and_build,fuzz)
	fuzz/run-targets.sh build/fuzz $(FUZZ_SECONDS)

# Every shell script of the project, with the settings in .shellcheckrc; any finding fails.
lint:
	@scripts/ensure-packages.sh $(LINT_PACKAGES)
	@echo "== shellcheck on every shell script"
	shellcheck $$(git ls-files '*.sh') .ci/run

clean:
	rm -rf build
