#!/usr/bin/env python3
"""Gives every sound key of the client a sample sound in content/mst.

Reads the key texts "<Screen>_<Kind>_<Name>" from src/tarsk/sound/SoundKey.h and, for each key
that sound_key.csv lacks, appends a row there and a row to bgm.csv (cue "<Screen>_<Name>" in
the sheet BGM_SCENE) or se.csv (cue "<Screen>_<Name>" in the sheet SE_<SCREEN>). Existing rows
are kept as they are. Then run make_banks.py to write the banks of the new cues.
Run: python3 content/sound/make_sound_keys.py
"""
import csv, os, re, sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
MST = os.path.join(ROOT, "content", "mst")
KEYS_HEADER = os.path.join(ROOT, "src", "tarsk", "sound", "SoundKey.h")


def read(table):
    with open(os.path.join(MST, table + ".csv"), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def append(table, fields, new_rows):
    if not new_rows:
        return
    path = os.path.join(MST, table + ".csv")
    with open(path, "rb") as f:
        ends_with_newline = f.read().endswith(b"\n")
    with open(path, "a", newline="", encoding="utf-8") as f:
        if not ends_with_newline:
            f.write("\n")
        w = csv.DictWriter(f, fieldnames=fields, lineterminator="\n")
        for r in new_rows:
            w.writerow(r)


def main():
    with open(KEYS_HEADER, encoding="utf-8") as f:
        keys = sorted(set(re.findall(r'"([A-Za-z0-9]+)_(Bgm|Se)_([A-Za-z0-9_]+)"', f.read())))
    known = {r["key"] for r in read("sound_key")}
    tables = {"BGM": read("bgm"), "SE": read("se")}
    next_id = {t: max([int(r["id"]) for r in rows] + [0]) + 1 for t, rows in tables.items()}
    cues = {t: {(r["cue_sheet_name"], r["cue_name"]): int(r["id"]) for r in rows} for t, rows in tables.items()}
    new_keys, new_sounds = [], {"BGM": [], "SE": []}
    for screen, kind, name in keys:
        key = "%s_%s_%s" % (screen, kind, name)
        if key in known:
            continue
        sound_type = "BGM" if kind == "Bgm" else "SE"
        sheet = "BGM_SCENE" if sound_type == "BGM" else "SE_" + screen.upper()
        cue = "%s_%s" % (screen, name)
        if (sheet, cue) not in cues[sound_type]:
            cues[sound_type][(sheet, cue)] = next_id[sound_type]
            new_sounds[sound_type].append({"id": next_id[sound_type], "num": 0, "cue_sheet_name": sheet,
                                           "cue_name": cue, "master_release_label_id": 1})
            next_id[sound_type] += 1
        new_keys.append({"key": key, "sound_type": sound_type, "master_sound_id": cues[sound_type][(sheet, cue)],
                         "master_sound_num": 0, "master_release_label_id": 1})
    fields = ["id", "num", "cue_sheet_name", "cue_name", "master_release_label_id"]
    append("bgm", fields, new_sounds["BGM"])
    append("se", fields, new_sounds["SE"])
    append("sound_key", ["key", "sound_type", "master_sound_id", "master_sound_num", "master_release_label_id"], new_keys)
    print("added", len(new_keys), "sound keys,", len(new_sounds["BGM"]), "BGM and", len(new_sounds["SE"]), "SE rows")


if __name__ == "__main__":
    sys.exit(main())
