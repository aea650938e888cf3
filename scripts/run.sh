#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not the tests), creates the installation's
# settings file with its keys when it is missing, and starts the program (embedded database by
# default).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh orvedal
scripts/installation-keys.sh
exec build/app/orvedal "$@"
