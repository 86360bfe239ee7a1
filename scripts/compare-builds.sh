#!/usr/bin/env bash
# Compares the seeded questions of two builds of the program: every registered topic, with its
# default options and each preset, free response and multiple choice, the same seeds in both.
# The two builds differ in compiler and optimisation (the sanitizer build and the program as
# ./run.sh builds it); a question that differs between them comes from code whose result depends
# on the order in which a compiler evaluates operands.
#
# Usage: scripts/compare-builds.sh BUILD_A BUILD_B [seeds per case]
#        scripts/compare-builds.sh --lines FOLDER_A FOLDER_B
# The second form compares the questions the conformance test wrote in each build (one file a
# topic half, see MT_QUESTION_LINES in tests/generators/conformance), so that ./test.sh need not
# make every question a third and fourth time.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--lines" ]; then
    a="$2"; b="$3"
    for folder in "$a" "$b"; do
        [ -d "$folder" ] || { echo "compare-builds: $folder is missing" >&2; exit 2; }
    done
    files_a=$(cd "$a" && ls | sort); files_b=$(cd "$b" && ls | sort)
    if [ "$files_a" != "$files_b" ]; then
        echo "compare-builds: the two builds wrote the questions of different topics:" >&2
        diff <(echo "$files_a") <(echo "$files_b") | head -n 20 >&2
        exit 1
    fi
    lines=$(cat "$a"/* 2>/dev/null | wc -l)
    if [ "$lines" -eq 0 ]; then
        echo "compare-builds: no questions were written" >&2; exit 1
    fi
    if ! diff -r -q "$a" "$b" >/dev/null; then
        echo "compare-builds: the two builds make different questions ($a against $b):" >&2
        diff -r "$a" "$b" | head -n 40 >&2
        exit 1
    fi
    echo "compare-builds: $lines seeded questions alike in both builds"
    exit 0
fi

a="$1"; b="$2"; seeds="${3:-12}"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for build in "$a" "$b"; do
    [ -x "$build/tests/tools/question_dump" ] || { echo "compare-builds: $build/tests/tools/question_dump is missing" >&2; exit 2; }
done
# Each build's dump runs in one shard of the topic classes per core; the shards are joined in
# order, so the two outputs compare line by line.
shards=$(nproc)
dump() {
    local build="$1" name="$2" i pids=()
    for ((i = 0; i < shards; ++i)); do
        QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=malloc_context_size=10:quarantine_size_mb=16 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
            "$build/tests/tools/question_dump" "$seeds" --shard "$i" "$shards" >"$out/$name.$i.txt" &
        pids+=("$!")
    done
    for i in "${pids[@]}"; do wait "$i"; done
    for ((i = 0; i < shards; ++i)); do cat "$out/$name.$i.txt"; done >"$out/$name.txt"
}
dump "$a" a
dump "$b" b
lines=$(wc -l <"$out/a.txt")
if [ "$lines" -eq 0 ]; then
    echo "compare-builds: no questions were made" >&2; exit 1
fi
if ! cmp -s "$out/a.txt" "$out/b.txt"; then
    echo "compare-builds: the two builds make different questions ($a against $b):" >&2
    diff "$out/a.txt" "$out/b.txt" | head -n 40 >&2
    exit 1
fi
echo "compare-builds: $lines seeded questions alike in both builds"
