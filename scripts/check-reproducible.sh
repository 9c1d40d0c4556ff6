#!/usr/bin/env bash
# Builds the Debian package twice with reprotest, make package in two copies of the tree (two
# folders, two times, two umasks, other CPUs, environment, time zone and kernel name, and the
# directories' order where FUSE can be had), and fails unless both .deb files are the same
# bytes. diffoscope, when installed, says what differs. Only the tracked files are copied.
set -euo pipefail
cd "$(dirname "$0")/.."

# Not varied: another user (needs sudo and a second account), the host name (a namespace
# of its own) and the locale (only C is installed).
vary=-user_group,-domain_host,-locales
if [[ ! -w /dev/fuse ]]; then
  echo "note: no FUSE here, so the order of directory entries is not varied"
  vary+=,-fileordering
fi
diff=()
command -v diffoscope >/dev/null || diff=(--no-diffoscope)
mapfile -t top < <(git ls-files | cut -d/ -f1 | sort -u)
exec reprotest --verbosity=1 --min-cpus=1 --vary="$vary" "${diff[@]}" \
  --source-pattern "${top[*]}" 'make package' 'build-package/*.deb'
