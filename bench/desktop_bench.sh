#!/usr/bin/env bash
# The app beside KeePassXC on the same 10,000 entries (bench/memo_fixture.h; the anchor's KDBX4 file
# written by bench/anchor_kdbx.py), both under the same Argon2id parameters, each in a real window
# on one Xvfb display, the two alternated ROUNDS times in one run. For each start:
# - unlock: the password is typed into the program's unlock form, then bench/x_frame_watch presses
#   Return itself and times the drawing on the whole screen that follows, up to the last frame
#   followed by 12 s without any (KeePassXC draws nothing while it derives the key and reads the
#   file, which takes seconds on a loaded machine; a blinking text cursor of a widget does not
#   count). The same watch for both programs: it knows nothing of either.
# - memory: 8 s after that last frame, idle on the list (the app's Notes, KeePassXC's entry list),
#   Rss, Pss and Private_Dirty from /proc/PID/smaps_rollup.
# Prints one "ROUND" line per start and the medians. Runs itself inside scripts/test-env (a
# throw-away keyring and temporary folders) and xvfb-run. No network.
#   bench/desktop_bench.sh [ROUNDS, default 5] [BUILD_DIR, default build]
# QUORIN_BENCH_ANCHOR=FILE takes an anchor file written before (writing one takes minutes).
# QUORIN_BENCH_SHOTS=DIR keeps a picture of each start there, taken when its memory is read.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
build=${2:-build}
password='Bench#2024'

if [ -z "${QUORIN_DESKTOP_BENCH_INSIDE:-}" ]; then
  for program in "$build/host/quorin" "$build/bench/seed_vault" "$build/bench/x_frame_watch"; do
    [ -x "$program" ] || { echo "desktop_bench: build $program first" >&2; exit 1; }
  done
  command -v keepassxc >/dev/null || { echo "desktop_bench: keepassxc is missing (scripts/install-deps)" >&2; exit 1; }
  export QUORIN_DESKTOP_BENCH_INSIDE=1
  exec scripts/test-env xvfb-run -a -s "-screen 0 1280x800x24" bash ${QUORIN_BENCH_TRACE:+-x} "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
work=$(mktemp -d /tmp/quorin-desktop-bench.XXXXXX)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
export XDG_DATA_HOME="$work/quorin-data"
mkdir -p "$XDG_DATA_HOME"
QT_QPA_PLATFORM=offscreen "$build/bench/seed_vault" "$password" 10000
anchor=${QUORIN_BENCH_ANCHOR:-}
if [ -z "$anchor" ]; then
  anchor="$work/anchor.kdbx"
  /usr/bin/python3 bench/anchor_kdbx.py "$anchor" "$password" 10000
fi

# Waits until nothing is drawn for 450 ms (the unlock form is up; its text cursor blinks every
# 500 ms, and a Qt Quick window draws all of itself for each blink), at most 60 s.
settle() {
  "$build/bench/x_frame_watch" none 450 60000 2000 >/dev/null ||
    echo "desktop_bench: the screen did not settle within 60 s" >&2
}

# One start of a program: measure NAME PID; prints its ROUND line. Its window is given the keyboard
# and the pointer (there is no window manager), and the form is typed into once nothing moves.
measure() {
  local name=$1 pid=$2 shot=${3:-}
  local window
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -1) || true
  [ -n "$window" ] || { echo "desktop_bench: $name showed no window" >&2; return 1; }
  sleep 1
  settle
  xdotool windowfocus --sync "$window" mousemove --window "$window" 20 20
  settle
  xdotool type --delay 15 "$password"
  sleep 0.5
  local timing
  timing=$("$build/bench/x_frame_watch" Return 12000 120000 2000) || {
    echo "desktop_bench: $name drew nothing within 120 s of Return" >&2
    return 1
  }
  sleep 8
  local figures
  figures=$(awk '/^Rss:/ { r = $2 } /^Pss:/ { p = $2 } /^Private_Dirty:/ { d = $2 }
                 END { printf "rss=%.1f pss=%.1f private_dirty=%.1f", r / 1024, p / 1024, d / 1024 }' \
            "/proc/$pid/smaps_rollup")
  [ -n "$shot" ] && import -window root "$shot"
  echo "ROUND $name $timing $figures"
}

results="$work/rounds"
for round in $(seq 1 "$rounds"); do
  shots=()
  if [ -n "${QUORIN_BENCH_SHOTS:-}" ]; then
    mkdir -p "$QUORIN_BENCH_SHOTS"
    shots=("$QUORIN_BENCH_SHOTS/quorin-$round.png" "$QUORIN_BENCH_SHOTS/keepassxc-$round.png")
  fi
  "$build/host/quorin" >"$work/quorin.log" 2>&1 &
  pids=($!)
  measure quorin "${pids[0]}" "${shots[0]:-}" | tee -a "$results" || echo "desktop_bench: round $round of quorin failed" >&2
  kill "${pids[0]}"; wait "${pids[0]}" 2>/dev/null || true
  # KeePassXC with a configuration of its own each time, opening the file at its start.
  rm -rf "$work/kx-home"; mkdir -p "$work/kx-home"
  HOME="$work/kx-home" XDG_CONFIG_HOME="$work/kx-home/.config" XDG_CACHE_HOME="$work/kx-home/.cache" \
    keepassxc "$anchor" >"$work/keepassxc.log" 2>&1 &
  pids=($!)
  measure keepassxc "${pids[0]}" "${shots[1]:-}" | tee -a "$results" || echo "desktop_bench: round $round of keepassxc failed" >&2
  kill "${pids[0]}"; wait "${pids[0]}" 2>/dev/null || true
  pids=()
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

# Medians per program of each figure.
for name in quorin keepassxc; do
  for key in last first rss pss private_dirty; do
    grep "^ROUND $name " "$results" | tr ' ' '\n' | sed -n "s/^$key=//p" | sort -n |
      awk -v n="$name" -v k="$key" '{ v[NR] = $1 } END { if (NR) printf "MEDIAN %s %s=%s\n", n, k, v[int((NR + 1) / 2)] }'
  done
done
