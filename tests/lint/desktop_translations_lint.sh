#!/usr/bin/env bash
# The desktop entry's and the metainfo's catalogues agree with their English templates:
# refreshed as `make translations` does, copies of them have no text untranslated, fuzzy
# (changed in English since) or obsolete, pass msgfmt's checks, and are as committed. Usage:
# desktop_translations_lint.sh SOURCE_DIR LANGUAGE...
set -euo pipefail
source=$1
shift
catalogues=$source/translations/desktop

status=0
copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
for language in "$@"; do
  cp "$catalogues/$language.po" "$copies/" || status=1
done
cp "$catalogues/LINGUAS" "$copies/"
[[ $status -eq 0 ]] || exit $status

"$source/translations/desktop/refresh.sh" "$source" "$copies" "$@"
for language in "$@"; do
  po=$copies/$language.po
  for kind in untranslated only-fuzzy only-obsolete; do
    found=$(msgattrib --$kind --no-wrap "$po" | grep -c '^msgid "..*"$' || true)
    if [[ $found -ne 0 ]]; then
      echo "FAILED: $language.po: $found ${kind#only-} text(s):"
      msgattrib --$kind "$po" | grep -A1 '^msgid' | head -6
      status=1
    fi
  done
  if ! msgfmt --check -o /dev/null "$po"; then
    echo "FAILED: $language.po does not pass msgfmt --check"
    status=1
  fi
  if ! cmp -s "$po" "$catalogues/$language.po"; then
    echo "FAILED: translations/desktop/$language.po is not what make translations makes of it"
    status=1
  fi
done
[[ $status -eq 0 ]] && echo "The desktop entry and the metainfo are translated into: $*"
exit $status
