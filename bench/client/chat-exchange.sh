#!/usr/bin/env bash
# Times one chat exchange (get tier, set "balanced", chat, set the tier back) made by KIVOClient,
# next to the same four requests made by curl, in one run against the dev service on loopback.
#
#   bench/client/chat-exchange.sh [BUILD_DIR] [N]
#
# BUILD_DIR is a tree configured with the bench preset (default build/bench); N exchanges each (default 200).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/bench}
n=${2:-200}
bench="$build/bench/client/bench_client"
if [ ! -x "$bench" ]; then
    echo "build it first: cmake --preset bench && cmake --build --preset bench --target bench_client" >&2
    exit 1
fi

work=$(mktemp -d)
service_pid=""
cleanup() {
    [ -n "$service_pid" ] && kill "$service_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The client: Google Benchmark's own timing; the client's log goes to /dev/null as it would to a journal.
"$bench" --benchmark_filter='^chatExchange' --exchanges="$n" \
    --benchmark_out="$work/client.json" --benchmark_out_format=json >/dev/null 2>"$work/client.err" ||
    { cat "$work/client.err" >&2; exit 1; }
client_ms=$(python3 -c 'import json,sys; b=json.load(open(sys.argv[1]))["benchmarks"][0]; print(b["real_time"])' \
    "$work/client.json")

# curl: one process per exchange making the four requests on one kept-alive connection, as the client does.
python3 "$root/tools/dev-service/kivo-dev-service" --port 0 >"$work/service.out" &
service_pid=$!
for _ in $(seq 100); do
    grep -q listening "$work/service.out" 2>/dev/null && break
    sleep 0.05
done
origin=$(sed -n 's/^kivo-dev-service listening on //p' "$work/service.out")
[ -n "$origin" ] || { echo "the dev service did not start" >&2; exit 1; }

request() { # body path
    printf -- '-s\n-o /dev/null\n-w "%%{time_total}\\n"\n-H "Authorization: Bearer kivo-dev-key"\n'
    printf -- '-H "Content-Type: application/json"\n--data-raw %s\nurl = "%s%s"\n' "'$1'" "$origin" "$2"
}
{
    request '{"domain":"continuum","action":"get_llm_tier","data":{}}' /v0/api/actions
    echo next
    request '{"domain":"continuum","action":"set_llm_tier","data":{"tier":"balanced"}}' /v0/api/actions
    echo next
    request '{"message":"How long does one exchange take?"}' /v0/api/chat
    echo next
    request '{"domain":"continuum","action":"set_llm_tier","data":{"tier":"premium"}}' /v0/api/actions
} >"$work/exchange.curl"

start=$(date +%s%N)
for _ in $(seq "$n"); do
    curl -K "$work/exchange.curl"
done >"$work/curl-times.txt"
end=$(date +%s%N)

python3 - "$n" "$client_ms" "$start" "$end" "$work/curl-times.txt" <<'PY'
import statistics, sys
n, client_ms, start, end, times = int(sys.argv[1]), float(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
transfer = [float(line) * 1000 for line in open(times) if line.strip()]
wall_ms = (end - start) / 1e6 / n
print(f"{n} exchanges of 4 requests each, dev service on loopback")
print(f"KIVOClient::sendMessage   {client_ms:8.3f} ms per exchange  {client_ms / 4:7.3f} ms per request")
print(f"curl, whole process       {wall_ms:8.3f} ms per exchange  {wall_ms / 4:7.3f} ms per request")
print(f"curl, transfers only      {sum(transfer) / n:8.3f} ms per exchange  {statistics.mean(transfer):7.3f} ms per request"
      f"  (median {statistics.median(transfer):.3f})")
PY
