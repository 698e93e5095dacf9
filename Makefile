# One-command set-up on a fresh Debian 12 machine: installs what is missing, builds, runs.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)
PACKAGES := build-essential cmake ninja-build pkg-config \
	qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins qt6-wayland libqt6sql6-sqlite \
	qt6-l10n-tools qt6-tools-dev qt6-translations-l10n \
	libgl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-dejavu-extra \
	libgmp-dev libfontconfig-dev libxcb1-dev help2man man-db desktop-file-utils appstream bash-completion dpkg-dev file

# Only to time the start on an X server, bare and under a window manager.
STARTUP_PACKAGES := xvfb openbox
STARTUP_BUILD_DIR ?= build-release

# Installs the packages named in $(1) that are missing.
define install_missing
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null \
		| grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:" $$missing; \
		$(SUDO) apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi
endef

.PHONY: all deps configure build test run bench bench-startup package clean

all: build

deps:
	$(call install_missing,$(PACKAGES))

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: build
	$(BUILD_DIR)/app/gears

bench: build
	$(BUILD_DIR)/bench/gearcalc_bench

# The window's start, exec to first frame, on Xvfb beside a bare Qt window; in a Release build
# of its own.
bench-startup: deps
	$(call install_missing,$(STARTUP_PACKAGES))
	cmake -S . -B $(STARTUP_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DGEARCALC_BENCHMARKS=ON $(CMAKE_FLAGS)
	cmake --build $(STARTUP_BUILD_DIR) -j $(JOBS) --target gears_first_frame bare_first_frame gearcalc_window_bench
	bench/startup.sh $(STARTUP_BUILD_DIR)

# The Debian package, in $(BUILD_DIR).
package: build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR)
