#!/usr/bin/env bash
# Every random draw goes through the per-thread runtime generator of util/core/Random: the C
# library's rand/srand share one state between threads, so a seeded generation thread would no
# longer reproduce its questions. This check lists every call of rand(, srand( or std::rand outside
# those files (text after // is ignored) and fails when there is one.
#
# Usage: scripts/check-rand.sh [source root]   (default: the repository holding this script)
set -euo pipefail

root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root"

allowed=("util/core/Random.cpp" "util/core/Random.h")

mapfile -d '' files < <(find . \
    \( -path ./.git -o -path './build*' -o -path ./.cache \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.cc' -o -name '*.cxx' -o -name '*.c' \
               -o -name '*.h' -o -name '*.hpp' -o -name '*.hh' \) -print0 | sort -z)

checked=()
for file in "${files[@]}"; do
    relative="${file#./}"
    skip=0
    for keep in "${allowed[@]}"; do
        [[ "$relative" == "$keep" ]] && skip=1
    done
    [[ $skip -eq 0 ]] && checked+=("$relative")
done

if [[ ${#checked[@]} -eq 0 ]]; then
    exit 0
fi

offending=$(awk '
    {
        code = $0
        sub(/\/\/.*/, "", code)
        if (code ~ /(^|[^A-Za-z0-9_])s?rand[ \t]*\(/ || code ~ /std::s?rand([^A-Za-z0-9_]|$)/)
            printf "%s:%d: %s\n", FILENAME, FNR, $0
    }' "${checked[@]}")

if [[ -n "$offending" ]]; then
    echo "check-rand: call runtimeRand()/runtimeSrand() from util/core/Random.h instead of the C library generator:" >&2
    echo "$offending" >&2
    exit 1
fi
exit 0
