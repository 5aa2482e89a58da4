# Set-up and run machinery. Every target installs what it needs first, so that
# `make run` and `make test` work on a fresh Debian 12 machine.

BUILD        := build
WINDOWS      := build-windows
JOBS         := $(shell nproc)
WITH_DISPLAY := tools/with-display.sh

.DEFAULT_GOAL := build
# Keeps the build log free of the sub-makes' "Entering directory" lines.
MAKEFLAGS += --no-print-directory

.PHONY: deps deps-build deps-package deps-test deps-docs deps-windows build build-tests windows run run-windows package-windows test fuzz bench docs package clean

# Each target installs the packages of its own profile only: running the
# demo needs no test tools.
deps: deps-test
deps-build:
	@tools/install-deps.sh build
deps-package:
	@tools/install-deps.sh package
deps-test:
	@tools/install-deps.sh test
deps-docs:
	@tools/install-deps.sh docs
deps-windows:
	@tools/install-deps.sh windows

# The library, the demo, the examples and the tools, without the tests and
# benchmarks, whose packages the build profile does not install.
build: deps-build
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEX_BUILD_TESTS=OFF -DORVEX_BUILD_BENCH=OFF
	cmake --build $(BUILD) -j$(JOBS)

# Everything, the tests and benchmarks included.
build-tests: deps-test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEX_BUILD_TESTS=ON -DORVEX_BUILD_BENCH=ON \
	  -DORVEX_TEST_JOBS=$(JOBS)
	cmake --build $(BUILD) -j$(JOBS)

# The library, the demo and its default textures only, configured as `build`
# does; the demo loads the textures from the working folder. Quiet: the
# build's progress, no recipe lines.
run: deps-build
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEX_BUILD_TESTS=OFF -DORVEX_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(BUILD) -j$(JOBS) --target orvex-demo orvex_default_texture_files
	@mkdir -p run
	@cp -f $(BUILD)/textures/* run/
	@cd run && exec ../$(BUILD)/demo/orvex-demo

# Cross-built for 64-bit Windows with mingw-w64, the tests included, which
# `make test` runs under wine. The demo's end-to-end tests there watch it
# with the Linux build's tools, from $(BUILD).
windows: deps-windows
	cmake -S . -B $(WINDOWS) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEX_BUILD_TESTS=ON -DORVEX_HOST_BUILD=$(CURDIR)/$(BUILD) \
	  -DORVEX_TEST_JOBS=$(JOBS)
	cmake --build $(WINDOWS) -j$(JOBS)

# The Windows demo under wine, as `run` does for Linux: configured as
# `windows` does, only the demo and its default textures built, run from
# run-windows/ (the .exe beside its textures) in a wine session of its own,
# on the display in DISPLAY or a private Xvfb when none answers.
run-windows: deps-windows
	@cmake -S . -B $(WINDOWS) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEX_BUILD_TESTS=ON -DORVEX_HOST_BUILD=$(CURDIR)/$(BUILD) >/dev/null
	@cmake --build $(WINDOWS) -j$(JOBS) --target orvex-demo orvex_default_texture_files
	@mkdir -p run-windows
	@cp -f $(WINDOWS)/host-tools/textures/tekstura* $(WINDOWS)/demo/orvex-demo.exe run-windows/
	@$(WITH_DISPLAY) tools/wine-session.sh $(WINDOWS) sh -c 'cd run-windows && exec wine orvex-demo.exe'

# The Windows downloads, in $(WINDOWS)-package: the SDK as a ZIP for
# mingw-w64 users and the installer of the demo and the viewers.
package-windows: windows
	@tools/package-windows.sh $(WINDOWS) $(WINDOWS)-package

# A build that registers no test fails rather than passing empty. The sanitizer
# and fuzz scripts join the run once they exist. The Windows build's tests run
# after the Linux ones, under wine on the same kind of private display. JOBS
# bounds every stage: the builds, the tests side by side, the fuzzers.
test: build-tests windows
	$(WITH_DISPLAY) ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j$(JOBS)
	if [ -f tools/sanitize-tests.sh ]; then JOBS=$(JOBS) $(WITH_DISPLAY) bash tools/sanitize-tests.sh; fi
	if [ -f tools/fuzz.sh ]; then JOBS=$(JOBS) $(WITH_DISPLAY) bash tools/fuzz.sh 30; fi
	JOBS=$(JOBS) $(WITH_DISPLAY) tools/wine-tests.sh $(WINDOWS)

fuzz: deps-test
	JOBS=$(JOBS) $(WITH_DISPLAY) bash tools/fuzz.sh 600

# Runs every benchmark program the build made, one after another, on one
# display, then the Windows build's decoders under wine beside Linux's, keeps
# their output in $(BUILD)/bench/log; then the Windows build's own programs
# under wine, their output in $(WINDOWS)/bench/log; and prints one table of
# every figure beside its reference. Fails when a program failed.
bench: build-tests windows
	status=0; $(WITH_DISPLAY) bench/run-all.sh $(BUILD)/bench || status=$$?; \
	$(WITH_DISPLAY) bench/wine-decoders.sh $(BUILD) $(WINDOWS) >>$(BUILD)/bench/log \
	  || { status=1; printf 'BENCH-FAILED\twine-decoders\t1\n' >>$(BUILD)/bench/log; }; \
	$(WITH_DISPLAY) tools/wine-session.sh $(WINDOWS) bench/run-all.sh $(WINDOWS)/bench || status=1; \
	echo; bench/table.sh $(BUILD)/bench/log $(WINDOWS)/bench/log; exit $$status

# The API reference of the public headers, in $(BUILD)/docs/html. A
# configure of its own gathers the headers and the version, and needs no
# compiler, SDL, X11 or libjpeg.
docs: deps-docs
	@cmake -S . -B $(BUILD)-docs -DORVEX_DOCS_ONLY=ON >/dev/null
	@tools/docs.sh $(BUILD)-docs/include/orvex $(BUILD)/docs

# The Debian packages liborvexN, liborvex-dev and orvex-demo, in
# $(BUILD)-package/packages.
package: deps-package
	@tools/package.sh $(BUILD)-package $(JOBS)

clean:
	rm -rf build build-* run run-windows
