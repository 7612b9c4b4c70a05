#!/usr/bin/env python3
"""Draws the bot's win rate on each level, from the lines of `playtest bot`, as the picture of docs/levels.md.

    playtest bot 1-270 --runs 100 --seed 1500000 > runs.jsonl
    tools/levels/win_rates.py < runs.jsonl > docs/pictures/win_rates.svg

The figures that the guide's table quotes go to standard error.
"""
import collections
import json
import sys

LEVELS = 270
WINDOW = 15  # levels in the running mean
LEFT, RIGHT, TOP, BOTTOM = 44, 908, 34, 244
BANDS = [(1, 20), (21, 90), (91, 180), (181, 270)]


def rates(lines):
    played, won = collections.Counter(), collections.Counter()
    for line in lines:
        if not line.strip():
            continue
        run = json.loads(line)
        if run["result"] == "fault":
            raise SystemExit(f"level {run['level']}, seed {run['seed']}: {run['fault']}")
        played[run["level"]] += 1
        won[run["level"]] += run["result"] == "won"
    missing = [level for level in range(1, LEVELS + 1) if not played[level]]
    if missing:
        raise SystemExit(f"no runs of the levels {missing}")
    return [won[level] / played[level] for level in range(1, LEVELS + 1)]


def x_of(level):
    return LEFT + (RIGHT - LEFT) * (level - 0.5) / LEVELS


def y_of(rate):
    return BOTTOM - (BOTTOM - TOP) * rate


def picture(rate):
    out = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 920 280" font-family="sans-serif" '
           'font-size="12" fill="#6b2140">', '<rect width="920" height="280" fill="#fff6e3"/>']
    for share in range(0, 101, 25):
        y = y_of(share / 100)
        out.append(f'<path d="M{LEFT} {y:.1f}h{RIGHT - LEFT}" stroke="#e8d3b0"/>'
                   f'<text x="{LEFT - 4}" y="{y + 4:.1f}" text-anchor="end">{share}%</text>')
    for first in range(31, LEVELS, 30):
        x = x_of(first - 0.5)
        out.append(f'<path d="M{x:.1f} {TOP}V{BOTTOM}" stroke="#e8d3b0" stroke-dasharray="3 3"/>')
    bars = "".join(f"M{x_of(level):.1f} {BOTTOM}V{y_of(r):.1f}" for level, r in enumerate(rate, 1))
    out.append(f'<path stroke="#ff6fa5" stroke-width="2.4" d="{bars}"/>')
    means = []
    for level in range(1, LEVELS + 1):
        near = rate[max(0, level - 1 - WINDOW // 2):level + WINDOW // 2]
        means.append(f"{x_of(level):.1f},{y_of(sum(near) / len(near)):.1f}")
    out.append(f'<polyline fill="none" stroke="#6b2140" stroke-width="2.5" points="{" ".join(means)}"/>')
    for level in [1] + list(range(30, LEVELS + 1, 30)):
        out.append(f'<text x="{x_of(level):.0f}" y="262" text-anchor="middle">{level}</text>')
    out.append(f'<text x="{LEFT}" y="20">The bot\'s wins on each level, and their mean over fifteen levels; '
               'the dashes part the chapters</text></svg>')
    return "\n".join(out) + "\n"


def main():
    rate = rates(sys.stdin)
    sys.stdout.write(picture(rate))
    for first, last in BANDS:
        band = rate[first - 1:last]
        print(f"levels {first} to {last}: mean {100 * sum(band) / len(band):.0f}%, "
              f"lowest {100 * min(band):.0f}%", file=sys.stderr)


if __name__ == "__main__":
    main()
