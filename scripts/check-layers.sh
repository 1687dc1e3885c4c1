#!/usr/bin/env bash
# Fails when a source file includes a header of a folder above its own, or
# when Qt is included outside the platform back end. The order, top first:
#   app (and web, the browser's shell beside it)  macros  tools  files  model  ui  ui/platform
# The one reference the design makes inherent: an object names its writer,
# so model/ may include files/IO.h.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

level() {
  case "$1" in
    ui/platform/*) echo 0 ;;
    ui/*) echo 1 ;;
    model/*) echo 2 ;;
    files/*) echo 3 ;;
    tools/*) echo 4 ;;
    macros/*) echo 5 ;;
    app/*|web/*) echo 6 ;;
    *) echo -1 ;;
  esac
}

bad=0
while IFS= read -r file; do
  own=$(level "$file")
  while IFS=: read -r number line; do
    if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      target=${BASH_REMATCH[1]}
      theirs=$(level "$target")
      (( theirs < 0 )) && continue
      [[ $file == model/* && $target == files/IO.h ]] && continue
      if (( theirs > own )); then
        echo "layer check: $file:$number includes $target, a layer above it" >&2
        bad=1
      fi
    elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[A-Za-z0-9_/]*)(\.h)?\> ]]; then
      # The web build's back end stands in for Qt, and must not need it.
      if [[ $file != ui/platform/* || $file == ui/platform/web/* ]]; then
        echo "layer check: $file:$number includes <${BASH_REMATCH[1]}>, Qt belongs to ui/platform/" >&2
        bad=1
      fi
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(find app web macros tools files model ui -name '*.h' -o -name '*.cpp' 2>/dev/null | sort)

if (( bad )); then
  echo "layer check failed" >&2
  exit 1
fi
echo "layer check: ok"
