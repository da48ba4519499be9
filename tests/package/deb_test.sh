#!/usr/bin/env bash
# Builds the Debian package of the build, checks its contents against the install layout, unpacks
# it into a scratch folder (no install) and plays a hand-over there.
# Usage: deb_test.sh CPACK BUILD_DIR PLAYER PROGRAM...
#   PLAYER: the unpacked_set_test program; PROGRAM...: the programs of the set
set -euo pipefail
cpack=$1
build=$2
player=$3
shift 3
programs=("$@")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "deb_test: $*" >&2; exit 1; }

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
debs=("$scratch"/out/zewp-tutorial_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "no single zewp-tutorial_*.deb in the output"
deb=${debs[0]}

# The layout of cmake --install under /usr, nothing more: mode, path and link target.
expected=$(
  {
    for dir in usr usr/bin usr/libexec usr/libexec/zewp-tutorial usr/share usr/share/doc \
               usr/share/doc/zewp-tutorial usr/share/man usr/share/man/man1; do
      echo "drwxr-xr-x ./$dir/"
    done
    echo "lrwxrwxrwx ./usr/bin/zewp-tutorial -> ../libexec/zewp-tutorial/tutor"
    for program in "${programs[@]}"; do echo "-rwxr-xr-x ./usr/libexec/zewp-tutorial/$program"; done
    echo "-rw-r--r-- ./usr/share/doc/zewp-tutorial/changelog.gz"
    echo "-rw-r--r-- ./usr/share/doc/zewp-tutorial/copyright"
    echo "-rw-r--r-- ./usr/share/man/man1/zewp-tutorial.1.gz"
  } | sort)
listed=$(dpkg-deb -c "$deb" | awk '{ $2 = $3 = $4 = $5 = ""; print }' | sed 's/  */ /g' | sort)
if [[ "$listed" != "$expected" ]]; then
  diff <(echo "$expected") <(echo "$listed") >&2 || true
  fail "dpkg-deb -c does not show the install layout (< expected, > in the package)"
fi
dpkg-deb -c "$deb" | awk '$2 != "root/root" { bad = 1 } END { exit bad }' || fail "files not owned by root"

# The control fields that a user's apt reads.
[[ "$(dpkg-deb -f "$deb" Package)" == zewp-tutorial ]] || fail "package name: $(dpkg-deb -f "$deb" Package)"
[[ "$(dpkg-deb -f "$deb" Depends)" == *libc6* ]] || fail "no libc6 among the dependencies: $(dpkg-deb -f "$deb" Depends)"
[[ "$(dpkg-deb -f "$deb" Recommends)" == *libasound2* ]] || fail "the sound library is not recommended"

root=$scratch/root
dpkg-deb -x "$deb" "$root"

# Built with the hardening of Debian's own build flags: the stack canary's check and the checked
# variants of the C library's functions (_FORTIFY_SOURCE) are among what each program imports.
for program in "${programs[@]}"; do
  imports=$(objdump -T "$root/usr/libexec/zewp-tutorial/$program")
  grep -q ' __stack_chk_fail$' <<<"$imports" || fail "$program imports no __stack_chk_fail (-fstack-protector-strong)"
  grep -qE ' __[a-z]*printf_chk$| __mem[a-z]*_chk$| __read_chk$' <<<"$imports" ||
    fail "$program imports no checked C library function (_FORTIFY_SOURCE)"
done
version=$("$root/usr/bin/zewp-tutorial" --version)
[[ "$version" == "zewp-tutorial (ZEWP tutorial) "* ]] || fail "--version through the link printed: $version"
gzip -t "$root/usr/share/man/man1/zewp-tutorial.1.gz" "$root/usr/share/doc/zewp-tutorial/changelog.gz" ||
  fail "a compressed document is broken"
"$player" "$root" --gtest_brief=1 || fail "the hand-over in the unpacked set failed"

# The copyright file in the machine-readable form, its MIT licence the very text of LICENSE.
copyright=$root/usr/share/doc/zewp-tutorial/copyright
[[ "$(head -1 "$copyright")" == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
  fail "the copyright file is not in the machine-readable format"
grep -qx "License: MIT" "$copyright" || fail "the copyright file names no MIT licence"
packaged_licence=$(awk '/^License: MIT$/ { n++; next } n == 2 && /^ / { sub(/^ /, ""); print ($0 == "." ? "" : $0) }' "$copyright")
source_licence=$(sed -n '/^Permission/,$p' "$(dirname "$0")/../../LICENSE")
[[ "$packaged_licence" == "$source_licence" ]] || fail "the copyright file's MIT licence is not the text of LICENSE"

# Debian's own checks, the informational and pedantic ones too: not one tag.
tags=$(lintian --info --display-experimental --pedantic "$deb" 2>/dev/null) || fail "lintian failed: $tags"
[[ -z "$tags" ]] || fail "lintian tags:
$tags"
