#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the C++ files a change touches, with
# the ci preset's compile commands (configuring it when needed); any finding fails.
#   tools/tidy.sh          the files changed since the commit before HEAD (and not committed yet)
#   tools/tidy.sh BRANCH   the files changed since where HEAD left BRANCH (their merge base)
#   tools/tidy.sh --all    every file the ci preset compiles
# A changed header is checked through the file that compiles it: the .cpp beside it
# of the same name, else the first compiled file that includes it.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
db=build/ci/compile_commands.json
[ -f "$db" ] || cmake --preset ci >/dev/null

compiled() { python3 -c 'import json, sys; print("\n".join(e["file"] for e in json.load(open(sys.argv[1]))))' "$db"; }

if [ "${1:-}" = --all ]; then
  mapfile -t files < <(compiled)
else
  if [ -n "${1:-}" ]; then
    base="$(git merge-base "$1" HEAD)"
  elif git rev-parse -q --verify HEAD~1 >/dev/null; then
    base=HEAD~1
  else
    exec "$0" --all  # a single commit: everything is new
  fi
  declare -A isCompiled=()
  while read -r f; do isCompiled["$f"]=1; done < <(compiled)
  declare -A chosen=()
  while read -r f; do
    [ -f "$f" ] || continue
    case "$f" in
      *.cpp) [ -n "${isCompiled[$root/$f]:-}" ] && chosen["$root/$f"]=1 ;;
      *.h)
        if [ -n "${isCompiled[$root/${f%.h}.cpp]:-}" ]; then
          chosen["$root/${f%.h}.cpp"]=1
        else
          for user in $(git grep -l -F "#include \"$f\"" -- '*.cpp'); do
            if [ -n "${isCompiled[$root/$user]:-}" ]; then chosen["$root/$user"]=1; break; fi
          done
        fi ;;
    esac
  done < <(git diff --name-only "$base" -- '*.cpp' '*.h')
  files=("${!chosen[@]}")
fi

if [ ${#files[@]} -eq 0 ]; then
  echo "tidy: no compiled C++ file changed"
  exit 0
fi
echo "tidy: ${#files[@]} file(s)"
# One clang-tidy a file, side by side, each into a file of its own; then every finding
# once (a header's finding is found again through every file that includes it).
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
check() { clang-tidy -p build/ci --quiet "$1" >"$2/$(printf '%s' "$1" | tr / _)" 2>/dev/null; }
export -f check
status=0
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$(nproc)" bash -c 'check "$2" "$1"' _ "$out" || status=1
cat "$out"/* | awk '/^[^ ]+:[0-9]+:[0-9]+: (error|warning):/ { keep = !seen[$0]++ } keep'
[ "$status" -eq 0 ] || echo "tidy: findings above (.clang-tidy says which checks are on, and why some are off)"
exit "$status"
