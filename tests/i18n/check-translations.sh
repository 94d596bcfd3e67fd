#!/usr/bin/env bash
# Checks KIVO's .ts files against the sources: running lupdate on them changes nothing (every marked text is in
# them, none that is gone), and, with --finished, none has an entry still waiting for its translation and every
# translation keeps its source's placeholders.
# Usage: check-translations.sh [--finished] <ts folder> <lupdate> <cmake> <GenerateLUpdateProject.cmake>
#                              <lupdate project .cmake> <lupdate option>...
set -euo pipefail

finished=0
if [ "$1" = --finished ]; then
    finished=1
    shift
fi
ts_folder=$1 lupdate=$2 cmake=$3 generator=$4 project=$5
shift 5

failed=0
if [ "$finished" = 1 ]; then
    for ts in "$ts_folder"/*.ts; do
        count=$(grep -c 'type="unfinished"' "$ts" || true)
        if [ "$count" -gt 0 ]; then
            echo "$(basename "$ts"): $count entries not translated yet" >&2
            failed=1
        fi
    done
    # A translation keeps its source's placeholders (%1, %n), or the text shown loses what they stand for.
    python3 - "$ts_folder"/*.ts <<'PYTHON' || failed=1
import re, sys, xml.etree.ElementTree as ElementTree
failed = False
for path in sys.argv[1:]:
    for message in ElementTree.parse(path).getroot().iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        if translation.get("type") == "unfinished":
            continue
        forms = [form.text or "" for form in translation.iter("numerusform")] or [translation.text or ""]
        wanted = sorted(set(re.findall(r"%(?:\d|n)", source)))
        for form in forms:
            if sorted(set(re.findall(r"%(?:\d|n)", form))) != wanted:
                print(f"{path.rsplit('/', 1)[-1]}: {form!r} lacks or adds a placeholder of {source!r}", file=sys.stderr)
                failed = True
sys.exit(1 if failed else 0)
PYTHON
    exit "$failed"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts_folder"/*.ts "$work"/
"$cmake" -DIN_FILE="$project" -DOUT_FILE="$work/project.json" -P "$generator"
# lupdate says on standard error that the files named here stand in for the project's own.
"$lupdate" -project "$work/project.json" "$@" -ts "$work"/*.ts 2>"$work/lupdate.log" ||
    { cat "$work/lupdate.log" >&2; exit 1; }
for ts in "$ts_folder"/*.ts; do
    if ! diff -u "$ts" "$work/$(basename "$ts")" >"$work/diff"; then
        echo "$(basename "$ts") is not current: build the target kivo_app_lupdate and commit the result" >&2
        cat "$work/diff" >&2
        failed=1
    fi
done
exit "$failed"
