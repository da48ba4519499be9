#!/usr/bin/env bash
# The set-up of each command on a machine as a learner may find it: tools/ensure-packages, its
# table and tools/run-test-stages copied into a scratch tree, run with a PATH of only what they
# use (copies of the system's programs, never links to them) and stand-ins for the package
# database, id, apt-get, npm and make, which log how they were called; the Makefile beside them,
# run by a copy of make itself, for the packages each goal asks for.
# Usage: setup_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "setup_test: $*" >&2; exit 1; }

tree=$scratch/tree
bin=$scratch/bin
log=$scratch/calls.log
mkdir -p "$tree/tools" "$bin"
cp "$source_dir/tools/ensure-packages" "$source_dir/tools/packages.txt" "$source_dir/tools/run-test-stages" "$tree/tools/"
cp "$source_dir/Makefile" "$tree/"
echo '{"lockfileVersion": 3}' >"$tree/package-lock.json"

for tool in bash sh dirname cmp cp mkdir mktemp mv chmod rm tee awk cat grep sort timeout; do
  cp "$(command -v "$tool")" "$bin/$tool"
done
cp "$(command -v make)" "$bin/gnu-make"
# The package database has every package but those named in $scratch/missing, one a line.
cat >"$bin/dpkg-query" <<EOF
#!$bin/bash
echo "dpkg-query \$*" >>"$log"
grep -qx "\${@: -1}" "$scratch/missing" && printf 'unknown ok not-installed' || printf 'install ok installed'
EOF
cat >"$bin/id" <<EOF
#!$bin/bash
echo 1000
EOF
# npm ci makes node_modules as npm does.
cat >"$bin/npm" <<EOF
#!$bin/bash
echo "npm \$*" >>"$log"
mkdir -p node_modules
EOF
for tool in apt-get make; do
  printf '#!%s\necho "%s $*" >>"%s"\n' "$bin/bash" "$tool" "$log" >"$bin/$tool"
done
chmod +x "$bin/dpkg-query" "$bin/id" "$bin/npm" "$bin/apt-get" "$bin/make"

ensure() { PATH=$bin "$bin/timeout" 10 "$tree/tools/ensure-packages" "$@"; }
called() { grep -c "^$1 " "$log" || true; }
asked_about() { grep -q "^dpkg-query .* $1\$" "$log"; }
stamp=$tree/build/.packages-checked
set_up_stopped="ensure-packages: the set-up stopped; nothing was built or tested"

