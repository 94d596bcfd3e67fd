#!/usr/bin/env bash
# Resident memory of KIVOClient against oversized answers from the dev service: one process per shape,
# so each peak is that shape's own.
#
#   bench/client/oversized-answers.sh [BUILD_DIR]
#
# BUILD_DIR is a tree configured with the bench preset (default build/bench).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/bench}
bench="$build/bench/client/oversized_answers"
if [ ! -x "$bench" ]; then
    echo "build it first: cmake --preset bench && cmake --build --preset bench --target oversized_answers" >&2
    exit 1
fi
for shape in chat-50MB chat-500MB chat-500MB-unannounced chat-endless history-1M gzip-bomb; do
    "$bench" "$shape" 2>/dev/null | grep -v '^\[KIVO\]'
done
