#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program (embedded database by default).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/app/orvedal "$@"
