#!/usr/bin/env bash
# Runs every bench on the embedded engine, on PostgreSQL and on PostgreSQL through the delaying
# go-between (ORVEDAL_BENCH_KASNJENJE_MS, default 1 ms per round trip), prints their figures and
# then one table of the ratios. Not part of the test command: benches are not tests.
#   bench/pokreni-sve.sh [build folder, default build]
# Uses the server of ORVEDAL_TEST_PG_* when given, else a throw-away one for the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -x "$build/bench/bench_nalozi" ] || { echo "no benches in $build/bench: build them first" >&2; exit 1; }

figures=$(mktemp)
own_server=
cleanup() {
    rm -f "$figures"
    [ -z "$own_server" ] || scripts/postgres-test.sh stop "$ORVEDAL_TEST_PG_DIR"
}
trap cleanup EXIT
if [ -z "${ORVEDAL_TEST_PG_HOST:-}" ]; then
    eval "$(scripts/postgres-test.sh start)"
    own_server=1
fi
export ORVEDAL_BENCH_KASNJENJE_MS=${ORVEDAL_BENCH_KASNJENJE_MS:-1}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

for b in bench_dokumenti bench_nalozi bench_prijenos bench_recordset bench_sifarnik bench_izvoz bench_izvjestaji; do
    echo "== $b"
    "$build/bench/$b" | tee -a "$figures"
done

echo
echo "ratio program / plain (program ms / plain ms)"
awk -F' [|] ' -v kasn="PostgreSQL +${ORVEDAL_BENCH_KASNJENJE_MS} ms" '
NF == 6 && $3 ~ /^program / {
    work = $1
    if (!(work in seen)) { seen[work] = 1; order[++n] = work }
    split($3, p, " "); split($4, q, " "); split($5, r, " "); split($6, t, " ")
    cell[work, $2] = sprintf("%s (%s/%s)", r[2], p[2], q[2])
    if (!(work in target)) { target[work] = t[2]; first[work] = t[2] }
    else if (t[2] != first[work]) target[work] = target[work] "; " $2 ": " t[2]
}
END {
    printf "| work | SQLite | PostgreSQL | %s | target |\n|---|---|---|---|---|\n", kasn
    for (i = 1; i <= n; i++) {
        w = order[i]
        s = ((w, "SQLite") in cell) ? cell[w, "SQLite"] : (((w, "file only") in cell) ? cell[w, "file only"] : "-")
        printf "| %s | %s | %s | %s | %s |\n", w, s, ((w, "PostgreSQL") in cell) ? cell[w, "PostgreSQL"] : "-", ((w, kasn) in cell) ? cell[w, kasn] : "-", target[w]
    }
}' "$figures"