# --- A user who is not root, on a machine without cmake, emscripten, chromium and npm -----------
printf '%s\n' cmake emscripten chromium >"$scratch/missing"
mv "$bin/npm" "$scratch/npm"
# Each command names, in one line, only what it lacks itself.
for case in "run:cmake" "web:cmake emscripten npm" "deb:cmake" "test:cmake emscripten npm chromium"; do
  set=${case%%:*}
  : >"$log"
  status=0
  output=$(ensure "$set" 2>&1) || status=$?
  expected="ensure-packages: missing packages; install them, then run make again:
  sudo apt-get install ${case#*:}
$set_up_stopped"
  [[ $status -eq 1 && "$output" == "$expected" ]] || fail "$set: exit status $status and:
$output
instead of 1 and:
$expected"
  [[ $(called apt-get) -eq 0 ]] || fail "$set: apt-get ran for a user who is not root"
done

# Through the Makefile, a goal's packages are asked for all at once, whatever its prerequisites
# ask for first (the programs' build before the page's): each goal names everything it lacks on one
# line. The sets' packages missing here: cmake (run), emscripten and npm (web), file (deb), zip
# (dist), chromium (test).
printf '%s\n' cmake emscripten file zip chromium >"$scratch/missing"
for case in "programs:cmake" "web:cmake emscripten npm" "deb:cmake file" "web deb:cmake emscripten npm file" \
            "dist:cmake emscripten npm file zip" "test-unit:cmake emscripten npm file zip chromium" \
            "test:cmake emscripten npm file zip chromium"; do
  goals=${case%%:*}
  status=0
  output=$(cd "$tree" && PATH=$bin "$bin/timeout" 20 "$bin/gnu-make" -s $goals 2>&1) || status=$?
  lines=$(grep -c 'sudo apt-get install' <<<"$output" || true)
  [[ $status -ne 0 && $lines -eq 1 && "$output" == *"  sudo apt-get install ${case#*:}"$'\n'* ]] ||
    fail "make $goals: exit status $status and:
$output
instead of one line: sudo apt-get install ${case#*:}"
done
printf '%s\n' cmake emscripten chromium >"$scratch/missing"

# make test's stages: the same line, and no stage runs once the set-up stopped.
: >"$log"
status=0
output=$(PATH=$bin MAKE=make "$tree/tools/run-test-stages" test-unit test-e2e 2>&1) || status=$?
[[ $status -eq 1 && "$output" == *"sudo apt-get install cmake emscripten npm chromium
$set_up_stopped" ]] || fail "run-test-stages: exit status $status and:
$output"
[[ $(called make) -eq 0 ]] || fail "a test stage ran although the set-up stopped"
[[ ! -e "$stamp" ]] || fail "a stamp was written although packages are missing"
mv "$scratch/npm" "$bin/npm"

# --- Everything there: make run asks for its own packages alone, and runs no npm ---------------
: >"$scratch/missing"
: >"$log"
ensure run || fail "ensure-packages run failed with every package there"
asked_about cmake && asked_about g++ || fail "make run's set-up did not ask for the compiler and CMake"
for package in chromium emscripten npm xvfb xterm lintian clang libgtest-dev; do
  ! asked_about "$package" || fail "make run's set-up asked for $package"
done
[[ $(called npm) -eq 0 && ! -e "$tree/node_modules" ]] || fail "make run's set-up ran npm"
run_asked=$(called dpkg-query)
# The stamp lives in the build folder, wherever that is: a checkout that is not written to builds
# elsewhere. make goes on to configure with CMake, which is not here; the stamp is written first.
elsewhere=$scratch/build-elsewhere
rm -rf "$tree/build"
(cd "$tree" && PATH=$bin "$bin/gnu-make" -s programs BUILD_DIR="$elsewhere" >/dev/null 2>&1) || true
grep -q '^run: cmake ' "$elsewhere/.packages-checked" 2>/dev/null || fail "make programs BUILD_DIR=... wrote no stamp there"
[[ ! -e "$tree/build" ]] || fail "make programs BUILD_DIR=... wrote into the checkout's build/"
: >"$log"
ensure run || fail "ensure-packages run failed with every package there"

# make web adds the page's compiler and font, and its npm packages, once for each lock file.
: >"$log"
ensure web >/dev/null || fail "ensure-packages web failed"
asked_about emscripten && asked_about console-data || fail "make web did not ask for emscripten and the font"
! asked_about chromium || fail "make web asked for chromium"
[[ $(called npm) -eq 1 ]] || fail "make web did not run npm ci"
: >"$log"
ensure web || fail "ensure-packages web failed on its second run"
[[ $(called dpkg-query) -eq 0 && $(called npm) -eq 0 ]] || fail "make web asked again with nothing changed"

# make test asks once for everything; then neither it nor the smaller commands ask again.
: >"$log"
ensure test || fail "ensure-packages test failed"
for package in chromium xvfb rxvt-unicode mlterm kitty-terminfo fonts-dejavu-core dpkg-dev; do
  asked_about "$package" || fail "make test did not ask for $package"
done
test_asked=$(called dpkg-query)
[[ $test_asked -gt $run_asked ]] || fail "make test asked about no more than make run"
for set in test run web deb "web deb"; do
  : >"$log"
  ensure $set || fail "ensure-packages $set failed after make test's"
  [[ $(called dpkg-query) -eq 0 ]] || fail "$set asked the package database again although its list is the same"
done

# A list that changed since its stamp (a package added to the table) is checked again.
grep -v '^test: ' "$stamp" >"$scratch/stamp" || true
grep '^test: ' "$stamp" | sed 's/ chromium//' >>"$scratch/stamp"
cp "$scratch/stamp" "$stamp"
: >"$log"
ensure test || fail "ensure-packages failed after the list changed"
[[ $(called dpkg-query) -eq $test_asked ]] || fail "a changed list was not checked again"
grep -q '^test: .* chromium ' "$stamp" || fail "the stamp does not name the new list"

# --- The stamp is only ever a file of its own --------------------------------------------------
# A link: the file it points to is left as it was; the link becomes the stamp.
rm "$stamp"
echo "a file of someone else's" >"$scratch/elsewhere"
ln -s "$scratch/elsewhere" "$stamp"
ensure run || fail "ensure-packages failed with a link for its stamp"
[[ "$(<"$scratch/elsewhere")" == "a file of someone else's" ]] || fail "the stamp was written through a link"
[[ -f "$stamp" && ! -L "$stamp" ]] || fail "a link is still in the stamp's place"
# A FIFO neither holds the set-up nor stays.
rm "$stamp"
mkfifo "$stamp"
status=0
ensure run >/dev/null 2>&1 || status=$?
[[ $status -eq 0 ]] || fail "ensure-packages ended with $status on a FIFO for its stamp (124: it hung)"
[[ -f "$stamp" && ! -p "$stamp" ]] || fail "the FIFO is still in the stamp's place"
# A directory is not removed: the set-up stops and says so.
rm "$stamp"
mkdir "$stamp"
status=0
output=$(ensure run 2>&1) || status=$?
[[ $status -eq 1 && "$output" == *"build/.packages-checked is a directory"*"
$set_up_stopped" ]] || fail "a directory for the stamp gave $status and:
$output"
rmdir "$stamp"
ls "$tree/build" | grep -q '^\.packages-checked\.' && fail "a temporary stamp was left behind"
# --- make test's last line adds up the stages: a skipped test is neither passed nor failed -------
stages=$scratch/stages
mkdir "$stages"
cat >"$stages/test-unit" <<'OUT'
100% tests passed, 0 tests failed out of 12

The following tests did not run:
	  7 - Signals.AsRoot (Skipped)
OUT
printf 'ℹ skipped 1\npage unit tests: 5 passed, 1 failed\n' >"$stages/test-page"
printf 'fuzz: key_decoder: 10 inputs, 2 a second, no fault\n' >"$stages/fuzz-smoke"
# make prints the stage's output; the page's stage fails.
cat >"$bin/make" <<STAND_IN
#!$bin/bash
cat "$stages/\${@: -1}"
[[ "\${@: -1}" != test-page ]]
STAND_IN
status=0
output=$(PATH=$bin MAKE=make "$tree/tools/run-test-stages" test-unit test-page fuzz-smoke 2>&1) || status=$?
last=${output##*$'\n'}
expected_last="16 passed, 1 failed, 2 skipped (unit and scene tests 11 + 1 skipped, page unit tests 4 + 1 failed + 1 skipped, fuzz targets 1)"
[[ $status -eq 1 && "$last" == "$expected_last" ]] || fail "run-test-stages ended with $status and:
$last
instead of 1 and:
$expected_last"
echo "setup_test: passed"
