# The front door. CMake does the building; see CMakePresets.json.

SOURCES = $(shell find src tools tests bench fuzz -name '*.h' -o -name '*.cpp')
DISPLAY_LESS = tools/with-display.sh
CTEST = ctest --output-on-failure --no-tests=error --timeout 900 --parallel $(shell nproc)
FUZZ_SECONDS = 600

.PHONY: build run test tour lint format sanitize fuzz bench packages configure clean

build: configure
	cmake --build build --target vuskhold vuskhold-standin

run: build
	tools/run.sh $(STANDIN)

test: configure
	cmake --build build
	$(CTEST) --test-dir build

tour: configure
	cmake --build build --target journeys_tests
	rm -rf build/tour
	VUSKHOLD_TOUR_SIZE=$(SIZE) $(CTEST) --test-dir build --label-regex window

lint: configure
	@clang-format --dry-run --Werror $(SOURCES)
	cmake --build build --target lint

format: packages
	@clang-format -i $(SOURCES)

sanitize: packages
	cmake --preset asan
	cmake --build build/asan
	$(CTEST) --test-dir build/asan

fuzz:
	@tools/install-packages.sh fuzz/packages.txt
	cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++
	cmake --build build/fuzz
	fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

bench: configure
	cmake --build build --target benchmarks
	@missed=0; for program in build/bin/bench/*; do $(DISPLAY_LESS) $$program || missed=1; done; exit $$missed

packages:
	@tools/install-packages.sh

configure: packages
	@test -f build/build.ninja || cmake --preset release

clean:
	rm -rf build
