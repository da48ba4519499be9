#!/usr/bin/env bash
# The set-up of make run and make test on a machine as a learner may find it: tools/ensure-packages
# and tools/run-test-stages copied into a scratch tree, run with a PATH of only what they use and
# stand-ins for the package database, id, apt-get and make, which log how they were called.
# Usage: setup_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "setup_test: $*" >&2; exit 1; }

tree=$scratch/tree
bin=$scratch/bin
log=$scratch/calls.log
mkdir -p "$tree/tools" "$tree/node_modules" "$bin"
cp "$source_dir/tools/ensure-packages" "$source_dir/tools/run-test-stages" "$tree/tools/"
# node_modules as installed from the lock file: no npm ci.
echo '{}' >"$tree/package-lock.json"
cp "$tree/package-lock.json" "$tree/node_modules/.installed-from-package-lock.json"

for tool in bash dirname cmp cp mkdir mktemp rm tee awk cat grep; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
# The package database has every package but those named in $scratch/missing, one a line.
cat >"$bin/dpkg-query" <<EOF
#!/bin/bash
echo "dpkg-query \$*" >>"$log"
grep -qx "\${@: -1}" "$scratch/missing" && printf 'unknown ok not-installed' || printf 'install ok installed'
EOF
cat >"$bin/id" <<'EOF'
#!/bin/bash
echo 1000
EOF
for tool in apt-get make; do
  printf '#!/bin/bash\necho "%s $*" >>"%s"\n' "$tool" "$log" >"$bin/$tool"
done
chmod +x "$bin"/*

ensure() { PATH=$bin "$tree/tools/ensure-packages" "$@"; }
called() { grep -c "^$1 " "$log" || true; }

# --- A user who is not root, on a machine without cmake, emscripten and npm --------------------
printf '%s\n' cmake emscripten >"$scratch/missing"

for command in ensure-packages run-test-stages; do
  : >"$log"
  status=0
  output=$(PATH=$bin MAKE=make "$tree/tools/$command" test-unit test-e2e 2>&1) || status=$?
  [[ $status -eq 1 ]] || fail "$command: exit status $status, not 1:
$output"
  # One line to run, with all that is missing; then the line that says the set-up stopped.
  expected="ensure-packages: missing packages; install them, then run make again:
  sudo apt-get install cmake emscripten npm
ensure-packages: the set-up stopped; nothing was built or tested"
  [[ "$output" == "$expected" ]] || fail "$command printed:
$output
instead of:
$expected"
  [[ $(called apt-get) -eq 0 ]] || fail "$command: apt-get ran for a user who is not root"
  [[ $(called make) -eq 0 ]] || fail "$command: a test stage ran although the set-up stopped"
done
[[ ! -e "$tree/build/.packages-checked" ]] || fail "a stamp was written although packages are missing"

# --- Everything there: the package database is asked once, then not until the list changes ------
: >"$scratch/missing"
ln -s "$(command -v bash)" "$bin/npm"  # any command named npm
: >"$log"
ensure || fail "ensure-packages failed with every package there"
asked=$(called dpkg-query)
[[ $asked -gt 10 ]] || fail "the package database was asked about $asked packages only"
stamp=$(<"$tree/build/.packages-checked")
[[ "$stamp" == "packages checked: "* && " ${stamp#packages checked: } " == *" cmake "*" emscripten "*" chromium "* ]] ||
  fail "the stamp does not name the list it checked: $stamp"

: >"$log"
ensure || fail "ensure-packages failed on its second run"
[[ $(called dpkg-query) -eq 0 ]] || fail "the package database was asked again although the list is the same"

# The bench's list is another list; so is the stamp of a list from before a package was added.
ensure --bench >/dev/null 2>&1 || true
[[ $(called dpkg-query) -gt 10 ]] || fail "a longer list was not checked"
echo "${stamp/ chromium/}" >"$tree/build/.packages-checked"
: >"$log"
ensure || fail "ensure-packages failed after the list changed"
[[ $(called dpkg-query) -eq $asked ]] || fail "a changed list was not checked again"
[[ "$(<"$tree/build/.packages-checked")" == "$stamp" ]] || fail "the stamp does not name the new list"
echo "setup_test: passed"
