#!/usr/bin/env bash
# Tests the browser build (build/web/, from tools/web.sh) in Debian's headless
# chromium and firefox-esr, installing the browsers and the tests' npm packages when
# missing. MM_ENGINES=chromium (or firefox) runs the tests made for both in one only.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/tools/deps.sh" --browsers

cd "$root/tests/web"
# The clients drive the installed browsers; they download none.
[ node_modules/.package-lock.json -nt package-lock.json ] || PUPPETEER_SKIP_DOWNLOAD=1 npm ci --silent --no-audit --no-fund
# A page that never gets going fails its test rather than holding the run.
node --test --test-timeout=600000
