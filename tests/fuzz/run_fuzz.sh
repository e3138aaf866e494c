#!/bin/bash
# A reader of a file from outside under libFuzzer for a bounded time,
# starting from its committed corpus: any crash, sanitizer report, leak, hang
# or runaway memory fails, as does a file the reader accepts that breaks what
# the game relies on, or that does not read back the same once written (the
# target checks that).
#   run_fuzz.sh SOURCE-DIR TARGET [WORK-DIR]
# TARGET is one of the readers below. WORK-DIR (the test's build folder)
# keeps the program, the grown corpus and any failing input for a look
# afterwards; without it a temporary folder is used and removed. The source
# tree is only read.
# ZARDAVI_FUZZ_SECONDS makes a longer (or shorter) run by hand.
set -euo pipefail

src=$(realpath "$1")
target=$2
if [ $# -ge 3 ]; then
    work=$(realpath -m "$3")
    mkdir -p "$work"
else
    work=$(mktemp -d /tmp/zardavi-fuzz.XXXXXX)
    trap 'rm -rf "$work"' EXIT
fi

# Each reader: what it is built from, its corpus and dictionary, its longest
# input, and its share of the half minute the test command gives them all.
# -max_len: room for every shape and bound the reader knows, a few times
# over what the game writes, without slowing each run down with bytes past
# anything it would read differently. The replay reader, whose format is the
# richest, has the largest share.
case $target in
replay_reader)
    sources=(records/ReplayFile.cpp records/LineProblem.cpp text/Translation.cpp)
    corpus=corpus dict=replay.dict max_len=8192 share=14 ;;
settings_reader)
    sources=(settings/SettingsText.cpp settings/Settings.cpp settings/KeyNames.cpp text/Translation.cpp)
    corpus=settings_corpus dict=settings.dict max_len=4096 share=10 ;;
results_reader)
    sources=(records/Results.cpp records/LineProblem.cpp text/Translation.cpp)
    corpus=results_corpus dict=results.dict max_len=2048 share=6 ;;
*)
    echo "FAIL: no fuzz target $target" >&2
    exit 1 ;;
esac
seconds=${ZARDAVI_FUZZ_SECONDS:-$share}

# Debian's build machines install only the build dependencies, which have no
# clang: there this test cannot run, and says so rather than failing.
# -fno-sanitize-recover: UBSan alone only prints and goes on, which libFuzzer
# would not count as a failure.
flags=(-std=c++20 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g)
probe=$work/probe
mkdir -p "$probe"
printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
    'extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }' >"$probe/probe.cpp"
if ! command -v clang++ >/dev/null ||
    ! clang++ "${flags[@]}" "$probe/probe.cpp" -o "$probe/probe" >"$probe/log" 2>&1; then
    echo "SKIP: no clang++ with libFuzzer's runtime (install clang and libclang-rt-14-dev)"
    exit 77
fi

clang++ "${flags[@]}" -I"$src" "$src/tests/fuzz/${target}_fuzz.cpp" "${sources[@]/#/$src/}" -o "$work/${target}_fuzz"

# libFuzzer adds what it finds to its first corpus folder: a fresh copy each
# run, so that one run's finds neither grow the tree nor steer the next.
rm -rf "$work/corpus" "$work/artifacts"
mkdir -p "$work/corpus" "$work/artifacts"
cp "$src/tests/fuzz/$corpus"/* "$work/corpus/"

# The exit codes: libFuzzer's own for a failure is 77, which ctest would take
# for a skip.
status=0
(cd "$work" && "./${target}_fuzz" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -max_len="$max_len" \
    -dict="$src/tests/fuzz/$dict" -artifact_prefix="$work/artifacts/" -error_exitcode=1 -timeout_exitcode=1 \
    -print_final_stats=1 "$work/corpus") || status=$?

found=("$work"/artifacts/*)
if [ "$status" != 0 ] || [ -e "${found[0]}" ]; then
    echo "FAIL: the fuzzer of the $target stopped with status $status" >&2
    for input in "${found[@]}"; do
        [ -e "$input" ] || continue
        echo "--- $input, the first bytes:" >&2
        od -A d -c "$input" | head -n 40 >&2
    done
    exit 1
fi
echo "ok: the $target held for ${seconds} s of fuzzing"
