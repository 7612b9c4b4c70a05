#!/usr/bin/env bash
# The share of one core that the real program takes at rest without a GPU: on the start menu, on the map and in a
# level waiting for a move, in the 480x800 window of a 1000-pixel screen and the 720x1200 one of a 1440-pixel screen.
# Each launch is pinned to one core (CORE, 1 unless told) and each figure is the median of three launches. Last
# comes the floor that the three stand on: a bare window that moves a square and plays a tune, and nothing else, and
# each screen as a multiple of it.
# Other builds' bin folders, given as arguments, are measured too, in turn with this one launch by launch, so that
# the machine's other work weighs on all of them alike. Run it after ./test, as: bench/rest.sh [BIN...]
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
core=${CORE:-1}
screens=("start menu" "map" "level")

if [[ ${1:-} != --inside ]]; then
    echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
    xvfb-run -a -s '-screen 0 1280x1000x24' "$0" --inside "$@"
    xvfb-run -a -s '-screen 0 2560x1440x24' "$0" --inside "$@"
    echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
    exit
fi
shift
bins=("$here/../build/release/bin" "$@")
[[ $# == 0 ]] || echo "each line: this build, then against ${*}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

# A save and settings for each screen.
prepare() {
    mkdir -p "$work/$1"
    [[ -z $3 ]] || printf '%b' "$3" | "${bins[0]}/playtest" run --data-dir "$work/$1" - >/dev/null 2>&1
    echo "{\"firstScene\": \"$2\"}" >"$work/$1/settings.json"
}
prepare "start menu" LoadScene ""
prepare map map ""
prepare level GameScene 'pref MathThree_Level_Name 33\nwait 0.1\n'

nanoseconds_of_work() { awk '{ sum += $1 } END { printf "%.0f", sum }' /proc/"$1"/task/*/schedstat; }

# Percent of a core over ten seconds, once the screen has had six to settle.
share_at_rest() {
    local data before game
    data=$(mktemp -d -p "$work")
    cp -r "$work/$2/." "$data"
    taskset -c "$core" "$1/crumbtrail" --data-dir "$data" >/dev/null 2>&1 &
    game=$!
    sleep 6
    [[ -s $work/size ]] || xdotool search --name '^Crumbtrail$' getwindowgeometry |
        sed -n 's/.*Geometry: //p' >"$work/size"
    before=$(nanoseconds_of_work $game)
    sleep 10
    awk "BEGIN { printf \"%.2f\", ($(nanoseconds_of_work $game) - $before) / 1e8 }"
    kill $game && wait $game || true
}

median() { printf '%s\n' "$@" | sort -g | sed -n 2p; }

medians=()  # for each build, the screens' medians in turn
for screen in "${screens[@]}"; do
    runs=()
    for _ in 1 2 3; do
        for i in "${!bins[@]}"; do runs[i]+="$(share_at_rest "${bins[i]}" "$screen") "; done
    done
    line="$(head -1 "$work/size"), $screen:"
    for i in "${!bins[@]}"; do
        # shellcheck disable=SC2086
        middle=$(median ${runs[i]})
        medians[i]+="$middle "
        line+=" $middle% (${runs[i]% })"
        ((i == ${#bins[@]} - 1)) || line+=" against"
    done
    echo "$line"
done

# The floor beneath all three: a bare SDL window of the same size that only moves a square and plays a tune.
bare_share() {
    local size share
    size=$(head -1 "$work/size" | tr x /)
    share=$(taskset -c "$core" "${bins[0]}/bench_bare_window" --benchmark_filter="/$size/" 2>/dev/null |
        sed -n 's/.*share=\([0-9.]*\).*/\1/p')
    [[ -n $share ]] || { echo "the bare window did not run" >&2 && exit 1; }
    printf '%.2f' "$share"
}
bare=()
for _ in 1 2 3; do
    share=$(bare_share)
    bare+=("$share")
done
floor=$(median "${bare[@]}")
echo "$(head -1 "$work/size"), a bare window: $floor% (${bare[*]})"
# Each screen as a multiple of the bare window of the same run.
line="$(head -1 "$work/size"), times the bare window:"
for i in "${!bins[@]}"; do
    read -r -a shares <<<"${medians[i]}"
    for s in "${!screens[@]}"; do
        line+=" ${screens[s]} $(awk "BEGIN { printf \"%.2f\", ${shares[s]} / $floor }")"
        ((s == ${#screens[@]} - 1)) || line+=","
    done
    ((i == ${#bins[@]} - 1)) || line+=" against"
done
echo "$line"
