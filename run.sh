#!/usr/bin/env bash
# Installs what is missing, builds, and starts Orvendel in its own working folder (run/).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
install_missing
build
mkdir -p run
cd run
exec ../build/orvendel "$@"
