#!/usr/bin/env bash
# The .ts files agree with the code: lupdate run on the sources into copies of them adds no
# new text and finds none left over, every message is translated, and the files are as
# `make translations` leaves them. Usage: translations_lint.sh LUPDATE TS_CHECK SOURCE_DIR
# LANGUAGE...
set -euo pipefail
lupdate=$1 ts_check=$2 source=$3
shift 3

copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
status=0
for language in "$@"; do
  ts=$source/translations/ordalune_$language.ts
  if [[ ! -f $ts ]]; then
    echo "FAILED: $ts is missing"
    status=1
    continue
  fi
  cp "$ts" "$copies/"
done
# A .ts file that the build does not know is a language nobody gets.
for ts in "$source"/translations/ordalune_*.ts; do
  language=${ts##*/ordalune_}
  language=${language%.ts}
  if [[ " $* " != *" $language "* ]]; then
    echo "FAILED: $ts is not among the built languages ($*)"
    status=1
  fi
done
[[ $status -eq 0 ]] || exit $status

(cd "$source" && "$lupdate" -silent -locations none ui app -ts "$copies"/*.ts)
if ! "$ts_check" "$copies"/*.ts; then
  echo "FAILED: a text is untranslated, unfinished or left over (run make translations and translate)"
  status=1
fi
for copy in "$copies"/*.ts; do
  if ! cmp -s "$copy" "$source/translations/${copy##*/}"; then
    echo "FAILED: translations/${copy##*/} is not what make translations makes of it:"
    diff "$source/translations/${copy##*/}" "$copy" | head -20 || true
    status=1
  fi
done
[[ $status -eq 0 ]] && echo "Every text of the code is translated into: $*"
exit $status
