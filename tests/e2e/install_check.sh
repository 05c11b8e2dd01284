#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a sysop gets.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/kaldo bin/kaldo-view share/man/man1/kaldo.1 share/man/man1/kaldo-view.1; do
  [ -e "$prefix/$file" ] || { echo "missing after install: $file"; exit 1; }
done
[ -x "$prefix/bin/kaldo" ] && [ -x "$prefix/bin/kaldo-view" ]
"$prefix/bin/kaldo-view" --version | grep -q '^kaldo-view '
grep -q '^\.TH KALDO 1' "$prefix/share/man/man1/kaldo.1"
echo "installed: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
