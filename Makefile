# The two entry points: `make run` and `make test`. Both install what is missing first.
BUILD := build
SHELL := bash
.SHELLFLAGS := -o pipefail -c
NINJA_QUIET := -- --quiet

.PHONY: all deps configure build run test clean

all: build

deps:
	@install/deps.sh

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja >/dev/null

build: configure
	@cmake --build $(BUILD) $(NINJA_QUIET) | { grep -v '^ninja: no work to do\.$$' || true; }

run: build
	@install/install-user.sh $(BUILD)
	@$(BUILD)/bin/barwick

test: build
	@cd $(BUILD) && ctest --output-on-failure -j2

clean:
	@rm -rf $(BUILD)
