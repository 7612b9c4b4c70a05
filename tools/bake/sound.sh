#!/usr/bin/env bash
# sound.sh BOOK TITLE SOUNDFONT OUT.ogg: plays one tune of an ABC book and makes a game sound of it.
#
# A tune's notes say how it is finished:
#   N:lasts SECONDS    an effect, faded out at that length
#   N:shape EFFECTS    sox effects applied before that
#   N:loops BEATS      music: what still rings after that many quarter notes is laid over the beginning
set -euo pipefail
book=$1 title=$2 soundfont=$3 out=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

readonly effect_loudness=-19 music_loudness=-26 ceiling=-3 # dB of full scale
readonly rate=44100

# The tune, with the fields of the book's header, which abc2midi would not apply by itself.
awk -v RS= -v title="$title" '
    !/^X:/ { header = $0 }
    /^X:/ && index($0, "\nT:" title "\n") { sub(/\nK:/, "\n" header "\nK:"); print }' "$book" >"$work/tune.abc"
field() { sed -n "s/^$1//p" "$work/tune.abc"; }

# The voices of an effect need not be equally long.
if abc2midi "$work/tune.abc" -o "$work/tune.mid" | grep -E '^(Error|Warning)' | grep -v 'notes long' >&2; then
    echo "$book: mistakes in \"$title\"" >&2
    exit 1
fi
# Loaded this way no channel starts as a piano, whose samples take longer to unpack than any tune takes to play.
# So a tune selects every instrument it uses, the drum kit too.
echo "load $soundfont 0" >"$work/setup"
fluidsynth -niq -o synth.dynamic-sample-loading=1 -o synth.default-soundfont= -o player.reset-synth=0 \
    -f "$work/setup" -r $rate -O float -C 0 -F "$work/played.wav" "$work/tune.mid" >/dev/null

# level FILE STATISTIC TARGET [EFFECTS]: writes the result at that loudness, if its peak allows.
level() {
    local gain
    gain=$(sox -V1 "$1" -n "${@:4}" stats 2>&1 | awk -v name="^$2" -v target="$3" -v ceiling=$ceiling '
        $0 ~ name { wanted = target - $4 }
        /^Pk lev/ { room = ceiling - $4 }
        END { print wanted < room ? wanted : room }')
    sox -V1 -R "$1" -C 4 "$out" gain "$gain"
}

beats=$(field 'N:loops ')
if [[ -n $beats ]]; then
    samples=$((beats * 60 * rate / $(field 'Q:1\/4=')))
    sox -V1 "$work/played.wav" "$work/ring.wav" trim "${samples}s"
    sox -V1 -m "$work/played.wav" "$work/ring.wav" "$work/loop.wav" trim 0 "${samples}s"
    level "$work/loop.wav" 'RMS lev' $music_loudness
else
    length=$(field 'N:lasts ')
    read -ra shape <<<"$(field 'N:shape ')"
    # The shape is timed from the first sound. Some of its effects (bend) delay what they give by a run of silence, or
    # lead in with a murmur, so what comes before -40 dB is trimmed again and the fade-in falls on the sound itself.
    sox -V1 -R "$work/played.wav" "$work/effect.wav" remix - highpass 50 norm -12 silence 1 1s 0.2% "${shape[@]}" \
        silence 1 1s 1% pad 0 "$length" fade h 0.002 "$length" "$(awk "BEGIN { print $length / 3 }")"
    # Its loudest twentieth of a second; sox's meter needs a run-up.
    level "$work/effect.wav" 'RMS Pk' $effect_loudness pad 0.5
fi
