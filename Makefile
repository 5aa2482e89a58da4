# Set-up and run machinery. Every target installs what it needs first, so that
# `make run` and `make test` work on a fresh Debian 12 machine.

BUILD        := build
JOBS         := $(shell nproc)
WITH_DISPLAY := tools/with-display.sh

.DEFAULT_GOAL := build
# Keeps the build log free of the sub-makes' "Entering directory" lines.
MAKEFLAGS += --no-print-directory

.PHONY: deps build run test fuzz bench clean

deps:
	tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

# The demo loads its default textures from the working folder.
run: build
	mkdir -p run
	if [ -d $(BUILD)/textures ]; then find $(BUILD)/textures -maxdepth 1 -type f -exec cp -f -t run {} +; fi
	cd run && exec ../$(BUILD)/demo/orvex-demo

# A build that registers no test fails rather than passing empty. The sanitizer
# and fuzz scripts join the run once they exist.
test: build
	$(WITH_DISPLAY) ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j$(JOBS)
	if [ -f tools/sanitize-tests.sh ]; then $(WITH_DISPLAY) bash tools/sanitize-tests.sh; fi
	if [ -f tools/fuzz.sh ]; then $(WITH_DISPLAY) bash tools/fuzz.sh 30; fi

fuzz: deps
	$(WITH_DISPLAY) bash tools/fuzz.sh 600

# Runs every benchmark program the build made, one after another, on one display.
bench: build
	$(WITH_DISPLAY) sh -c 'for b in $$(find $(BUILD)/bench -type f -executable -name "bench_*" | sort); do \
	  echo "== $$b"; "$$b" || exit 1; done'

clean:
	rm -rf build build-* run
