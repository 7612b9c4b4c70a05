#!/usr/bin/env python3
"""The shape of the campaign: what the recipes hold, and how the bot fares on them, level by level and chapter by
chapter, against the aims of docs/levels.md.

    playtest bot 1-270 --runs 100 --seed 1300000 > runs.jsonl
    playtest bot <timed levels> --runs 100 --seed 1300000 --tempo 0 > quick.jsonl
    tools/levels/campaign_figures.py runs.jsonl [--quick quick.jsonl] [--levels assets/levels]

Prints the table of the guide and, under it, each level that misses an aim.
"""
import argparse
import collections
import json
import pathlib
import re
import statistics

LEVELS = 270
CHAPTER = 30
TUTORIALS = {1, 2, 3, 4, 7, 9, 10, 12, 15, 18, 23, 27, 34, 39, 44, 50, 62, 236, 237}
BANDS = [(1, 20, None), (21, 90, 75), (91, 180, 60), (181, 270, 45)]
COLOURS = set("bygrnptk")
# The bot's worth of a swap that clears a goal colour's piece or hits ice that a goal asks for; any other piece is
# worth about 1.
GOAL_SWAP = 6.5

# Layers, by their letter in a cell's word.
LAYERS = {"S": "ice", "L": "lock", "F": "lattice", "R": "rock", "J": "jelly", "T": "growing cake", "K": "boss",
          "M": "bread guy", "N": "snowman", "C": "chocolate", "Q": "octopus", "U": "vine", "V": "vine",
          "D": "flip slate", "A": "portal", "B": "portal", "I": "portal", "O": "portal", "H": "wicker", "X": "block"}
# Pieces, by a mark in the piece's part of the word.
PIECES = [("@", "heart cake"), ("l", "lollipop"), ("x", "treasure"), ("$", "silver coin"), ("!", "countdown bomb"),
          ("o", "balloon"), ("%", "pop piece"), ("&", "pop piece"), ("?", "crystal ball"), ("^", "ladybug")]
SPAWNS = {"treasure": "treasure", "climber": "ladybug", "countdown": "countdown bomb", "pop": "pop piece",
          "silver": "silver coin"}
GOAL_WORDS = {"shade": "ice", "roamer": "bread guy", "tree": "growing cake", "jelly": "colour jelly",
              "lollipop": "lollipop", "boss": "boss", "chocolate": "chocolate", "silver": "silver coin", "k": "tomato"}


class Level:
    def __init__(self, number):
        self.number = number
        self.settings = {}
        self.rows = []
        self.mechanics = set()

    @property
    def hexagons(self):
        return "hexagons" in self.settings

    @property
    def moves(self):
        return int(self.settings["moves"]) if "moves" in self.settings else None

    @property
    def timed(self):
        return "seconds" in self.settings

    def cells(self):
        """Each row's words, conveyor marks and lone walls left out."""
        return [[word for word in row if word not in ("|", ">", "<")] for row in self.rows]

    def shape(self):
        rows = [tuple(word != "#" for word in row) for row in self.cells()]
        columns = [x for x in range(max(map(len, rows))) if any(x < len(row) and row[x] for row in rows)]
        rows = [row for row in rows if any(row)]
        return tuple(tuple(row[x] if x < len(row) else False for x in range(columns[0], columns[-1] + 1))
                     for row in rows)

    def width(self):
        return len(self.shape()[0])

    def goal_kinds(self):
        return [goal.split()[0] for goal in self.settings.get("goals", "").split(",") if goal.strip()]


def read_levels(folder):
    levels = {}
    for path in sorted(pathlib.Path(folder).glob("*.txt")):
        level = None
        for line in path.read_text().splitlines():
            text = line.split("//")[0].rstrip()
            if not text:
                continue
            if text[0] in " \t":
                level.rows.append(text.split())
                continue
            for setting in text.split(";"):
                name, _, value = setting.strip().partition(" ")
                if name == "level":
                    level = levels.setdefault(int(value), Level(int(value)))
                elif name == "spawn":
                    kind = value.split()[0]
                    level.settings.setdefault("spawn", []).append(kind)
                else:
                    level.settings[name] = value.strip()
    for level in levels.values():
        level.mechanics = mechanics_of(level)
    return levels


