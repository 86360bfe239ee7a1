#!/usr/bin/env bash
# Compares the seeded questions of two builds of the program: every registered topic, with its
# default options and each preset, free response and multiple choice, the same seeds in both.
# The two builds differ in compiler and optimisation (the sanitizer build and the program as
# ./run.sh builds it); a question that differs between them comes from code whose result depends
# on the order in which a compiler evaluates operands.
#
# Usage: scripts/compare-builds.sh BUILD_A BUILD_B [seeds per case]
set -euo pipefail
cd "$(dirname "$0")/.."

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
        QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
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
