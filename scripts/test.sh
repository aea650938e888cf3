#!/usr/bin/env bash
# Installs what is missing, builds, starts a throw-away PostgreSQL and runs every test on both
# engines. The cluster is stopped and removed at the end, whatever happens.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Some tests also work under regional settings with a decimal comma (hr_HR), and some with a
# PostgreSQL server whose messages are not in English (de_DE, which it has a translation for).
for loc in hr_HR de_DE; do
    if ! locale -a 2>/dev/null | grep -qix "$loc.utf8"; then
        SUDO=; [ "$(id -u)" -ne 0 ] && SUDO=sudo
        $SUDO localedef -i "$loc" -f UTF-8 "$loc.UTF-8" || echo "No $loc.UTF-8 locale: the tests that need it skip." >&2
    fi
done
scripts/build.sh
eval "$(scripts/postgres-test.sh start)"
trap 'scripts/postgres-test.sh stop "$ORVEDAL_TEST_PG_DIR"' EXIT
export ORVEDAL_TEST_PG_REQUIRED=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