def mechanics_of(level):
    found = set()
    for row in level.rows:
        if row[-1] in (">", "<"):
            found.add("conveyor")
        for word in row:
            if word == "|" or word.endswith("_"):
                found.add("wall")
            if word in ("|", ">", "<", "#"):
                continue
            upper = re.search(r"[A-Z]", word)
            piece, layers = (word[:upper.start()], word[upper.start():]) if upper else (word, "")
            for letter in re.findall(r"[A-Z]", layers):
                found.add(LAYERS.get(letter, ""))
            if re.search(r"G[bygrnptk]", layers):
                found.discard("")
                found.add("colour jelly")
            for mark, name in PIECES:
                if mark in piece:
                    found.add(name)
    found.discard("")
    found.discard("wicker")
    found.discard("block")
    for kind in level.settings.get("spawn", []):
        if kind in SPAWNS:
            found.add(SPAWNS[kind])
    for goal in level.goal_kinds():
        if goal in GOAL_WORDS:
            found.add(GOAL_WORDS[goal])
        elif goal.endswith("^"):
            found.add("ladybug")
        elif goal in ("x1", "x2", "x3", "x4"):
            found.add("treasure")
    if "t" in level.settings.get("colours", "").split():
        found.add("tomato")
    for name in ("hexagons", "bear"):
        if name in level.settings:
            found.add(name)
    if level.timed:
        found.add("clock")
    return found


def read_runs(path):
    runs = collections.defaultdict(list)
    for line in open(path):
        if line.strip():
            run = json.loads(line)
            runs[run["level"]].append(run)
    return runs


def percent(share):
    return f"{100 * share:.0f}%"


def at_least(share, bound):
    """Shares are whole games over games played, and their differences carry the floating point's rounding: 70%
    less 55% comes to a hair under 15 points, and must still count as 15."""
    return share >= bound - 1e-9


