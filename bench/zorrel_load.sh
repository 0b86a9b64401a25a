#!/usr/bin/env bash
# Load test of the browser vault server on loopback, in two scenarios:
# - "500": wrk against GET /api/entries (500 records) while idle sockets are held open, first below
#   the connection cap (200) and then above it (300), with the app unlocked (the open vault is
#   listed); then once more with 200 while the app is locked.
# - "10k": a vault of 10,000 records (497 more sign-ins and 9,500 memos outside the browser vault's
#   category, a vault file of about 7.6 MB), listed with the app unlocked and then locked.
# Each list run is followed by the same wrk run against /ping, the server's floor; the first list
# after the lock is made (and timed) before the locked run, as wrk counts one stall at its start
# many times over (it fills in the requests a stalled connection did not send). Prints wrk's
# figures and one "SUMMARY" line per run (requests/s, p50 and p99 in ms), and checks that real
# requests are still answered. Traffic goes only to 127.0.0.1 and every run is bounded in time.
#   bench/zorrel_load.sh [seconds per run, default 10] [scenario: all (default), 500 or 10k]
# QUORIN_BENCH_BUILT=1 takes the programs in build/ as they are (no install, no build: on a shared
# machine, build them beforehand with few jobs). QUORIN_BENCH_SERVER names another server program
# (an older build, to compare in one run).
set -euo pipefail
cd "$(dirname "$0")/.."
duration=${1:-10}
scenario=${2:-all}
if [ "${QUORIN_BENCH_BUILT:-}" != 1 ]; then
  scripts/install-deps
  scripts/build build >/dev/null
fi
server_program=${QUORIN_BENCH_SERVER:-build/tests/programs/zorrel_e2e_server_testprog}

server_pid=""
holder=""
trap 'kill ${server_pid:-} ${holder:-} 2>/dev/null || true' EXIT

# Starts the server with the given arguments and opens a session: sets port, base, token, session.
start_server() {
  coproc SERVER { "$server_program" --port 0 "$@"; }
  server_pid=$SERVER_PID
  read -r -t 120 ready port <&"${SERVER[0]}"
  [ "$ready" = READY ] || { echo "server did not start" >&2; exit 1; }
  base="http://127.0.0.1:$port"
  token=$(curl -sf "$base/zorrel" | sed -n 's/.*name="zorrel-token" content="\([A-Za-z0-9]*\)".*/\1/p')
  session=$(curl -sf -X POST -H "x-zorrel-token: $token" -H 'content-type: application/json' \
    --data '{"password":"e2e master password"}' "$base/api/unlock" | sed -n 's/.*"session":"\([A-Za-z0-9]*\)".*/\1/p')
  [ -n "$token" ] && [ -n "$session" ] || { echo "could not open a session" >&2; exit 1; }
  local count
  count=$(curl -sf -H "x-zorrel-token: $token" -H "x-zorrel-session: $session" "$base/api/entries" | grep -o '"id"' | wc -l)
  echo "listed records: $count"
}

stop_server() {
  echo quit >&"${SERVER[1]}" || true
  wait "$server_pid" 2>/dev/null || true
  server_pid=""
}

# Locks the app, then lists once before the load: the first list after a lock reads the file.
lock_app() {
  echo lock-app >&"${SERVER[1]}"
  local status locked first
  read -r -t 30 status locked <&"${SERVER[0]}"
  [ "$locked" = locked ] || { echo "the app did not lock" >&2; exit 1; }
  echo "the app is locked now"
  first=$(curl -s -o /dev/null -w '%{http_code} %{time_total}' --max-time 30 \
    -H "x-zorrel-token: $token" -H "x-zorrel-session: $session" "$base/api/entries")
  echo "the first list after the lock: status and seconds: $first"
}

# The idle sockets live in a process of their own: wrk must not inherit them (its event loop only
# takes descriptors below a small bound).
open_idle() {
  ( fds=()
    for _ in $(seq 1 "$1"); do exec {fd}<>"/dev/tcp/127.0.0.1/$port"; fds+=("$fd"); done
    echo "holding $1 idle sockets"
    exec sleep $((duration + 20)) ) &
  holder=$!
  sleep 2
}
close_idle() {
  kill "$holder" 2>/dev/null || true
  wait "$holder" 2>/dev/null || true
  holder=""
  sleep 1
}

# wrk's output, then its figures in one line: SUMMARY <label> rps=… p50=…ms p99=…ms.
measure() {
  local label=$1
  shift
  local out
  out=$(wrk -t2 -c8 -d"${duration}s" --latency "$@")
  echo "$out"
  echo "$out" | awk -v label="$label" '
    function ms(v) {
      if (v ~ /us$/) return substr(v, 1, length(v) - 2) / 1000
      if (v ~ /ms$/) return substr(v, 1, length(v) - 2) + 0
      if (v ~ /s$/) return substr(v, 1, length(v) - 1) * 1000
      return v
    }
    $1 == "50%" { p50 = ms($2) }
    $1 == "99%" { p99 = ms($2) }
    $1 == "Requests/sec:" { rps = $2 }
    END { printf "SUMMARY %s rps=%.0f p50=%.3fms p99=%.3fms\n", label, rps, p50, p99 }'
}

run() {
  local label=$1
  echo "== $label: wrk 2 threads 8 connections ${duration}s =="
  measure "$label list" -H "x-zorrel-token: $token" -H "x-zorrel-session: $session" "$base/api/entries"
  local ping
  ping=$(curl -s -o /dev/null -w '%{http_code} %{time_total}' --max-time 5 "$base/ping" -H "Host: 127.0.0.1:$port")
  echo "a fresh request meanwhile: status and seconds: $ping"
  echo "-- the floor: /ping, same load --"
  measure "$label ping" "$base/ping"
}

if [ "$scenario" = all ] || [ "$scenario" = 500 ]; then
  start_server --records 500
  open_idle 200
  run "500 unlocked idle=200"
  close_idle
  open_idle 300
  run "500 unlocked idle=300"
  close_idle
  lock_app
  open_idle 200
  run "500 locked idle=200"
  close_idle
  stop_server
fi

if [ "$scenario" = all ] || [ "$scenario" = 10k ]; then
  start_server --records 497 --memos 9500
  run "10k unlocked"
  lock_app
  run "10k locked"
  stop_server
fi
