#!/usr/bin/env python3
# Writes the effects a text window's character image can wear (AdvCharacterImageController):
# each effect is a template content/ui/adveffect/<Name>/0001.json, built to
# "CommonScene/Prefabs/AdvEffect/<Name>/0001", with its art in content/ui/adveffect/art/
# (built to UI/AdvEffect/). Sparkle: glints around the character; Heart: hearts beside it.
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import image, stretch, write_svg  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, 'art')
SPRITE = 'UI/AdvEffect/'


def star(cx, cy, r, color):
    k = r * 0.22
    return (f'<path d="M{cx} {cy - r} Q{cx + k} {cy - k} {cx + r} {cy} Q{cx + k} {cy + k} {cx} {cy + r} '
            f'Q{cx - k} {cy + k} {cx - r} {cy} Q{cx - k} {cy - k} {cx} {cy - r}Z" fill="{color}"/>')


def make_art():
    os.makedirs(ART, exist_ok=True)
    write_svg(ART, 'sparkle', 160, 160,
              '<defs><radialGradient id="g"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.95"/>'
              '<stop offset="0.35" stop-color="#FFF2A8" stop-opacity="0.55"/><stop offset="1" stop-color="#FFD86A" stop-opacity="0"/>'
              '</radialGradient></defs><circle cx="80" cy="80" r="78" fill="url(#g)"/>'
              + star(80, 80, 70, '#FFFFFF') + star(80, 80, 34, '#FFF6C8'))
    write_svg(ART, 'heart', 140, 128,
              '<defs><linearGradient id="h" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FF9CC8"/>'
              '<stop offset="1" stop-color="#F0487F"/></linearGradient></defs>'
              '<path d="M70 120 C30 92 6 66 6 40 C6 18 22 6 40 6 C54 6 64 14 70 26 C76 14 86 6 100 6 C118 6 134 18 134 40 '
              'C134 66 110 92 70 120Z" fill="url(#h)" stroke="#FFFFFF" stroke-width="6" stroke-linejoin="round"/>'
              '<ellipse cx="40" cy="34" rx="14" ry="9" fill="#FFFFFF" fill-opacity="0.7" transform="rotate(-30 40 34)"/>')


def effect(name, parts):
    return stretch(name, [{'type': 'CanvasGroup', 'm_Interactable': False, 'm_BlocksRaycasts': False}], parts)


def sparkle():
    spots = [(-250, 300, 110), (230, 380, 80), (280, 60, 120), (-300, -40, 70), (-120, 520, 60)]
    return effect('Sparkle', [image(f'Glint{i}', SPRITE + 'sparkle', (x, y), (size, size)) for i, (x, y, size) in enumerate(spots)])


def heart():
    spots = [(260, 220, 90), (330, 420, 60), (-290, 330, 76)]
    return effect('Heart', [image(f'Heart{i}', SPRITE + 'heart', (x, y), (size, size * 128 // 140))
                            for i, (x, y, size) in enumerate(spots)])


def main():
    make_art()
    for e in (sparkle(), heart()):
        folder = os.path.join(HERE, e['name'])
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, '0001.json'), 'w') as f:
            json.dump(e, f, indent=1, ensure_ascii=False)
            f.write('\n')


if __name__ == '__main__':
    main()
