# The deck confirmation's template makers share these: where the screen's template and art lie,
# the path its art is read under, and the screen's colours.
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, 'art')
SCENE = os.path.join(HERE, '..', 'scenes', 'DeckConfirmScene.json')
A = 'UI/DeckConfirm/'
VIOLET = '#8A63E8FF'
INK = '#3A2466FF'
SOFT = '#7A5AB8FF'
PINK = '#E83F86FF'
GREY = '#6E5F86FF'
WHITE = '#FFFFFFFF'