class Figures:
    def __init__(self, levels, runs, quick):
        self.levels, self.runs, self.quick = levels, runs, quick
        self.rate = {n: sum(r["result"] == "won" for r in runs[n]) / len(runs[n]) for n in runs}
        self.faults = sum(r["result"] == "fault" for rs in runs.values() for r in rs)
        self.misses = collections.defaultdict(list)

    def miss(self, aim, text):
        self.misses[aim].append(text)

    def wins(self, n):
        return [r for r in self.runs[n] if r["result"] == "won"]

    def three_stars(self, n):
        wins = self.wins(n)
        return sum(r["stars"] == 3 for r in wins) / len(wins) if wins else 0

    def late_wins(self, n):
        # Balloons add to the limit, so the bot reports the moves that each game allowed.
        wins = [r for r in self.wins(n) if r.get("allowed_moves", self.levels[n].moves)]
        if not wins:
            return 0
        return sum(r["moves"] >= r.get("allowed_moves", self.levels[n].moves) - 1 for r in wins) / len(wins)

    def rows(self):
        rows = []
        for first, last, aim in BANDS:
            band = [self.rate[n] for n in range(first, last + 1)]
            mean = statistics.mean(band)
            if aim is None:
                ok = min(band) >= 0.85
                rows.append((f"levels {first} to {last}", "each at least 85%", f"each at least {percent(min(band))}",
                             ok))
            else:
                ok = at_least(0.03, abs(mean - aim / 100))
                rows.append((f"levels {first} to {last}", f"about {aim}%, within 3 points",
                             f"{percent(mean)}, from {percent(min(band))} to {percent(max(band))}", ok))
        rows += [self.chapters(), self.sawtooth(), self.openings(), self.novelty(), self.second_uses(),
                 self.stars(), self.tempo(), self.lateness(), self.widths(), self.shapes(), self.first_screens()]
        return rows

    def chapters(self):
        counts = []
        for first in range(1, LEVELS + 1, CHAPTER):
            easy = sum(self.rate[n] >= 0.8 for n in range(first, first + CHAPTER))
            counts.append(easy)
            if easy < 3:
                self.miss("rests", f"chapter {first // CHAPTER + 1}: {easy} levels at 80% or more")
        return ("levels at 80% or more", "at least 3 a chapter", " ".join(map(str, counts)), min(counts) >= 3)

    def dips(self):
        """Levels 15 points under each of their neighbours, so that the next one is easier too."""
        return [n for n in range(2, LEVELS)
                if at_least(min(self.rate[n - 1], self.rate[n + 1]) - self.rate[n], 0.15)]

    def sawtooth(self):
        dips = self.dips()
        worst = []
        for first in range(1, LEVELS + 1, CHAPTER):
            inside = [n for n in dips if first <= n < first + CHAPTER]
            marks = [first - 1] + inside + [first + CHAPTER]
            gaps = [b - a for a, b in zip(marks, marks[1:])]
            # Within a chapter, dips come 5 to 10 levels apart; its ends need one within 10 levels.
            inner = gaps[1:-1]
            ok = bool(inside) and all(5 <= g <= 10 for g in inner) and gaps[0] <= 10 and gaps[-1] <= 11
            if not ok:
                self.miss("sawtooth", f"chapter {first // CHAPTER + 1}: dips at {inside}")
            worst.append(ok)
        return ("a dip of 15 points", "every 5 to 10 levels, an easier one after",
                f"{sum(worst)} of 9 chapters", all(worst))

    def openings(self):
        jumps = []
        for last in range(CHAPTER, LEVELS, CHAPTER):
            closed = statistics.mean(self.rate[n] for n in range(last - 2, last + 1))
            opened = statistics.mean(self.rate[n] for n in range(last + 1, last + 4))
            jumps.append(round(100 * (closed - opened)))
            if jumps[-1] > 10:
                self.miss("openings", f"level {last + 1}: opens {jumps[-1]} points under the last three of {last}")
        return ("a chapter's first three", "at most 10 points under the last three",
                f"at most {max(jumps)} points under", max(jumps) <= 10)

    def novelty(self):
        seen, pairs, news = set(), set(), []
        for n in range(1, LEVELS + 1):
            mech = self.levels[n].mechanics
            new_pairs = {(a, b) for a in mech for b in mech if a < b} - pairs
            if mech - seen or new_pairs:
                news.append(n)
            seen |= mech
            pairs |= {(a, b) for a in mech for b in mech if a < b}
        gaps = [b - a for a, b in zip(news, news[1:])] + [LEVELS + 1 - news[-1]]
        return ("levels without something new", "at most 40", f"at most {max(gaps) - 1}", max(gaps) - 1 <= 40)

    def second_uses(self):
        first, ok = {}, True
        for n in range(1, LEVELS + 1):
            for m in self.levels[n].mechanics:
                first.setdefault(m, n)
        worst = 0
        for m, intro in sorted(first.items(), key=lambda item: item[1]):
            if intro == 1:
                continue
            later = [n for n in range(intro + 1, LEVELS + 1) if m in self.levels[n].mechanics][:2]
            harder = [round(100 * (self.rate[intro] - self.rate[n])) for n in later]
            far = [n for n in later if n - intro > 10]
            if len(later) < 2 or far or max(harder) > 25:
                ok = False
                self.miss("second uses", f"{m} at {intro} ({percent(self.rate[intro])}): then "
                          + ", ".join(f"{n} ({percent(self.rate[n])})" for n in later))
            worst = max([worst] + harder)
        return ("a mechanic's next two uses", "within 10 levels, at most 25 points harder",
                f"at most {worst} points harder", ok)

    def stars(self):
        low = [n for n in range(1, LEVELS + 1) if self.three_stars(n) < 0.15]
        for n in low:
            self.miss("three stars", f"level {n}: {percent(self.three_stars(n))} of wins")
        least = min(self.three_stars(n) for n in range(1, LEVELS + 1))
        return ("wins with three stars", "at least 15% on every level", f"at least {percent(least)}", not low)

    def tempo(self):
        timed = [n for n in range(1, LEVELS + 1) if self.levels[n].timed]
        if not self.quick:
            return ("timed levels at a quick pace", "within 20 points", "not measured", False)
        gaps = []
        for n in timed:
            if not self.quick[n]:
                self.miss("tempo", f"level {n}: not played at a quick pace")
                gaps.append(100)
                continue
            quick = sum(r["result"] == "won" for r in self.quick[n]) / len(self.quick[n])
            gaps.append(round(100 * abs(quick - self.rate[n])))
            if gaps[-1] > 20:
                self.miss("tempo", f"level {n}: {percent(self.rate[n])}, quick {percent(quick)}")
        return ("timed levels at a quick pace", "within 20 points", f"at most {max(gaps)} points apart",
                max(gaps) <= 20)

    def lateness(self):
        late = {n: self.late_wins(n) for n in range(1, LEVELS + 1)}
        for n, share in late.items():
            if share > 0.35:
                self.miss("late wins", f"level {n}: {percent(share)} of wins on the last two moves")
        return ("wins on the last two moves", "at most 35% on every level", f"at most {percent(max(late.values()))}",
                max(late.values()) <= 0.35)

    def widths(self):
        widths = {n: self.levels[n].width() for n in range(1, LEVELS + 1)}
        nine = sum(w == 9 for w in widths.values()) / LEVELS
        fewest = min(len({widths[n] for n in range(first, first + CHAPTER)}) for first in range(1, LEVELS, CHAPTER))
        ok = nine <= 0.6 and fewest >= 3
        return ("boards nine columns wide", "at most 60%, three widths a chapter",
                f"{percent(nine)}, at least {fewest} widths a chapter", ok)

    def shapes(self):
        uses = collections.defaultdict(list)
        for n in range(1, LEVELS + 1):
            if not self.levels[n].hexagons:
                uses[self.levels[n].shape()].append(n)
        most = max(len(ns) for ns in uses.values())
        for ns in uses.values():
            if len(ns) > 3:
                self.miss("shapes", f"one shape on {ns}")
        return ("uses of a square board's shape", "at most 3", f"at most {most}", most <= 3)


    def first_screens(self):
        """On colour and ice levels, the share of games whose first board offers a swap that clears or hits a goal."""
        shares = {}
        for n in range(1, LEVELS + 1):
            kinds = self.levels[n].goal_kinds()
            runs = [r for r in self.runs[n] if "first_swap_value" in r]
            if runs and any(kind in COLOURS or kind == "shade" for kind in kinds):
                shares[n] = sum(r["first_swap_value"] >= GOAL_SWAP for r in runs) / len(runs)
        if not shares:
            return ("first screens with a move towards the goal", "at least 95% on colour and ice levels",
                    "not measured", False)
        for n, share in shares.items():
            if share < 0.95:
                self.miss("first screens", f"level {n}: {percent(share)} of first boards")
        least = min(shares.values())
        return ("first screens with a move towards the goal", "at least 95% on colour and ice levels",
                f"at least {percent(least)}", least >= 0.95)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("runs")
    parser.add_argument("--quick")
    parser.add_argument("--levels", default=pathlib.Path(__file__).parents[2] / "assets" / "levels")
    parser.add_argument("--list", action="store_true", help="print every level's figures too")
    given = parser.parse_args()
    levels = read_levels(given.levels)
    figures = Figures(levels, read_runs(given.runs), read_runs(given.quick) if given.quick else None)
    print("| aim | should be | is | holds |\n|---|---|---|---|")
    for name, aim, value, ok in figures.rows():
        print(f"| {name} | {aim} | {value} | {'yes' if ok else 'no'} |")
    print(f"\n{figures.faults} faults")
    for aim, texts in figures.misses.items():
        print(f"\n{aim}:")
        for text in texts:
            print(f"  {text}")
    if given.list:
        for n in range(1, LEVELS + 1):
            level = levels[n]
            print(f"{n:3} {percent(figures.rate[n]):>4} stars {percent(figures.three_stars(n)):>4} "
                  f"late {percent(figures.late_wins(n)):>4} w{level.width()} "
                  f"{'T' if n in TUTORIALS else ' '} {' '.join(sorted(level.mechanics))}")


if __name__ == "__main__":
    main()
