#!/usr/bin/env bash
# A long run of the whole program on the simulated printer with 3DPrinterOS
# linked, a print running and the local clients polling; prints the program's
# own memory, descriptors and threads at every sample.
#
#   scripts/soak-cloud.sh [options] OUTDIR
#     --minutes N       how long the run lasts (120)
#     --sample-s N      seconds between samples (60)
#     --layers N        layers of the generated job (sliced-job-gen; 0: no print)
#     --time-scale X    QV61_TIME_SCALE of the program (1): a small scale packs
#                       hours of heartbeats and status reports into minutes
#     --sim-scale X     the simulator's --time-scale (its motion and heating)
#     --no-clients      no local API and console polling
#     --no-cloud        3DPrinterOS neither linked nor switched on (a baseline)
#     --claim           link by claiming the registration code at the loopback
#                       3DPrinterOS, as an owner does (default: a token file)
#     --usb-min N       plug a USB stick (the sample jobs) every N minutes, pulled
#                       again a minute later (0: none, the default)
#     --wrap "CMD"      run the program under CMD (e.g. "heaptrack -o OUT")
#
# Run what is already built in QV61_BUILD_DIR (default build/): Tolvan-ii,
# qv61-sim, sliced-job-gen. Samples go to OUTDIR/samples.txt, one line each:
#   seconds-since-start RssAnon-KiB descriptors threads cloud-reports job-state progress
# and a summary (growth from minute 10 to the end) to OUTDIR/summary.txt.
# Never runs this machine's own network or system tools: the device root's
# stand-ins take them.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${QV61_BUILD_DIR:-$here/build}"
minutes=120 sample=60 layers=1000 scale=1 simscale=1 clients=1 cloud=1 claim=0 usb=0 wrap=""
while [ $# -gt 1 ]; do
  case "$1" in
    --minutes) minutes=$2; shift 2 ;;
    --sample-s) sample=$2; shift 2 ;;
    --layers) layers=$2; shift 2 ;;
    --time-scale) scale=$2; shift 2 ;;
    --sim-scale) simscale=$2; shift 2 ;;
    --no-clients) clients=0; shift ;;
    --no-cloud) cloud=0; shift ;;
    --usb-min) usb=$2; shift 2 ;;
    --claim) claim=1; shift ;;
    --wrap) wrap=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
