#!/usr/bin/env bash
# The real program in a window without a GPU: the time to its first picture, its memory in a level, and its share of a
# core while paused and while minimised. Run it after ./test, as: xvfb-run -s '-screen 0 1280x1000x24' bench/window.sh
set -euo pipefail
bin=$(dirname "$(readlink -f "$0")")/../build/release/bin
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy

launch() {
    rm -f "$data"/*.log
    began=$(date +%s%3N)
    "$bin/crumbtrail" --data-dir "$data" &
    game=$!
    sleep "$1"
}
close() { kill $game && wait $game || true; }
nanoseconds_of_work() { awk '{ sum += $1 } END { printf "%.0f", sum }' /proc/$game/task/*/schedstat; }
share_of_a_core() {
    local before
    sleep 2
    before=$(nanoseconds_of_work)
    sleep 10
    awk "BEGIN { printf \"$1: %.2f%% of a core\n\", ($(nanoseconds_of_work) - $before) / 1e8 }"
}

for _ in 1 2 3 4 5; do
    launch 1
    shown=$(sed -n 's/^\[\([^]]*\)\].*The first picture.*/\1/p' "$data"/*.log)
    echo "first picture: $(($(date -d "$shown" +%s%3N) - began)) ms"
    close
done

printf 'pref MathThree_Level_Name 33\nwait 0.1\n' | "$bin/playtest" run --data-dir "$data" - 2>/dev/null
echo '{"firstScene": "GameScene"}' >"$data/settings.json"
launch 4
awk '/^VmHWM/ { printf "most resident in a level: %.0f MB\n", $2 / 1024 }' /proc/$game/status
window=$(xdotool search --onlyvisible --name '^Crumbtrail$')
xdotool mousemove --window "$window" 36 760 click 1
share_of_a_core paused
xdotool windowunmap "$window"
share_of_a_core minimised
close
