# The entry points: `make run`, `make test` and `make package`. Each installs what is missing
# first: `make run` only what building and running need, `make test` the test tools as well.
BUILD := build
SHELL := bash
.SHELLFLAGS := -o pipefail -c
NINJA_QUIET := -- --quiet
DEPS := run
TESTING := OFF

.PHONY: all deps configure build run test package fuzz clean

all: build

test: DEPS := test
test: TESTING := ON
package: DEPS := package

deps:
	@install/deps.sh $(DEPS)

# A build folder configured without the tests gains them when `make test` first needs them.
configure: deps
	@[ -f $(BUILD)/build.ninja ] && { [ $(TESTING) = OFF ] || grep -qx 'BARWICK_TESTING:BOOL=ON' $(BUILD)/CMakeCache.txt; } \
		|| cmake -S . -B $(BUILD) -G Ninja -DBARWICK_TESTING=$(TESTING) >/dev/null

build: configure
	@cmake --build $(BUILD) $(NINJA_QUIET) | { grep -v '^ninja: no work to do\.$$' || true; }

run: build
	@install/install-user.sh $(BUILD)
	@cd $(BUILD)/doc && ../bin/barwick

test: build
	@cd $(BUILD) && ctest --output-on-failure -j2

# The Debian package, from the built tree; prints the package's path.
package: build
	@out=$$(cmake --build $(BUILD) --target package 2>&1) || { echo "$$out"; exit 1; }
	@ls $(BUILD)/barwick_*.deb

# The fuzz targets in a build folder of their own, with clang and the sanitizers, each run for
# FUZZ_SECONDS from its seed corpus.
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS := 10
fuzz: DEPS := test
fuzz: deps
	@[ -f $(FUZZ_BUILD)/build.ninja ] || CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DBARWICK_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) $(NINJA_QUIET) | { grep -v '^ninja: no work to do\.$$' || true; }
	@tests/fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	@rm -rf $(BUILD) $(FUZZ_BUILD)
