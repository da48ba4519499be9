#!/usr/bin/env bash
# The install as the README gives it, from a tree that has only run `make programs`: a copy of the
# checkout in a folder whose name has a space and a letter beyond ASCII, left read-only, built into
# a build folder elsewhere; installed into a fresh prefix and into one that holds other files; the
# command started through its link; `make uninstall` then leaves each prefix as it was before.
# Usage: install_test.sh SOURCE_DIR OWN_BUILD_DIR PROGRAM...   (the programs of the set)
set -euo pipefail
source_dir=$1
own_build=$(realpath "$2")
shift 2
programs=("$@")
scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT

fail() { echo "install_test: $*" >&2; exit 1; }
# Every path under a folder, with the kind of each, sorted.
listing() { (cd "$1" && find . -mindepth 1 -printf '%y %p\n' | LC_ALL=C sort); }
# make as a user types it: not the job server of the make that runs the tests.
user_make() { env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS make --no-print-directory -C "$tree" "$@" JOBS=2; }

# The checkout's own files, without its build trees, .git and node_modules.
tree="$scratch/zewp tutorial é"
mkdir "$tree"
for entry in "$source_dir"/* "$source_dir"/.[!.]*; do
  [[ -e "$entry" ]] || continue
  case $(basename "$entry") in .git | node_modules) continue ;; esac
  [[ "$(realpath "$entry")" == "$own_build" || -f "$entry/CMakeCache.txt" ]] && continue
  cp -r "$entry" "$tree/"
done
chmod -R a-w "$tree"
tree_before=$(listing "$tree")

build="$scratch/build-é"
user_make programs BUILD_DIR="$build" >"$scratch/make.log" 2>&1 || { cat "$scratch/make.log" >&2; fail "make programs failed"; }
[[ "$(listing "$tree")" == "$tree_before" ]] || fail "make programs wrote into the checkout:
$(diff <(echo "$tree_before") <(listing "$tree") || true)"
grep -q '^run: ' "$build/.packages-checked" || fail "no packages stamp in the build folder"

install() {
  cmake --install "$build" --prefix "$1" >"$scratch/install.log" 2>&1 || { cat "$scratch/install.log" >&2; fail "the install into $1 failed"; }
}
uninstall() {
  user_make uninstall BUILD_DIR="$build" >"$scratch/uninstall.log" 2>&1 ||
    { cat "$scratch/uninstall.log" >&2; fail "make uninstall failed"; }
}

# --- A fresh prefix: everything the install puts there, and nothing left after the uninstall ----
prefix="$scratch/prefix é/usr"
mkdir "$scratch/prefix é"
install "$prefix"
for program in "${programs[@]}"; do
  [[ -x "$prefix/libexec/zewp-tutorial/$program" ]] || fail "no program $program in libexec/zewp-tutorial"
  # Stripped as the package's programs are: no symbol table, no debugging data, no compiler notes.
  sections=$(readelf -S -W "$prefix/libexec/zewp-tutorial/$program")
  for section in .symtab .debug_info .comment; do
    [[ "$sections" != *" $section "* ]] || fail "$program is installed with its $section section"
  done
done
[[ -L "$prefix/bin/zewp-tutorial" ]] || fail "bin/zewp-tutorial is not a link"
target=$(readlink "$prefix/bin/zewp-tutorial")
[[ "$target" == "../libexec/zewp-tutorial/tutor" ]] || fail "the link points to $target"
gzip -t "$prefix/share/man/man1/zewp-tutorial.1.gz" || fail "no man page, or a broken one"
for doc in copyright changelog.gz; do
  [[ -f "$prefix/share/doc/zewp-tutorial/$doc" ]] || fail "no $doc in share/doc/zewp-tutorial"
done

# The link still works once the tree is moved: it is relative. --version names the command typed.
moved="$scratch/moved"
mkdir "$moved"
cp -a "$prefix/bin" "$prefix/libexec" "$moved/"
version=$("$moved/bin/zewp-tutorial" --version)
[[ "$version" == "zewp-tutorial (ZEWP tutorial) "* ]] || fail "--version through the link printed: $version"
rm -rf "$moved"

# Installed again over the same tree, as after a first install by root that left CMake's manifest
# to root (here a link to nowhere, which no user can write through): the link is replaced, and the
# manifest too, instead of either failing.
ln -sfn "$scratch/nowhere/install_manifest.txt" "$build/install_manifest.txt"
install "$prefix"
[[ "$(readlink "$prefix/bin/zewp-tutorial")" == "../libexec/zewp-tutorial/tutor" ]] || fail "reinstall broke the link"
[[ -f "$build/install_manifest.txt" && ! -L "$build/install_manifest.txt" ]] || fail "the manifest was not replaced"

# Something else puts a page beside ours: its folders stay, and nothing of ours does.
echo other >"$prefix/share/man/man1/other.1"
uninstall
expected=$'d ./usr\nd ./usr/share\nd ./usr/share/man\nd ./usr/share/man/man1\nf ./usr/share/man/man1/other.1'
[[ "$(listing "$scratch/prefix é")" == "$expected" ]] || fail "after make uninstall the prefix holds:
$(listing "$scratch/prefix é")"
grep -q "share/man/man1 holds other files; it stays" "$scratch/uninstall.log" || fail "the folder kept was not named"

# --- A prefix that holds other programs: exactly what was there before stays -------------------
prefix="$scratch/local"
mkdir -p "$prefix/bin" "$prefix/share/man" "$prefix/share/doc/other"
echo other >"$prefix/bin/other-command"
echo other >"$prefix/share/doc/other/README"
prefix_before=$(listing "$prefix")
install "$prefix"
[[ -L "$prefix/bin/zewp-tutorial" ]] || fail "not installed beside other programs"
uninstall
[[ "$(listing "$prefix")" == "$prefix_before" ]] || fail "make uninstall left the prefix otherwise:
$(diff <(echo "$prefix_before") <(listing "$prefix") || true)"

# Once removed, there is nothing more to remove: one line, and a failure.
status=0
user_make uninstall BUILD_DIR="$build" >"$scratch/uninstall.log" 2>&1 || status=$?
[[ $status -ne 0 ]] && grep -q '^uninstall: nothing installed from this build is known' "$scratch/uninstall.log" ||
  fail "a second make uninstall ended with $status and: $(cat "$scratch/uninstall.log")"
echo "install_test: passed"
