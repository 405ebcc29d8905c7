#!/usr/bin/env python3
"""Makes the sample sound banks of content/mst into content/sound/banks/.

Every cue sheet named in bgm.csv, se.csv and voice.csv becomes "<sheet>.cue" (JSON cue list)
and "<sheet>.waves" (concatenated Ogg Vorbis streams); see docs/sound-banks.md. Music is
synthesised here, voices are spoken by espeak-ng, and oggenc (vorbis-tools) encodes.
Run: python3 content/sound/make_banks.py   (needs espeak-ng and vorbis-tools)
"""
import csv, json, math, os, random, struct, subprocess, sys, tempfile, wave

HERE = os.path.dirname(os.path.abspath(__file__))
MST = os.path.join(HERE, "..", "mst")
OUT = os.path.join(HERE, "banks")
RATE = 22050


def note(n):
    return 440.0 * 2 ** ((n - 69) / 12.0)


def tone(freq, secs, vol=0.3, attack=0.005, decay=None, kind="sine"):
    n = int(secs * RATE)
    decay = secs if decay is None else decay
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-3.0 * t / decay)
        ph = 2 * math.pi * freq * t
        if kind == "square":
            s = 0.6 if math.sin(ph) >= 0 else -0.6
        elif kind == "tri":
            s = 2 / math.pi * math.asin(math.sin(ph))
        else:
            s = math.sin(ph) + 0.3 * math.sin(2 * ph)
        out.append(vol * env * s)
    return out


def mix_into(buf, part, at):
    at = int(at * RATE)
    if len(buf) < at + len(part):
        buf.extend([0.0] * (at + len(part) - len(buf)))
    for i, s in enumerate(part):
        buf[at + i] += s


def song(seed, secs, bpm, root):
    rnd = random.Random(seed)
    beat = 60.0 / bpm
    prog = [[0, 4, 7], [9, 12, 16], [5, 9, 12], [7, 11, 14]]
    scale = [0, 2, 4, 5, 7, 9, 11, 12, 14]
    buf = [0.0] * int(secs * RATE)
    t, bar = 0.0, 0
    while t < secs - beat * 4:
        chord = prog[bar % 4]
        for k in chord:
            mix_into(buf, tone(note(root + k - 12), beat * 4, 0.06, 0.02, beat * 6, "tri"), t)
        for b in range(4):
            mix_into(buf, tone(note(root - 24 + chord[0]), beat * 0.9, 0.12, 0.005, beat), t + b * beat)
            mix_into(buf, tone(60.0, 0.12, 0.25, 0.001, 0.05), t + b * beat)
            for h in range(2):
                step = rnd.choice(scale)
                mix_into(buf, tone(note(root + 12 + step), beat * 0.5, 0.07, 0.004, beat * 0.4, "square"),
                         t + b * beat + h * beat / 2)
        t += beat * 4
        bar += 1
    return buf[: int(secs * RATE)]


def se(kind, seed):
    rnd = random.Random(seed)
    base = 60 + rnd.randint(0, 24)
    if kind == 0:  # click
        return tone(note(base + 12), 0.08, 0.4, 0.001, 0.04)
    if kind == 1:  # two-note chime
        b = tone(note(base), 0.25, 0.3, 0.002, 0.2)
        mix_into(b, tone(note(base + 7), 0.25, 0.3, 0.002, 0.2), 0.08)
        return b
    b = tone(note(base + 5), 0.15, 0.35, 0.001, 0.08, "square")  # tap
    mix_into(b, tone(120.0, 0.08, 0.3, 0.001, 0.03), 0.0)
    return b


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        peak = max(1e-6, max(abs(s) for s in samples))
        g = min(1.0, 0.9 / peak)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s * g)) * 32767)) for s in samples))


def encode(wav, quality="0"):
    ogg = wav[:-4] + ".ogg"
    subprocess.run(["oggenc", "-Q", "-q", quality, "--serial", "1", "-o", ogg, wav], check=True)
    with open(ogg, "rb") as f:
        return f.read()


def speak(text, path, voice):
    subprocess.run(["espeak-ng", "-v", voice, "-s", "165", "-w", path, text], check=True)


