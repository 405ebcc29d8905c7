#!/usr/bin/env python3
"""Writes the sample charts chart_<song>_<level>.json from the music level and live tables.

Notes fall on the song's beat grid (4 lines per beat); harder levels use a finer step and
more doubles, holds and slides. Each chart's combo count (every note except straight-hold
heads and slide middles that continue on their own lane) equals the level's full combo.
Run from anywhere: python3 content/charts/generate_charts.py
"""
import csv
import json
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
MST = os.path.join(HERE, "..", "mst")
LPB = 4
LANES = 9
LEVELS = {"NORMAL": 1, "HARD": 2, "EXPERT": 3, "MASTER": 4}
# Grid step (in 1/4 beats) and the weights of tap, flick, pair, hold, slide, skill, forced group.
STYLE = {
    1: (4, [60, 8, 10, 12, 4, 3, 3]),
    2: (2, [55, 10, 12, 12, 6, 2, 3]),
    3: (2, [45, 12, 16, 13, 9, 2, 3]),
    4: (1, [45, 12, 16, 12, 10, 2, 3]),
}
COUNTS = [1, 1, 2, 1, 2, 1, 3]


def read(name):
    with open(os.path.join(MST, name), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def build(song, level, bpm, target):
    rng = random.Random(song * 100 + level)
    step, weights = STYLE[level]
    rows = []
    busy = [0] * LANES  # grid position until which a lane is taken by a hold
    next_id = [1]
    num = 4 * LPB  # one bar of lead-in

    def t(n):
        return round(60.0 / bpm / LPB * n, 6)

    def add(n, lane, typ=1, parent=0, child=0, force=0):
        row = {"m_Id": next_id[0], "m_Num": n, "m_Line": lane, "m_Time": t(n), "m_Type": typ,
               "m_ChildNum": 0, "m_ChildLine": 0, "m_ParentId": parent, "m_ChildId": child,
               "m_ForceSyncGroupID": force}
        next_id[0] += 1
        rows.append(row)
        return row

    def link(a, b):
        a["m_ChildId"], a["m_ChildNum"], a["m_ChildLine"] = b["m_Id"], b["m_Num"], b["m_Line"]
        b["m_ParentId"] = a["m_Id"]

    def free(n, taken, span=0):
        lanes = [l for l in range(LANES) if busy[l] < n and l not in taken]
        return [l for l in lanes if busy[l] < n + span] if span else lanes

    count = 0
    while count < target:
        left = target - count
        kind = rng.choices(range(7), weights)[0]
        if COUNTS[kind] > left:
            kind = 0
        lanes = free(num, set())
        if len(lanes) < 3:
            kind = 0
        if not lanes:
            num += step
            continue
        if kind == 0:
            add(num, rng.choice(lanes))
        elif kind == 1:
            add(num, rng.choice(lanes), 2)
        elif kind == 2:
            a, b = rng.sample(lanes, 2)
            add(num, a)
            add(num, b)
        elif kind == 3:
            lane = rng.choice(lanes)
            end = num + 2 * LPB
            head = add(num, lane)
            tail = add(end, lane, 2 if rng.random() < 0.3 else 1)
            link(head, tail)
            busy[lane] = end
        elif kind == 4:
            a = rng.choice(lanes)
            b = max(0, min(LANES - 1, a + rng.choice([-2, -1, 1, 2])))
            if b == a or b not in lanes:
                add(num, a)
                count += 1
                num += step
                continue
            mid_n, end_n = num + LPB, num + 2 * LPB
            head, mid, tail = add(num, a), add(mid_n, b), add(end_n, b)
            link(head, mid)
            link(mid, tail)
            busy[a] = mid_n
            busy[b] = end_n
        elif kind == 5:
            add(num, rng.choice(lanes), 3)
        else:
            a, b = rng.sample(lanes, 2)
            add(num, a)
            add(num, b)
            # A note one grid line later, drawn joined to the pair.
            n2 = num + 1
            c = [l for l in free(n2, {a, b}) if abs(l - a) <= 2 or abs(l - b) <= 2]
            if c:
                add(n2, rng.choice(c), 1, force=num)
            else:
                add(n2, [l for l in range(LANES) if l not in (a, b) and busy[l] < n2][0], 1, force=num)
            num += 1
        count += COUNTS[kind]
        num += step
    notes = [{"m_Id": 0, "m_Num": 0, "m_Line": 0, "m_Time": 0.0, "m_Type": 0, "m_ChildNum": 0,
              "m_ChildLine": 0, "m_ParentId": 0, "m_ChildId": 0, "m_ForceSyncGroupID": 0}] + rows
    max_combo = sum(1 for r in notes if r["m_ParentId"] or not r["m_ChildId"] or r["m_ChildLine"] != r["m_Line"]) - 1
    return {"m_ScoreId": song * 10 + level, "m_MaxLane": LANES, "m_SoundName": "", "m_BPM": bpm, "m_LPB": LPB,
            "m_NoteList": [compact(r) for r in notes], "m_MaxConboCount": max_combo}


def compact(row):
    """Drops the link fields that are 0 (the reader's default)."""
    optional = ("m_ChildNum", "m_ChildLine", "m_ParentId", "m_ChildId", "m_ForceSyncGroupID")
    return {k: v for k, v in row.items() if k not in optional or v != 0}


def main():
    bpm = {int(r["master_music_id"]): int(r["bpm"]) for r in read("live.csv")}
    for r in read("music_level.csv"):
        song, level = int(r["master_music_id"]), LEVELS[r["level"]]
        chart = build(song, level, bpm[song], int(r["full_combo"]))
        with open(os.path.join(HERE, r["note_data_file_name"] + ".json"), "w", encoding="utf-8") as f:
            json.dump(chart, f, separators=(",", ":"))
            f.write("\n")


if __name__ == "__main__":
    main()
