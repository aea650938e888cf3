#!/usr/bin/env bash
# Installs what is missing, builds, starts a throw-away PostgreSQL and runs every test on both
# engines. The cluster is stopped and removed at the end, whatever happens.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Some tests also work under regional settings with a decimal comma.
if ! locale -a 2>/dev/null | grep -qix 'hr_HR.utf8'; then
    SUDO=; [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO localedef -i hr_HR -f UTF-8 hr_HR.UTF-8 || echo "No hr_HR.UTF-8 locale: the tests that need it skip." >&2
fi
scripts/build.sh
eval "$(scripts/postgres-test.sh start)"
trap 'scripts/postgres-test.sh stop "$ORVEDAL_TEST_PG_DIR"' EXIT
export ORVEDAL_TEST_PG_REQUIRED=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
