#!/usr/bin/env python3
# Writes the scenes of the profile's overlays (../scenes/NameInputScene.json and
# ../scenes/ProfileCardSelectScene.json): each a canvas whose root behaviour makes its content
# from a template of its own (the name input dialog, the card selection), over the profile (10)
# and under the header (100), as the title list's scene is.
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import canvas_root  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, '..', 'scenes')
ORDER = 60


def overlay_scene(name, component, content):
    return canvas_root(name, [{'type': component, 'm_ContentTemplate': content}], [], order=ORDER)


def write(name, tree):
    with open(os.path.join(SCENES, name + '.json'), 'w') as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    write('NameInputScene', overlay_scene('NameInputScene', 'Lumeva.NameInputScene', 'UI/Profile/NameInputDialog'))
    write('ProfileCardSelectScene', overlay_scene('ProfileCardSelectScene', 'Lumeva.ProfileCardSelectScene', 'UI/Book/ProfileCardSelect'))
