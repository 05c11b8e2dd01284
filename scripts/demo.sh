#!/usr/bin/env bash
# Runs the door on a demo home made from examples/: one call per drop file in
# examples/calls/ (named <order>-node<N>.sys), as a host would start it on
# node N, then shows the bulletin and every file the runs wrote.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
kaldo=$build/kaldo
view=$build/kaldo-view
home=$build/demo

rm -rf "$home"
mkdir -p "$home/display"
cp "$top/examples/KALDO.cfg" "$top/examples/exclude.txt" "$home/"

echo "== Calls into the demo home $home"
for call in "$top"/examples/calls/*.sys; do
  node=$(basename "$call" .sys | sed 's/.*-node//')
  mkdir -p "$home/nodes/NODE$node"
  cp "$call" "$home/nodes/NODE$node/DOOR.SYS"
  name=$(sed -n '10{s/\r$//;p;q}' "$call")
  note=""
  tr -d '\r' < "$home/exclude.txt" | grep -qxF "$name" && note="  (listed in exclude.txt: not recorded)"
  echo "   node $node: $name$note"
  # Two keys on standard input end both status boxes at once; with its output
  # not a terminal the door keeps its screen to itself and prints only an error.
  out=$(cd "$home" && printf 'kk' | WCNODEID=$node "$kaldo" | cat)
  [ -z "$out" ] || printf '%s\n' "$out"
done

echo
echo "== The text bulletin, display/LASTCALL.BBS, as callers see it"
"$view" "$home/display/LASTCALL.BBS"
echo
echo "== The RIP scene, display/LASTCALL.RIP"
"$view" "$home/display/LASTCALL.RIP" | head -n 1
"$view" --html "$home/display/LASTCALL.BBS" > "$home/display/lastcallers.html"
echo
echo "== Files the door wrote (and a web page made from the bulletin with kaldo-view --html)"
(cd "$home" && for file in user01.dat uss002.dat temp002.dat kaldo.lck display/LASTCALL.BBS display/LASTCALL.RIP \
  display/lastcallers.html; do
  [ -e "$file" ] && printf '   %-26s %6d bytes\n' "$file" "$(stat -c %s "$file")"
done)
