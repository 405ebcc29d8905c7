#!/usr/bin/env python3
"""Draws the sample album's SVG art (written by make_sample_album.py) and packs it into the
album's archives, laid out as the album content server serves them:

  <out>/GroupThumbnail/<thumbnail path>.astc.zip   the series thumbnail
  <out>/CardThumbnail/<series id>.zip              the card thumbnails of a series (and party pictures)
  <out>/Card/<card id>.zip                         the card pictures, plain and signed
  <out>/SampleAlbum.json                           the cards of the sample (offline) album
  <out>/faults/wrong-password.zip                  an archive under another password (tests)

usage: make_album_archives.py --tool LUMEVA_ALBUM --rsvg RSVG_CONVERT --out DIR [--stamp FILE]"""
import argparse
import shutil
import atexit
import csv
import json
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
MST = os.path.join(HERE, "..", "..", "mst")
CARD_SIZE = (480, 640)
THUMB_SIZE = (150, 200)
SERIES_SIZE = (320, 200)
PARTY_SIZE = (640, 400)


def rows(name):
    with open(os.path.join(MST, name + ".csv"), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--rsvg", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--stamp")
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="album-art-")
    # The drawn pictures are only steps on the way to the archives: the folder goes at the end.
    atexit.register(shutil.rmtree, work, True)

    def draw(svg, size, tag):
        png = os.path.join(work, tag + "_" + os.path.basename(svg)[:-4] + ".png")
        subprocess.run([args.rsvg, "-w", str(size[0]), "-h", str(size[1]), svg, "-o", png], check=True)
        return png

    def pack(path, entries, password=None):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        cmd = [args.tool, "pack", path]
        if password:
            cmd += ["--password", password]
        cmd += [f"{entry}={png}" for entry, png in entries]
        subprocess.run(cmd, check=True)

    sample = os.path.join(HERE, "sample")
    units = rows("album_unit_m")
    cards = {c["card_id"]: c for c in rows("album_card_m")}
    for series in rows("album_series_m"):
        name = series["thumbnail_path"]
        if name:
            png = draw(os.path.join(sample, "series", name + ".svg"), SERIES_SIZE, "series")
            pack(os.path.join(args.out, "GroupThumbnail", name + ".astc.zip"), [(name + ".astc", png)])
    thumbs = {}
    for unit in units:
        for key in ("normal_card_id", "rank_max_card_id"):
            card = cards.get(unit[key])
            if card is None:
                continue
            full, small = [], thumbs.setdefault(unit["album_series_id"], [])
            for asset, thumb in ((card["asset_name"], card["thumbnail_name"]), (card["signed_asset_name"], card["signed_thumbnail_name"])):
                if not asset:
                    continue
                svg = os.path.join(sample, "card", asset + ".svg")
                full.append((asset + ".astc", draw(svg, CARD_SIZE, "card")))
                if thumb:
                    small.append((thumb + ".astc", draw(svg, THUMB_SIZE, "thumb")))
            pack(os.path.join(args.out, "Card", card["card_id"] + ".zip"), full)
    multi = rows("album_multi_unit_m")
    series_of = {u["unit_id"]: u["album_series_id"] for u in units}
    for m in multi:
        name = m["multi_card_name"]
        series = series_of.get(m["unit_id"])
        if name and series and all(e[0] != name + ".astc" for e in thumbs.get(series, [])):
            thumbs.setdefault(series, []).append((name + ".astc", draw(os.path.join(sample, "party", name + ".svg"), PARTY_SIZE, "party")))
    for series, entries in sorted(thumbs.items()):
        pack(os.path.join(args.out, "CardThumbnail", series + ".zip"), entries)
    first = next(iter(cards.values()))
    pack(os.path.join(args.out, "faults", "wrong-password.zip"),
         [(first["asset_name"] + ".astc", draw(os.path.join(sample, "card", first["asset_name"] + ".svg"), THUMB_SIZE, "fault"))],
         password="not-the-album-password")
    # The sample album: every unit held; odd units and the party's members evolved; the
    # units with signed pictures signed.
    party = {m["unit_id"] for m in multi}
    album = []
    for unit in units:
        uid = int(unit["unit_id"])
        signed = any(cards.get(unit[k], {}).get("signed_asset_name") for k in ("normal_card_id", "rank_max_card_id"))
        album.append({"master_card_id": uid, "evolve": 1 if (uid % 2 == 1 or unit["unit_id"] in party) else 0,
                      "sign_flag": 1 if signed else 0})
    with open(os.path.join(args.out, "SampleAlbum.json"), "w", encoding="utf-8") as f:
        json.dump({"cards": album}, f, indent=1)
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("done\n")


if __name__ == "__main__":
    main()
