#!/bin/bash
# The committed icons are exactly what the painter paints now.
#   icons_repainted_test.sh PAINTER ICON-DIR SCRATCH-DIR
set -euo pipefail
painter=$1 icons=$2 out=$3
rm -rf "$out"
"$painter" "$out"
if ! diff -rq "$icons" "$out/icons"; then
    echo "FAIL: assets/icons differs from a fresh painting; run zardavi-painter and commit" >&2
    exit 1
fi
echo "ok: icons repainted"
