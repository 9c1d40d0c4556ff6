#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the tree: exactly the expected files
# (Debian's own only with the package's debian component), icons of the size their
# directory names, a valid desktop entry and AppStream metainfo.
# Usage: install_tree_test.sh CMAKE BUILD_DIR PREFIX APP_ID DESKTOP_FILE_VALIDATE APPSTREAMCLI
# The install directories and the icon sizes come from the environment (BINDIR, DATADIR,
# MANDIR, DOCDIR; ICON_SIZES, separated by spaces). A validator that is not an executable
# is left out; the test then ends as skipped (77) if all else passed.
set -euo pipefail
cmake=$1 build=$2 prefix=$3 id=$4 desktop_file_validate=$5 appstreamcli=$6

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
missing=()
[[ -x $desktop_file_validate ]] || missing+=(desktop-file-validate)
[[ -x $appstreamcli ]] || missing+=(appstreamcli)

rm -rf "$prefix"
if ! log=$("$cmake" --install "$build" --prefix "$prefix" 2>&1); then
  echo "$log"
  echo "FAIL: cmake --install"
  exit 1
fi
cd "$prefix"

read -ra sizes <<<"$ICON_SIZES"
expected=(
  "$BINDIR/ordalune"
  "$DATADIR/applications/$id.desktop"
  "$DATADIR/metainfo/$id.metainfo.xml"
  "$MANDIR/man6/ordalune.6.gz"
)
for s in "${sizes[@]}"; do
  expected+=("$DATADIR/icons/hicolor/${s}x$s/apps/$id.png")
done
if ! diff -u <(printf '%s\n' "${expected[@]}" | sort) <(find . -type f -printf '%P\n' | sort); then
  fail "installed files (- expected, + installed)"
fi

[[ -x $BINDIR/ordalune ]] || fail "$BINDIR/ordalune is not executable"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for s in "${sizes[@]}"; do
  png=$DATADIR/icons/hicolor/${s}x$s/apps/$id.png
  [[ -f $png ]] || continue
  read -r magic < <(od -An -tx1 -N4 "$png" | tr -d ' ')
  read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [[ $magic == 89504e47 ]] || fail "$png is not a PNG"
  [[ "$w x $h" == "$s x $s" ]] || fail "$png is $w x $h, not $s x $s"
done

desktop=$DATADIR/applications/$id.desktop
if [[ -f $desktop ]]; then
  if [[ -x $desktop_file_validate ]]; then
    "$desktop_file_validate" "$desktop" || fail "desktop-file-validate $desktop"
  fi
  grep -qx "Icon=$id" "$desktop" || fail "$desktop does not name the icon $id"
  exec_line=$(grep '^Exec=' "$desktop")
  [[ ${exec_line#Exec=} =~ (^|/)ordalune$ ]] || fail "$desktop: $exec_line is not the program"
  # Validated above with the translations in it: each of the game's languages has its own.
  for language in ${LANGUAGES:-}; do
    for key in Name GenericName Comment Keywords; do
      grep -q "^$key\[$language\]=." "$desktop" || fail "$desktop: no $key[$language]"
    done
  done
fi

metainfo=$DATADIR/metainfo/$id.metainfo.xml
if [[ -f $metainfo ]]; then
  grep -q "<id>$id</id>" "$metainfo" || fail "$metainfo: the id is not $id"
  for language in ${LANGUAGES:-}; do
    for element in name summary p; do
      grep -q "<$element xml:lang=\"$language\">" "$metainfo" ||
        fail "$metainfo: no <$element> in $language"
    done
  done
  if [[ -x $appstreamcli ]]; then
    # Valid, and with --pedantic no remark but on the id, whose top-level domain is a
    # placeholder's and whose last part is capitalised as desktop ids are, and on the
    # developer element, which is newer than Debian 12's validator.
    known=': (cid-maybe-not-rdns [^ ]+|cid-contains-uppercase-letter [^ ]+|unknown-tag developer)$'
    if report=$("$appstreamcli" validate --no-net --pedantic "$metainfo" 2>&1); then
      remarks=$(grep -E '^[EWIP]: ' <<<"$report" | grep -Ev "$known" || true)
      [[ -z $remarks ]] || fail "appstreamcli validate --pedantic $metainfo: $remarks"
    else
      fail "appstreamcli validate $metainfo: $report"
    fi
    # The tree check also finds the desktop entry that the metainfo launches.
    "$appstreamcli" validate-tree --no-net . || fail "appstreamcli validate-tree"
  fi
fi

man=$MANDIR/man6/ordalune.6.gz
if [[ -f $man ]]; then
  gzip -t "$man" || fail "$man is not gzip"
  gzip -dc "$man" | grep -q '^\.TH ORDALUNE 6 ' || fail "$man is not a section 6 page of ordalune"
fi

# The files that only the Debian package carries.
debian=$prefix-debian
rm -rf "$debian"
if ! log=$("$cmake" --install "$build" --prefix "$debian" --component debian 2>&1); then
  echo "$log"
  fail "cmake --install --component debian"
fi
debian_expected=("$DOCDIR/changelog.Debian.gz" "$DOCDIR/copyright")
if ! diff -u <(printf '%s\n' "${debian_expected[@]}") <(cd "$debian" && find . -type f -printf '%P\n' | sort); then
  fail "files of the debian component (- expected, + installed)"
fi
changelog=$debian/$DOCDIR/changelog.Debian.gz
if [[ -f $changelog ]]; then
  gzip -t "$changelog" || fail "$changelog is not gzip"
fi

[[ $failures -eq 0 ]] || exit 1
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "skipped: not found: ${missing[*]}; the install tree's files are as expected"
  exit 77
fi
echo "install tree in $prefix: ${#expected[@]} files, all checks passed"
