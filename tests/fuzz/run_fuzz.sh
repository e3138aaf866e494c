#!/bin/bash
# The replay-file reader under libFuzzer for a bounded time, starting from the
# committed corpus: any crash, sanitizer report, leak, hang or runaway memory
# fails, as does a replay the reader accepts that breaks what the session
# relies on (the target checks that).
#   run_fuzz.sh SOURCE-DIR [WORK-DIR]
# WORK-DIR (the test's build folder) keeps the program, the grown corpus and
# any failing input for a look afterwards; without it a temporary folder is
# used and removed. The source tree is only read.
# ZARDAVI_FUZZ_SECONDS makes a longer (or shorter) run by hand.
set -euo pipefail

src=$(realpath "$1")
if [ $# -ge 2 ]; then
    work=$(realpath -m "$2")
    mkdir -p "$work"
else
    work=$(mktemp -d /tmp/zardavi-fuzz.XXXXXX)
    trap 'rm -rf "$work"' EXIT
fi
seconds=${ZARDAVI_FUZZ_SECONDS:-30}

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

clang++ "${flags[@]}" -I"$src" "$src/tests/fuzz/replay_reader_fuzz.cpp" "$src/shell/ReplayFile.cpp" "$src/shell/LineProblem.cpp" "$src/text/Translation.cpp" \
    -o "$work/replay_reader_fuzz"

# libFuzzer adds what it finds to its first corpus folder: a fresh copy each
# run, so that one run's finds neither grow the tree nor steer the next.
rm -rf "$work/corpus" "$work/artifacts"
mkdir -p "$work/corpus" "$work/artifacts"
cp "$src"/tests/fuzz/corpus/* "$work/corpus/"

# -max_len: the corpus files are under 2 KB; 8 KB is room for a few hundred events,
# every shape and bound the reader knows, without slowing each run down with
# bytes past anything it would read differently.
# The exit codes: libFuzzer's own for a failure is 77, which ctest would take
# for a skip.
status=0
(cd "$work" && ./replay_reader_fuzz -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -max_len=8192 \
    -dict="$src/tests/fuzz/replay.dict" -artifact_prefix="$work/artifacts/" -error_exitcode=1 -timeout_exitcode=1 \
    -print_final_stats=1 "$work/corpus") || status=$?

found=("$work"/artifacts/*)
if [ "$status" != 0 ] || [ -e "${found[0]}" ]; then
    echo "FAIL: the replay reader's fuzzer stopped with status $status" >&2
    for input in "${found[@]}"; do
        [ -e "$input" ] || continue
        echo "--- $input, the first bytes:" >&2
        od -A d -c "$input" | head -n 40 >&2
    done
    exit 1
fi
echo "ok: the replay reader held for ${seconds} s of fuzzing"
