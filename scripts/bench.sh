#!/usr/bin/env bash
# Whole-process figures: a run of the built door with its boxes skipped,
# against a user01.dat of 1 000, 32 767 and 200 000 callers (this caller the
# last, so the whole file is scanned), beside the floor of starting a process
# that reads the same files (cat). Then the processor time of a full run whose
# boxes wait their normal time.
# Usage: scripts/bench.sh BUILD [RUNS]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
runs=${2:-30}
kaldo=$build/kaldo
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_home() {  # records
  local home=$work/home-$1
  mkdir -p "$home/nodes/NODE2" "$home/disp"
  printf 'Y\r\n%s/nodes/NODE\r\n\r\nALIAS\r\nBench\r\n%s/disp/LASTCALL.BBS\r\n%s/disp/LASTCALL.RIP\r\n' \
    "$home" "$home" "$home" > "$home/KALDO.cfg"
  cp "$top/examples/calls/1-node1.sys" "$home/nodes/NODE2/DOOR.SYS"
  python3 - "$1" "$home/user01.dat" <<'PY'
import sys
n, path = int(sys.argv[1]), sys.argv[2]
with open(path, 'wb') as f:
    for k in range(1, n):
        f.write(('Caller %d' % k).ljust(40).encode() + b'1  1  1  ')
    f.write(b'Ada Quimby'.ljust(40) + b'0  0  0  ')
PY
  echo "$home"
}

# Mean wall-clock milliseconds of RUNS runs of a command.
mean_ms() {
  python3 - "$runs" "$@" <<'PY'
import subprocess, sys, time
runs, command = int(sys.argv[1]), sys.argv[2]
best = []
for _ in range(runs):
    start = time.perf_counter()
    subprocess.run(command, shell=True, check=True)
    best.append((time.perf_counter() - start) * 1000)
best.sort()
print('%.2f' % (sum(best[: max(1, runs // 2)]) / max(1, runs // 2)))  # the faster half, against noise
PY
}

printf '%-10s %12s %12s %8s %14s\n' records "run (ms)" "floor (ms)" ratio "peak RSS (KB)"
for records in 1000 32767 200000; do
  home=$(make_home "$records")
  run="cd $home && printf kk | WCNODEID=2 $kaldo > /dev/null"
  floor="cd $home && cat KALDO.cfg nodes/NODE2/DOOR.SYS user01.dat uss002.dat 2>/dev/null > /dev/null"
  run_ms=$(mean_ms "$run")
  floor_ms=$(mean_ms "$floor")
  rss=$(cd "$home" && printf kk | WCNODEID=2 /usr/bin/time -f %M "$kaldo" 2>&1 >/dev/null | tail -n 1)
  ratio=$(python3 -c "print('%.2f' % ($run_ms / $floor_ms))")
  printf '%-10s %12s %12s %8s %14s\n' "$records" "$run_ms" "$floor_ms" "$ratio" "$rss"
done

home=$(make_home 1000)
if perf stat -e task-clock true >/dev/null 2>&1; then
  cpu=$(cd "$home" && WCNODEID=2 perf stat -x, -e task-clock "$kaldo" < /dev/null 2>&1 >/dev/null | grep task-clock | cut -d, -f1)
  echo "full run with the boxes waiting: ${cpu} ms of processor time (perf stat task-clock)"
else
  (cd "$home" && WCNODEID=2 /usr/bin/time -f "full run with the boxes waiting: %e s elapsed, %U s user + %S s system" \
    "$kaldo" < /dev/null > /dev/null)
fi
