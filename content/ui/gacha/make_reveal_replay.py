#!/usr/bin/env python3
# Writes content/ui/gacha/replay/CardRevealReplay.json: the card detail's replay of a card's
# gacha reveal, made of the reveal screen's own parts (GachaPlayScene.json: its movie players
# and the three card flips, R, SR and UR), so both play the same reveal. Run it after
# make_reveal.py.
import copy
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCENE = os.path.join(HERE, '..', 'scenes', 'GachaPlayScene.json')
OUT = os.path.join(HERE, 'replay', 'CardRevealReplay.json')


def main():
    with open(SCENE, encoding='utf-8') as f:
        scene = json.load(f)
    parts = {c['name']: c for c in scene['children']}
    keep = ['WhiteBg', 'SharedMovie', 'SerifMovie', 'FlipR', 'FlipSR', 'FlipUR']
    # The flips' sounds by event key, as the reveal screen plays them.
    sounds = next(c for c in scene['components'] if c['type'] == 'Lumeva.Scenes.Gacha.SoundContainer')
    root = {
        'name': 'CardRevealReplay',
        'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]},
        'components': [{'type': 'Lumeva.Scenes.Gacha.CardRevealReplayView', 'm_effectSequences': ['FlipR', 'FlipSR', 'FlipUR'],
                        'm_bgMovie': 'SharedMovie', 'm_serifMovie': 'SerifMovie', 'm_soundContainer': '.'},
                       copy.deepcopy(sounds)],
        'children': [copy.deepcopy(parts[name]) for name in keep],
    }
    with open(OUT, 'w', encoding='utf-8') as f:
        f.write(json.dumps(root, indent=1, ensure_ascii=False))


if __name__ == '__main__':
    main()
