#!/usr/bin/env bash
# What the sound costs in a level at rest, at 480x800 without a GPU: the share of one core that the sound thread takes
# (decoding the tune and mixing), the whole program's share, and its resident memory, each the median of three launches
# pinned to one core (CORE, 1 unless told). Other builds' bin folders, given as arguments, are measured too, launch by
# launch in turn. Run it after ./test, as: bench/sound_thread.sh [BIN...]
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
core=${CORE:-1}

if [[ ${1:-} != --inside ]]; then
    exec xvfb-run -a -s '-screen 0 1280x1000x24' "$0" --inside "$@"
fi
shift
bins=("$here/../build/release/bin" "$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

printf 'pref MathThree_Level_Name 33\nwait 0.1\n' | "${bins[0]}/playtest" run --data-dir "$work/level" - >/dev/null 2>&1
echo '{"firstScene": "GameScene"}' >"$work/level/settings.json"

work_of() { awk '{ sum += $1 } END { printf "%.0f", sum }' "$@"; }
# SDL names its sound thread after the device.
sound_tasks() { grep -l '^SDLAudio' /proc/"$1"/task/*/comm | sed 's/comm$/schedstat/'; }

# "SOUND% ALL% MB" over ten seconds, once the level has had six to settle.
measure() {
    local data game sound_before all_before
    data=$(mktemp -d -p "$work")
    cp -r "$work/level/." "$data"
    taskset -c "$core" "$1/crumbtrail" --data-dir "$data" >/dev/null 2>&1 &
    game=$!
    sleep 6
    mapfile -t sound < <(sound_tasks $game)
    sound_before=$(work_of "${sound[@]}")
    all_before=$(work_of /proc/$game/task/*/schedstat)
    sleep 10
    awk -v sound="$(($(work_of "${sound[@]}") - sound_before))" -v all="$(($(work_of /proc/$game/task/*/schedstat) - all_before))" \
        -v kb="$(awk '/VmRSS/ { print $2 }' /proc/$game/status)" \
        'BEGIN { printf "%.2f %.2f %.1f", sound / 1e8, all / 1e8, kb / 1024 }'
    kill $game && wait $game || true
}

median() { printf '%s\n' "$@" | sort -g | sed -n 2p; }

declare -A runs
for _ in 1 2 3; do
    for i in "${!bins[@]}"; do
        read -r sound all mb <<<"$(measure "${bins[i]}")"
        runs[$i,sound]+="$sound " runs[$i,all]+="$all " runs[$i,mb]+="$mb "
    done
done
for i in "${!bins[@]}"; do
    # shellcheck disable=SC2086
    echo "${bins[i]}: sound thread $(median ${runs[$i,sound]})% (${runs[$i,sound]% }), all $(median ${runs[$i,all]})%" \
        "(${runs[$i,all]% }), resident $(median ${runs[$i,mb]}) MB (${runs[$i,mb]% })"
done