[ $# -eq 1 ] || { sed -n 2,25p "$0" >&2; exit 2; }
out="$(mkdir -p "$1" && cd "$1" && pwd)"
root="$out/root"
rm -rf "$root"
if [ "$cloud" = 1 ]; then
  "$build/sim/qv61-sim" init "$root" --seed --set showCloud=on >/dev/null
  # Linked to a 3DPrinterOS account, with the cable in: the client starts at once.
  mkdir -p "$root/opt/project/sparkCloud"
  [ "$claim" = 1 ] || printf '[General]\nregistration_code=ABC123\nauth_token=T0KEN\n' >"$root/opt/project/sparkCloud/tokenNew.txt"
else
  "$build/sim/qv61-sim" init "$root" --seed --set showCloud=off >/dev/null
fi
echo 1 >"$root/sys/class/net/eth0/carrier"

pids=()
cleanup() {
  trap - EXIT INT TERM
  for (( i=${#pids[@]}-1; i>=0; i-- )); do
    kill "${pids[$i]}" 2>/dev/null || true
    for _ in $(seq 1 100); do kill -0 "${pids[$i]}" 2>/dev/null || break; sleep 0.1; done
    kill -9 "${pids[$i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

"$build/sim/qv61-sim" run "$root" --time-scale "$simscale" >"$out/sim.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 300); do [ -e "$root/sim/run.pid" ] && break; sleep 0.1; done
"$build/sim/qv61-sim" printeros "$root" >"$out/printeros.out" 2>&1 &
pids+=($!)
for _ in $(seq 1 300); do grep -q '^api=' "$root/sim/cloud-hosts" 2>/dev/null && grep -q listening "$out/printeros.out" && break; sleep 0.1; done

export QV61_ROOT="$root" QV61_TIME_SCALE="$scale" QT_QPA_PLATFORM=offscreen
# shellcheck disable=SC2086
$wrap "$build/src/Tolvan-ii" >"$out/program.out" 2>&1 &
launcher=$!
pids+=("$launcher")
# The program itself (a wrapper may start it as its child).
program=""
for _ in $(seq 1 300); do
  # Ours among any other runs: the one started on this root.
  program=""
  for p in $(pgrep -f "^$build/src/Tolvan-ii" || true); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "QV61_ROOT=$root" && program=$p
  done
  [ -n "$program" ] && [ -e "$root/sim/localapi-port.bound" ] && break
  sleep 0.1
done
[ -n "$program" ] || { echo "the program did not start" >&2; exit 1; }
port=$(cat "$root/sim/localapi-port.bound")
log="$root/tmp/mnt/dev/mmcblk0p3/logFiles/Tolvan.log"
echo "program $program, local API port $port, log $log" | tee "$out/run.txt"

# Wait for the home page and the cloud link before the job goes in.
if [ "$cloud" = 1 ] && [ "$claim" = 1 ]; then
  for _ in $(seq 1 600); do grep -q 'register' "$root/sim/printeros.log" 2>/dev/null && break; sleep 0.2; done
  echo '{"claim":{"auth_token":"T0KEN","email":"me@example.com"}}' >>"$root/sim/printeros.control"
fi
if [ "$cloud" = 1 ]; then
  for _ in $(seq 1 600); do grep -q 'command' "$root/sim/printeros.log" 2>/dev/null && break; sleep 0.2; done
else
  sleep 10
fi

if [ "$layers" -gt 0 ]; then
  job="$out/job"
  mkdir -p "$job"
  "$build/bench/sliced-job-gen" "$layers" "$job/soak.gcode" >/dev/null
  (cd "$job" && rm -f soak_gcode.zip && zip -q soak_gcode.zip soak.gcode)
  curl -s -F "print_file=@$job/soak_gcode.zip" "http://127.0.0.1:$port/print_file_uploads" >"$out/upload.out" || true
  curl -s --data-binary 'PRINT=soak_gcode.zip' "http://127.0.0.1:$port/command" >"$out/print.out" || true
  echo "job: $(wc -l <"$job/soak.gcode") lines; print answer: $(cat "$out/print.out")" | tee -a "$out/run.txt"
fi

if [ "$clients" = 1 ]; then
  # The local API every second, the web console's status page every 2 s.
  ( while kill -0 "$program" 2>/dev/null; do
      curl -s -m 5 --data-binary 'GETPRINTERSTATUS' "http://127.0.0.1:$port/command" >/dev/null || true
      curl -s -m 5 --data-binary 'GETJOBSTATUS' "http://127.0.0.1:$port/command" >/dev/null || true
      sleep 1
    done ) &
  pids+=($!)
  ( while kill -0 "$program" 2>/dev/null; do
      curl -s -k -m 5 "https://127.0.0.1:$(cat "$root/sim/webconsole-port.bound" 2>/dev/null || echo 11134)/" >/dev/null || true
      sleep 2
    done ) &
  pids+=($!)
fi

if [ "$usb" -gt 0 ]; then
  stick="$out/stick"
  mkdir -p "$stick"
  cp "$root"/tmp/mnt/dev/mmcblk0p3/model/source/*.g3tolv "$stick/"
  ( while kill -0 "$program" 2>/dev/null; do
      sleep $((usb * 60 - 60))
      "$build/sim/qv61-sim" usb "$root" plug "$stick" >/dev/null 2>&1 || true
      sleep 60
      "$build/sim/qv61-sim" usb "$root" pull >/dev/null 2>&1 || true
    done ) &
  pids+=($!)
fi

start=$(date +%s)
end=$((start + minutes * 60))
: >"$out/samples.txt"
while [ "$(date +%s)" -lt "$end" ] && kill -0 "$program" 2>/dev/null; do
  now=$(( $(date +%s) - start ))
  anon=$(awk '/^RssAnon:/{print $2}' "/proc/$program/status" 2>/dev/null || echo -1)
  fds=$(ls "/proc/$program/fd" 2>/dev/null | wc -l)
  threads=$(ls "/proc/$program/task" 2>/dev/null | wc -l)
  reports=$(grep -c '"command"\|/command' "$root/sim/printeros.log" 2>/dev/null || echo 0)
  # The job's state and progress, as the local API tells them.
  state=$(curl -s -m 5 --data-binary 'GETPRINTERSTATUS' "http://127.0.0.1:$port/command" \
            | grep -o '"jobstatus":"[a-z]*"\|"progress":[0-9]*' | cut -d: -f2 | tr -d '"' | tr '\n' ' ' || true)
  echo "$now $anon $fds $threads $reports $state" >>"$out/samples.txt"
  sleep "$sample"
done

# Growth from the first sample at or after the program's minute 10 (scaled:
# at a time scale of 0.05 that is 30 s) to the last, per hour of the
# program's own time.
awk -v scale="$scale" '
  $2 > 0 { if (first == "" && $1 >= 600 * scale) { first = $2; ft = $1 } last = $2; lt = $1
           if ($2 > max) max = $2; if (min == "" || $2 < min) min = $2; fd[$3]++; th[$4]++ }
  END { if (first == "") { first = last; ft = lt }
        hours = (lt - ft) / 3600.0 / scale
        printf "RssAnon KiB: at %d s %d, at the end (%d s) %d: %+d KiB over %.2f h of program time (%.3f MB/h); min %d max %d\n",
               ft, first, lt, last, last - first, hours, (hours > 0 ? (last - first) / 1024.0 / hours : 0), min, max
        printf "descriptors seen:"; for (k in fd) printf " %s", k; printf "\nthreads seen:"; for (k in th) printf " %s", k; printf "\n" }' \
  "$out/samples.txt" | tee "$out/summary.txt"
