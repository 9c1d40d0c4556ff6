#!/usr/bin/env bash
# Fails on a change of case by the locale's rules, which differ where the game's must not
# (the capital of i is a dotted İ under a Turkish locale): the C library's toupper, tolower
# and their wide forms, strcasecmp and its kin, and QLocale's toUpper and toLower. QString's
# and QChar's own case changes are the same in every locale. Prints each call found.
# Usage: locale_case_lint.sh PATH...  (directories or files)
#        locale_case_lint.sh --expect FILE  (the calls found in FILE are exactly the lines
#        marked "locale-dependent")
set -euo pipefail

# The C library's case calls, called plainly, through std:: or through the global ::.
c_calls='(?<![\w.>])(?:std::|::)?(?:to(?:upper|lower)|tow(?:upper|lower)|to(?:upper|lower)_l|str(?:n)?casecmp|wcs(?:n)?casecmp|strcasestr)\s*\('

# Prints "file:line: text" for each call in one file.
scan_file() {
  local file=$1
  grep -nP "$c_calls" "$file" || true
  # QLocale's own, on a locale made or fetched in the same expression...
  grep -nP '\bQLocale\b[^;]*?\)\s*\.\s*to(?:Upper|Lower)\s*\(' "$file" || true
  # ... or on a variable or parameter of the type.
  local name
  while read -r name; do
    grep -nP "\\b$name\\s*(?:\\.|->)\\s*to(?:Upper|Lower)\\s*\\(" "$file" || true
  done < <(grep -oP '\bQLocale\s*[&*]?\s*\K[A-Za-z_]\w*(?=\s*[({=;,)\[])' "$file" | sort -u)
}

scan() {
  local path file
  for path in "$@"; do
    while IFS= read -r -d '' file; do
      scan_file "$file" | sort -t: -k1,1n -u | sed "s|^|$file:|"
    done < <(find "$path" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
  done
}

if [[ ${1:-} == --expect ]]; then
  fixture=$2
  found=$(scan "$fixture" | cut -d: -f2 | sort -n | tr '\n' ' ')
  marked=$(grep -n 'locale-dependent$' "$fixture" | cut -d: -f1 | sort -n | tr '\n' ' ')
  if [[ -z $marked || $found != "$marked" ]]; then
    echo "FAILED: in $fixture the lint finds lines $found; marked are $marked"
    exit 1
  fi
  echo "The lint finds each marked call of $fixture and nothing else: lines $found"
  exit 0
fi

findings=$(scan "$@")
if [[ -n $findings ]]; then
  echo "$findings"
  echo "FAILED: a change of case by the locale's rules; use QString::toUpper/toLower or a"
  echo "comparison with Qt::CaseInsensitive, which are the same in every locale"
  exit 1
fi
echo "No change of case by the locale's rules in: $*"
