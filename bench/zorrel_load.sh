#!/usr/bin/env bash
# Load test of the browser vault server on loopback: wrk against GET /api/entries (500 records)
# while idle sockets are held open, first below the connection cap (200) and then above it (300),
# with the app unlocked (the open vault is listed); then once more with 200 while the app is locked
# (every request reads the vault file with the session's key).
# Prints wrk's figures and checks that real requests are still answered. Traffic goes only to
# 127.0.0.1 and every run is bounded in time.
# Each list run is followed by the same wrk run against /ping, the server's floor.
#   bench/zorrel_load.sh [seconds per run, default 10]
# QUORIN_BENCH_BUILT=1 takes the programs in build/ as they are (no install, no build: on a shared
# machine, build them beforehand with few jobs).
set -euo pipefail
cd "$(dirname "$0")/.."
duration=${1:-10}
if [ "${QUORIN_BENCH_BUILT:-}" != 1 ]; then
  scripts/install-deps
  scripts/build build >/dev/null
fi

coproc SERVER { build/tests/programs/zorrel_e2e_server_testprog --port 0 --records 500; }
server_pid=$SERVER_PID
trap 'kill "$server_pid" ${holder:-} 2>/dev/null || true' EXIT
read -r -t 30 ready port <&"${SERVER[0]}"
[ "$ready" = READY ] || { echo "server did not start" >&2; exit 1; }
base="http://127.0.0.1:$port"

token=$(curl -sf "$base/zorrel" | sed -n 's/.*name="zorrel-token" content="\([A-Za-z0-9]*\)".*/\1/p')
session=$(curl -sf -X POST -H "x-zorrel-token: $token" -H 'content-type: application/json' \
  --data '{"password":"e2e master password"}' "$base/api/unlock" | sed -n 's/.*"session":"\([A-Za-z0-9]*\)".*/\1/p')
[ -n "$token" ] && [ -n "$session" ] || { echo "could not open a session" >&2; exit 1; }
count=$(curl -sf -H "x-zorrel-token: $token" -H "x-zorrel-session: $session" "$base/api/entries" | grep -o '"id"' | wc -l)
echo "listed records: $count"

# The idle sockets live in a process of their own: wrk must not inherit them (its event loop only
# takes descriptors below a small bound).
holder=""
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
  sleep 1
}

run() {
  echo "== $1 idle sockets held open, wrk 2 threads 8 connections ${duration}s =="
  wrk -t2 -c8 -d"${duration}s" --latency -H "x-zorrel-token: $token" -H "x-zorrel-session: $session" \
    "$base/api/entries"
  local ping
  ping=$(curl -s -o /dev/null -w '%{http_code} %{time_total}' --max-time 5 "$base/ping" -H "Host: 127.0.0.1:$port")
  echo "a fresh request meanwhile: status and seconds: $ping"
  echo "-- the floor: /ping, same load --"
  wrk -t2 -c8 -d"${duration}s" --latency "$base/ping"
}

open_idle 200
run 200
close_idle
open_idle 300
run 300
close_idle
echo lock-app >&"${SERVER[1]}"
read -r -t 30 status locked <&"${SERVER[0]}"
[ "$locked" = locked ] || { echo "the app did not lock" >&2; exit 1; }
echo "the app is locked now"
open_idle 200
run 200
close_idle
