#!/usr/bin/env bash
# Writes scripts/startup-order.txt: the code sections of the functions a model
# start-up runs (bench_startup's whole run), sorted by name so that a new list
# shows as a plain difference. The link puts these functions side by side in
# the program's code, so starting the model pages in that stretch alone rather
# than a little of every page of the forms' code. Run it after a build when the
# forms change much (it needs valgrind); a function missing from the list only
# costs pages, never a result.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/run" \
    build/bench_startup --benchmark_min_time=0.00001 >/dev/null 2>"$work/log"
binary=$(readlink -f build/bench_startup)
# Names are given once, with their number, then by number alone.
awk -v binary="$binary" '
    /^c?ob=/ {
        split($0, a, /[()]/); if (a[3] != "") obs[a[2]] = substr(a[3], 2)
        if ($0 ~ /^ob=/) inBinary = (obs[a[2]] == binary)
        next
    }
    /^c?fn=/ {
        split($0, a, /[()]/); if (a[3] != "") names[a[2]] = substr(a[3], 2)
        if ($0 ~ /^fn=/ && inBinary && !(a[2] in seen)) { seen[a[2]] = 1; order[++n] = a[2] }
    }
    END {
        for (i = 1; i <= n; ++i) {
            name = names[order[i]]
            # Static initializers sit in the start-up sections, beside each other.
            if (name ~ /^_GLOBAL__sub_I_/) { print ".text.startup." name; continue }
            if (name !~ /^_Z/) continue
            print ".text." name
            # A constructor or destructor is named for its complete object; its code section for the base object.
            if (name ~ /[CD]1E/) { base = name; sub(/C1E/, "C2E", base); sub(/D1E/, "D2E", base); print ".text." base }
        }
    }
' "$work/run" | LC_ALL=C sort -u > scripts/startup-order.txt
echo "scripts/startup-order.txt: $(wc -l < scripts/startup-order.txt) functions"
