#!/usr/bin/env bash
# Installs what is missing, builds under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test, builds the program as
# ./run.sh builds it (the system compiler, Release) and runs every test on
# that build too, compares the seeded questions of the two builds, runs the
# thread and generation stress tests under ThreadSanitizer, then runs each
# fuzz target for a short fixed time. Exits non-zero when anything failed.
set -euo pipefail
cd "$(dirname "$0")"

# Each phase's time, printed at the end: wall seconds and the CPU seconds
# (user + system) of what it ran.
# (The builtin times must run in this shell, not in a subshell of its own.)
phases=()
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
children_cpu() {  # sets cpu: the CPU seconds of every finished child so far
    times >"$times_file"
    cpu=$(awk 'NR == 2 { t = 0; for (i = 1; i <= 2; ++i) { split($i, a, "m"); t += a[1] * 60 + a[2] }
                         printf "%d", t }' "$times_file")
}
phase_begin() { phase_name="$1"; phase_wall=$SECONDS; children_cpu; phase_cpu=$cpu; }
phase_end() {
    children_cpu
    phases+=("$(printf '%-52s %6d s wall %7d s CPU' "$phase_name" $((SECONDS - phase_wall)) \
                $((cpu - phase_cpu)))")
}
print_phases() {
    children_cpu
    echo "Phases:"
    printf '  %s\n' "${phases[@]}"
    printf '  %-52s %6d s wall %7d s CPU\n' "all" "$SECONDS" "$cpu"
}

phase_begin "installing what is missing"
scripts/install-deps.sh
phase_end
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

# The benchmarks are built once, in the release build below: under the
# sanitizers they would measure nothing.
phase_begin "sanitizer build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="-O1 -g1" \
      -DMT_SANITIZE=ON -DMT_FUZZ=$fuzz -DMT_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"
phase_end

# The program a teacher runs: the machine's default compiler in Release, as
# ./run.sh builds it, with the tests; and the ThreadSanitizer build of the two
# stress tests, which cannot share a build with AddressSanitizer. Both are
# built at the lowest priority while the sanitizer tests run, so they take
# only the cores the tests leave idle.
shipped=build/shipped
tsan=build/tsan
(unset CC CXX
 cmake -S . -B "$shipped" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null)
cmake -S . -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="-O1 -g1" \
      -DMT_TSAN=ON -DMT_BENCH=OFF -DMT_FUZZ=OFF >/dev/null
(start=$SECONDS
 nice -n 19 cmake --build "$shipped" -j "$jobs" &&
 nice -n 19 cmake --build "$tsan" -j "$jobs" --target test_thread_stress test_generation_stress \
                    test_posting_stress
 rc=$?; echo $((SECONDS - start)) >build/background-builds.seconds; exit $rc) \
    >build/background-builds.log 2>&1 &
background=$!

# The conformance test writes every question it makes in each build, so that
# the two builds' questions compare without making them again.
build_lines="$PWD/$build/question-lines"
shipped_lines="$PWD/$shipped/question-lines"
rm -rf "$build_lines" "$shipped_lines"
mkdir -p "$build_lines" "$shipped_lines"

status=0
phase_begin "sanitizer tests"
(cd "$build" && QT_QPA_PLATFORM=offscreen MT_QUESTION_LINES="$build_lines" \
     ctest --output-on-failure -j "$jobs") || status=1
phase_end

# The two compilers order the operands of a call differently, so the same
# seeds must give the same questions in both builds.
phase_begin "release and ThreadSanitizer builds (beside the tests)"
background_rc=0
wait "$background" || background_rc=$?
phase_end
phase_wall_text=$(cat build/background-builds.seconds 2>/dev/null || echo "?")
phases[-1]="${phases[-1]} (their own wall: ${phase_wall_text} s)"
if [ $background_rc -ne 0 ]; then
    echo "FAILED: building the release and ThreadSanitizer programs (see below)"
    tail -n 80 build/background-builds.log
    print_phases
    echo "test.sh: FAILED"
    exit 1
fi
echo "Running every test on the release build"
phase_begin "release tests"
(cd "$shipped" && QT_QPA_PLATFORM=offscreen MT_QUESTION_LINES="$shipped_lines" \
     ctest --output-on-failure -j "$jobs") || status=1
phase_end
phase_begin "comparing the two builds' questions"
scripts/compare-builds.sh --lines "$build_lines" "$shipped_lines" || status=1
phase_end

# The stress tests again under ThreadSanitizer. The suppressions cover locks
# the sanitizer cannot see (in glibc and the toolkit), never the project's own
# code.
phase_begin "stress tests under ThreadSanitizer"
for stress in stress/test_thread_stress stress/generation/test_generation_stress \
              stress/posting/test_posting_stress; do
    name=$(basename "$stress")
    echo "Running $name under ThreadSanitizer"
    if ! QT_QPA_PLATFORM=offscreen \
            TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/tsan.supp" \
            "$tsan/tests/$stress" >"$tsan/$name.log" 2>&1; then
        echo "FAILED: $name under ThreadSanitizer (see below)"
        tail -n 80 "$tsan/$name.log"; status=1
    fi
done
phase_end

if [ "$fuzz" = ON ]; then
    phase_begin "fuzzing"
    # Each target fuzzes on one core for the same fixed time; they run side by
    # side, at most one per core.
    seconds="${FUZZ_SECONDS:-15}"
    fuzz_one() {
        local target="$1" name corpus dict=()
        name=$(basename "$target")
        corpus=$(mktemp -d)
        # Seeds that reach deep into a format (saved documents, say) and the
        # hostile shapes each target must get through quickly.
        [ -d "fuzz/seeds/$name" ] && cp fuzz/seeds/"$name"/* "$corpus"/
        [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
        local rc=0
        QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
            "$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
            -malloc_limit_mb=1024 -artifact_prefix="$build/$name-" "${dict[@]}" "$corpus" \
            >"$build/$name.log" 2>&1 || rc=$?
        rm -rf "$corpus"
        return $rc
    }
    names=(); pids=()
    for target in "$build"/fuzz/fuzz_*; do
        [ -x "$target" ] || continue
        while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
        echo "Fuzzing $(basename "$target") for ${seconds}s"
        fuzz_one "$target" &
        names+=("$(basename "$target")"); pids+=("$!")
    done
    for i in "${!pids[@]}"; do
        if ! wait "${pids[$i]}"; then
            echo "FAILED: ${names[$i]} (see below)"; tail -n 60 "$build/${names[$i]}.log"; status=1
        fi
    done
    phase_end
fi

print_phases

if [ $status -ne 0 ]; then echo "test.sh: FAILED"; else echo "test.sh: all passed"; fi
exit $status
