#!/usr/bin/env python3
"""Makes the voices of the sample story parts: for each voiced talk line listed below, espeak-ng
speaks its reading, sox gives it the speaker's pitch, and the lines of one script become the
cue sheet "VOICE_ADV_<scenario id>" in content/sound/banks/ (the bank format of make_banks.py).
The voice rows go at the end of content/mst/voice.csv and their ids into the scripts' talk lines.
Run: python3 content/sound/make_story_voices.py   (needs espeak-ng, sox and vorbis-tools)
"""
import csv
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_banks import MST, encode, write_bank  # noqa: E402

SCENARIO = os.path.join(HERE, "..", "adventure", "Scenario")
# Speaker -> espeak voice and pitch (cents) of the sample characters.
SPEAKERS = {"101": ("en+f3", 350), "102": ("en+f4", 150), "103": ("en+f2", 550)}
# Script, and per voiced line (its text's start) the reading spoken for it.
LINES = {
    "MainStory/00010102.csv": [
        ("みんなの声", "Minna no koe, awasete miyou!"),
        ("せーのっ", "Seeno!"),
    ],
}


def voice_of(sheet, scenario_id, n):
    return scenario_id * 100 + n, "adv_%08d_%02d" % (scenario_id, n)


def speak(reading, speaker, wav, tmp):
    voice, pitch = SPEAKERS[speaker]
    raw = os.path.join(tmp, "raw.wav")
    subprocess.run(["espeak-ng", "-v", voice, "-s", "150", "-w", raw, reading], check=True)
    subprocess.run(["sox", raw, "-r", "22050", "-c", "1", wav, "pitch", str(pitch), "tempo", "1.05", "norm", "-1"], check=True)


def main():
    tmp = tempfile.mkdtemp()
    voice_rows = []
    for script, lines in LINES.items():
        path = os.path.join(SCENARIO, script)
        scenario_id = int(os.path.splitext(os.path.basename(script))[0])
        sheet = "VOICE_ADV_%08d" % scenario_id
        with open(path, encoding="utf-8") as f:
            rows = f.read().splitlines()
        waves, cues = [], []
        for n, (start, reading) in enumerate(lines, 1):
            at = next(i for i, r in enumerate(rows) if "|Talk|" in r and ('"' + start) in r)
            cols = rows[at].split("|")
            voice_id, cue = voice_of(sheet, scenario_id, n)
            cols[5] = str(voice_id)  # line|Talk|name|chara|"text"|voice|volume|view|
            rows[at] = "|".join(cols)
            wav = os.path.join(tmp, cue + ".wav")
            speak(reading, cols[3], wav, tmp)
            waves.append(encode(wav, "-1"))
            cues.append({"name": cue, "id": voice_id, "wave": n - 1, "volume": 1.0, "category": "voice"})
            voice_rows.append([str(voice_id), "0", sheet, cue, "1"])
        write_bank(sheet, waves, cues)
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(rows) + "\n")
    table = os.path.join(MST, "voice.csv")
    with open(table, newline="", encoding="utf-8") as f:
        kept = [r for r in csv.reader(f) if not (len(r) > 2 and r[2].startswith("VOICE_ADV_"))]
    with open(table, "w", newline="", encoding="utf-8") as f:
        csv.writer(f, lineterminator="\n").writerows(kept + voice_rows)
    print("wrote", len(voice_rows), "story voices")


if __name__ == "__main__":
    sys.exit(main())