def rows(table):
    with open(os.path.join(MST, table + ".csv"), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def write_bank(sheet, waves, cues):
    blob, entries = b"", []
    for data in waves:
        entries.append({"offset": len(blob), "size": len(data)})
        blob += data
    doc = {"format": "lumeva-cue-sheet", "version": 1, "name": sheet, "wave_file": sheet + ".waves",
           "waves": entries, "cues": cues}
    with open(os.path.join(OUT, sheet + ".cue"), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")
    with open(os.path.join(OUT, sheet + ".waves"), "wb") as f:
        f.write(blob)


def chart_seconds(sheet):
    """The time of the last note of the longest chart of the songs whose music the sheet holds."""
    sheets = {r["id"]: r["cue_sheet_name"] for r in rows("bgm")}
    songs = {r["id"] for r in rows("music") if sheets.get(r["master_bgm_id"]) == sheet}
    longest = 0.0
    for r in rows("music_level"):
        if r["master_music_id"] in songs:
            with open(os.path.join(HERE, "..", "charts", r["note_data_file_name"] + ".json"), encoding="utf-8") as f:
                notes = json.load(f)["m_NoteList"]
            longest = max([longest] + [float(n["m_Time"]) for n in notes])
    return longest if longest > 0.0 else 20.0


def main():
    os.makedirs(OUT, exist_ok=True)
    sheets = {}
    for table, cat in (("bgm", "bgm"), ("se", "se"), ("voice", "voice")):
        for r in rows(table):
            if r["cue_sheet_name"].startswith("VOICE_ADV_"):
                continue  # the story voices: make_story_voices.py
            sheets.setdefault(r["cue_sheet_name"], (cat, []))[1].append(r)
    tmp = tempfile.mkdtemp()
    scene_waves = []
    for i, (bpm, root) in enumerate(((100, 60), (120, 65), (90, 57), (132, 62))):
        write_wav(os.path.join(tmp, "scene%d.wav" % i), song(10 + i, 8.0, bpm, root))
        scene_waves.append(encode(os.path.join(tmp, "scene%d.wav" % i), "-1"))
    for sheet, (cat, rs) in sorted(sheets.items()):
        cues, waves = [], []
        if sheet == "BGM_SCENE":
            waves = scene_waves
            for k, r in enumerate(rs):
                cues.append({"name": r["cue_name"], "id": int(r["id"]), "wave": k % len(waves), "loop_start_ms": 0,
                             "loop_end_ms": 0, "volume": 1.0, "category": cat})
        elif sheet.startswith("BGM_MUSIC_") or sheet.startswith("BGM_PREVIEW_"):
            n = int(sheet[-4:])
            # A song plays as long as its longest chart and two seconds more; previews are short.
            secs = chart_seconds(sheet) + 2.0 if "MUSIC" in sheet else 6.0
            path = os.path.join(tmp, sheet + ".wav")
            write_wav(path, song(n, secs, 96 + 12 * n, 57 + 2 * n))
            waves = [encode(path, "-1")]
            cues = [{"name": r["cue_name"], "id": int(r["id"]), "wave": 0, "loop_start_ms": 0, "loop_end_ms": 0,
                     "volume": 1.0, "category": cat} for r in rs]
        elif cat == "se":
            for k in range(min(2, len(rs))):
                path = os.path.join(tmp, "%s_%d.wav" % (sheet, k))
                write_wav(path, se((sum(map(ord, sheet)) + k) % 3 if "TAP" not in sheet else 2, sheet + str(k)))
                waves.append(encode(path, "-1"))
            cues = [{"name": r["cue_name"], "id": int(r["id"]), "wave": k % len(waves), "volume": 0.8,
                     "category": cat} for k, r in enumerate(rs)]
        else:
            lines = ["Hello! Let's do our best today.", "Thank you for coming!"]
            voice = "en+f3" if "CHARA_1" in sheet or "CARD" in sheet else "en+f4"
            for k, text in enumerate(lines):
                path = os.path.join(tmp, "%s_%d.wav" % (sheet, k))
                speak(text, path, voice)
                waves.append(encode(path, "-1"))
            cues = [{"name": r["cue_name"], "id": int(r["id"]), "wave": k % len(waves), "volume": 1.0,
                     "category": cat} for k, r in enumerate(rs)]
        write_bank(sheet, waves, cues)
    print("wrote", len(sheets), "banks to", OUT)


if __name__ == "__main__":
    random.seed(0)
    sys.exit(main())
