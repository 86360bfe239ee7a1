#!/usr/bin/env bash
# Installs what is missing, builds under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test, builds the program as
# ./run.sh builds it (the system compiler, Release) and runs every test on
# that build too, compares the seeded questions of the two builds, runs the
# thread and generation stress tests under ThreadSanitizer, then runs each
# fuzz target for a short fixed time. Exits non-zero when anything failed.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
source scripts/ccache-env.sh
[ -x scripts/check-rand.sh ] && scripts/check-rand.sh

jobs=$(nproc)
build=build/test
fuzz=ON
if ! command -v clang++ >/dev/null 2>&1; then
    if [ "${CI:-}" = "true" ]; then
        echo "clang is missing: the fuzz targets cannot be built" >&2
        exit 1
    fi
    echo "clang is missing: building without the fuzz targets" >&2
    fuzz=OFF
    export CC=gcc CXX=g++
else
    export CC=clang CXX=clang++
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="-O1 -g1" \
      -DMT_SANITIZE=ON -DMT_FUZZ=$fuzz >/dev/null
cmake --build "$build" -j "$jobs"

status=0
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs") || status=1

# The program a teacher runs: the machine's default compiler in Release, as
# ./run.sh builds it, with the tests. The two compilers order the operands of
# a call differently, so the same seeds must give the same questions in both.
shipped=build/shipped
(unset CC CXX
 cmake -S . -B "$shipped" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMT_BENCH=OFF >/dev/null)
cmake --build "$shipped" -j "$jobs"
echo "Running every test on the release build"
(cd "$shipped" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs") || status=1
scripts/compare-builds.sh "$build" "$shipped" || status=1

# The stress tests again under ThreadSanitizer, which cannot share a build
# with AddressSanitizer: a build of its own that holds only the two tests and
# the libraries they link. The suppressions cover locks the sanitizer cannot
# see (in glibc and the toolkit), never the project's own code.
tsan=build/tsan
cmake -S . -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="-O1 -g1" \
      -DMT_TSAN=ON -DMT_BENCH=OFF -DMT_FUZZ=OFF >/dev/null
cmake --build "$tsan" -j "$jobs" --target test_thread_stress test_generation_stress
for stress in stress/test_thread_stress stress/generation/test_generation_stress; do
    name=$(basename "$stress")
    echo "Running $name under ThreadSanitizer"
    if ! QT_QPA_PLATFORM=offscreen \
            TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/tsan.supp" \
            "$tsan/tests/$stress" >"$tsan/$name.log" 2>&1; then
        echo "FAILED: $name under ThreadSanitizer (see below)"
        tail -n 80 "$tsan/$name.log"; status=1
    fi
done

if [ "$fuzz" = ON ]; then
    seconds="${FUZZ_SECONDS:-15}"
    for target in "$build"/fuzz/fuzz_*; do
        [ -x "$target" ] || continue
        name=$(basename "$target")
        corpus=$(mktemp -d)
        # Seeds that reach deep into a format (saved documents, say) and the
        # hostile shapes each target must get through quickly.
        [ -d "fuzz/seeds/$name" ] && cp fuzz/seeds/"$name"/* "$corpus"/
        dict=()
        [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
        echo "Fuzzing $name for ${seconds}s"
        if ! QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
                "$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
                -malloc_limit_mb=1024 -artifact_prefix="$build/$name-" "${dict[@]}" "$corpus" >"$build/$name.log" 2>&1; then
            echo "FAILED: $name (see below)"; tail -n 60 "$build/$name.log"; status=1
        fi
        rm -rf "$corpus"
    done
fi

if [ $status -ne 0 ]; then echo "test.sh: FAILED"; else echo "test.sh: all passed"; fi
exit $status
