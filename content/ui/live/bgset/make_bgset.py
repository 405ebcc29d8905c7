#!/usr/bin/env python3
"""Writes the live's background set live_bgset_001.json: the background movie on its own fitted
area, the stage light parts tinted per band, the looping particles, the star streaks and the
colour grading over all of it (built to BundleObjects/Live/LiveBgSet/)."""
import json
import os

ROOT = "live_bgset_001"


def stretch(**extra):
    r = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    r.update(extra)
    return r


def image(sprite=None, color="#FFFFFFFF"):
    c = [{"type": "CanvasRenderer"}, {"type": "Image", "m_RaycastTarget": False, "m_Color": color}]
    if sprite:
        c[1]["m_Sprite"] = sprite
    return c


def hexc(r, g, b, a):
    return "#%02X%02X%02X%02X" % tuple(round(v * 255) for v in (r, g, b, a))


# Per band: the light parts' tint and the grading's shadows, midtones and highlights (alpha 0.5
# is a neutral brightness). NONE is the stage's own look, for a song of no listed band.
BANDS = [
    ("NONE", (1.0, 1.0, 1.0), (1, 1, 1, 0.5), (1, 1, 1, 0.5), (1, 1, 1, 0.5)),
    ("TRUV", (1.0, 0.55, 0.75), (1.0, 0.45, 0.7, 0.5), (1.0, 0.8, 0.9, 0.52), (1, 1, 1, 0.5)),
    ("PLOMRE", (0.55, 0.75, 1.0), (0.3, 0.5, 1.0, 0.48), (0.8, 0.9, 1.0, 0.5), (1, 1, 1, 0.52)),
    ("KORVENDA", (1.0, 0.82, 0.45), (1.0, 0.7, 0.2, 0.5), (1.0, 0.95, 0.8, 0.53), (1, 1, 1, 0.5)),
    ("ULVENA", (0.7, 0.55, 1.0), (0.55, 0.3, 1.0, 0.47), (0.9, 0.8, 1.0, 0.5), (1, 1, 1, 0.5)),
    ("VALDIMOURA", (0.55, 1.0, 0.7), (0.2, 1.0, 0.5, 0.5), (0.85, 1.0, 0.9, 0.51), (1, 1, 1, 0.5)),
    ("OTHER", (0.9, 0.9, 0.9), (1, 1, 1, 0.5), (1, 1, 1, 0.5), (1, 1, 1, 0.5)),
    ("OSKREL", (1.0, 0.45, 0.4), (1.0, 0.3, 0.25, 0.48), (1.0, 0.85, 0.8, 0.5), (1, 1, 1, 0.53)),
]


def settings():
    out = []
    for name, light, sh, mid, hi in BANDS:
        r, g, b = light
        out.append({
            "category": name,
            "_Livepart": hexc(r, g, b, 1), "_Monitorligh": hexc(r, g, b, 0.9),
            "_Spotlight": hexc(r, g, b, 0.8), "_Footlight": hexc(r, g, b, 1),
            "_Shadows": hexc(*sh), "_Midtones": hexc(*mid), "_Hilights": hexc(*hi),
        })
    return out


def particles(name, x):
    return {"name": name, "active": False,
            "rect": {"anchorMin": [x, 0.15], "anchorMax": [x, 0.15], "sizeDelta": [10, 10]},
            "components": [{"type": "ParticleSystem", "m_Loop": True, "m_Duration": 4, "m_StartLifetime": 3}]}


tree = {
    "name": ROOT,
    "rect": stretch(),
    "components": [{
        "type": "MovieAndColorChangeLiveBg",
        "m_BgCanvasScaler": "BgCanvas",
        "m_BgMoviePlayer": "BgCanvas/BgMovie",
        "m_BgMovieRenderer": "BgCanvas/BgMovie/Movie",
        "m_ColorController": "Grading",
        "m_LiveObjects": ["Lights"],
        "loopParticles": ["Lights/SparkleLeft", "Lights/SparkleRight"],
    }],
    "children": [
        {"name": "BgCanvas",
         "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [1920, 1080]},
         "components": [{"type": "CanvasScaler", "m_UiScaleMode": 1, "m_ReferenceResolution": [1920, 1080],
                         "m_ScreenMatchMode": 1}],
         "children": [
             {"name": "BgMovie", "active": False, "rect": stretch(),
              "components": [{"type": "Lumeva.Scenes.Live.BgMoviePlayer", "m_MoviePlayer": "BgCanvas/BgMovie/Movie",
                              "m_MovieImage": "BgCanvas/BgMovie/Movie"}],
              "children": [
                  # The wide movie is 100 across (19.2 x 100 = 1920); a standard one is drawn 75.
                  {"name": "Movie",
                   "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [19.2, 1080],
                            "scale": [100, 1, 1]},
                   "components": [{"type": "CanvasRenderer"}, {"type": "RawImage", "m_RaycastTarget": False},
                                  {"type": "Tarsk.MoviePlayer"}]},
              ]},
         ]},
        {"name": "Lights", "rect": stretch(),
         "children": [
             {"name": "Livepart", "rect": stretch(anchorMax=[1, 0.34]), "components": image("UI/Live/bg_livepart")},
             {"name": "Monitorlight",
              "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [760, 430],
                       "anchoredPosition": [0, 250]},
              "components": image("UI/Live/bg_monitorlight")},
             {"name": "Spotlight", "rect": stretch(anchorMin=[0, 0.25]), "components": image("UI/Live/bg_spotlight")},
             {"name": "Footlight", "rect": stretch(anchorMax=[1, 0.05]), "components": image("UI/Live/bg_footlight")},
             particles("SparkleLeft", 0.25),
             particles("SparkleRight", 0.75),
         ]},
        {"name": "Star", "rect": stretch(),
         "components": [{"type": "CanvasRenderer"}, {"type": "RawImage", "m_RaycastTarget": False},
                        {"type": "PostStarEffect"}]},
        {"name": "Grading", "rect": stretch(),
         "components": image() + [
             {"type": "PostColorGradingEffect", "_Shadows": "#FFFFFF80", "_Midtones": "#FFFFFF80",
              "_Hilights": "#FFFFFF80"},
             {"type": "CameraColorController", "effect": "Grading", "livepartImage": "Lights/Livepart",
              "monitorlightImage": "Lights/Monitorlight", "spotlightImage": "Lights/Spotlight",
              "footlightImage": "Lights/Footlight", "colorSettings": settings()},
         ]},
    ],
}

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), ROOT + ".json"), "w") as f:
    json.dump(tree, f, indent=1)
    f.write("\n")
