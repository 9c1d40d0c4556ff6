#!/usr/bin/env bash
# Refreshes the gettext catalogues of the desktop entry and the metainfo from their English
# templates: a new text comes in untranslated, a changed one fuzzy, a removed one obsolete.
# Usage: refresh.sh SOURCE_DIR CATALOGUE_DIR [LANGUAGE...]; the languages are those of
# CATALOGUE_DIR/LINGUAS unless given.
set -euo pipefail
source=$1 catalogues=$2
shift 2
languages=("$@")
[[ ${#languages[@]} -gt 0 ]] || mapfile -t languages < <(grep -v '^#' "$catalogues/LINGUAS")

template=$(mktemp --suffix=.pot)
trap 'rm -f "$template"' EXIT
# No header: the catalogues keep their own, and no date changes with every run.
xgettext --omit-header --from-code=UTF-8 -o "$template" \
  "$source/data/ordalune.desktop.in" "$source/data/ordalune.metainfo.xml.in"
for language in "${languages[@]}"; do
  msgmerge --quiet --no-location --backup=none --update "$catalogues/$language.po" "$template"
done
