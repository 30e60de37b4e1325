#!/usr/bin/env bash
# Tests the browser build (build/web/, from tools/web.sh) in Debian's headless
# chromium, installing the browser and the tests' npm packages when missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

if ! command -v chromium >/dev/null && [ -z "${MM_CHROMIUM:-}" ]; then
  echo "Installing: chromium"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends chromium >/dev/null
fi

cd "$root/tests/web"
# The client drives the installed browser; it downloads none.
[ node_modules/.package-lock.json -nt package-lock.json ] || npm ci --silent --no-audit --no-fund
# A page that never gets going fails its test rather than holding the run.
node --test --test-timeout=600000
