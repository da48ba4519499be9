#!/usr/bin/env bash
# Installs the built tree into a fresh prefix and starts the command through its link.
# Usage: install_test.sh CMAKE BUILD_DIR PROGRAM...   (the programs of the set)
set -euo pipefail
cmake=$1
build=$2
shift 2
programs=("$@")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() { echo "install_test: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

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
[[ -f "$prefix/share/man/man1/zewp-tutorial.1.gz" ]] || fail "no man page"
for doc in copyright changelog.gz; do
  [[ -f "$prefix/share/doc/zewp-tutorial/$doc" ]] || fail "no $doc in share/doc/zewp-tutorial"
done

# The link still works once the tree is moved: it is relative.
moved=$prefix/moved
mkdir "$moved"
mv "$prefix/bin" "$prefix/libexec" "$moved/"
version=$("$moved/bin/zewp-tutorial" --version)
[[ "$version" == "tutor (ZEWP tutorial) "* ]] || fail "--version through the link printed: $version"

# Installing again over the same tree replaces the link instead of failing.
"$cmake" --install "$build" --prefix "$moved" >/dev/null
[[ "$(readlink "$moved/bin/zewp-tutorial")" == "../libexec/zewp-tutorial/tutor" ]] || fail "reinstall broke the link"
