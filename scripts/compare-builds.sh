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
QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    "$a/tests/tools/question_dump" "$seeds" >"$out/a.txt"
QT_QPA_PLATFORM=offscreen "$b/tests/tools/question_dump" "$seeds" >"$out/b.txt"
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
