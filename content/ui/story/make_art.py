#!/usr/bin/env python3
"""Writes the story screens' SVG art (art/) and the sample story pictures (bundle/) from the
sample tables: group title cards, notes (book covers) per tab and band, chapter and part title
plates and the characters' stamps. Run it after changing the sample stories; the build
rasterises the SVGs."""
import csv
import os

HERE = os.path.dirname(os.path.abspath(__file__))
MST = os.path.join(HERE, '..', '..', 'mst')
FONT = 'font-family="DejaVu Sans"'


def write(path, body, w, h):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}</svg>\n')


def rows(table):
    with open(os.path.join(MST, table + '.csv'), newline='') as f:
        return list(csv.DictReader(f))


def esc(text):
    return text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')


ART = os.path.join(HERE, 'art')
BUNDLE = os.path.join(HERE, 'bundle')

# --- screen art ---
write(os.path.join(ART, 'story_bg.svg'), '''<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="#EFE4FF"/><stop offset="0.55" stop-color="#FCE8F1"/><stop offset="1" stop-color="#FFF1DE"/></linearGradient>
<radialGradient id="b" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.7"/>
<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>
<rect width="1920" height="1080" fill="url(#g)"/>
<circle cx="260" cy="220" r="180" fill="url(#b)"/><circle cx="1650" cy="160" r="140" fill="url(#b)"/>
<circle cx="1500" cy="880" r="230" fill="url(#b)"/><circle cx="420" cy="900" r="120" fill="url(#b)"/>
<g fill="#B9A3EA" opacity="0.35"><circle cx="980" cy="120" r="6"/><circle cx="1180" cy="260" r="4"/><circle cx="760" cy="300" r="5"/>
<circle cx="1320" cy="520" r="4"/><circle cx="600" cy="640" r="6"/><circle cx="1760" cy="620" r="5"/></g>
<path d="M0 990 C 420 930 760 1060 1160 1000 S 1700 960 1920 1010 L1920 1080 L0 1080 Z" fill="#FFFFFF" opacity="0.55"/>
''', 1920, 1080)

write(os.path.join(ART, 'book.svg'), '''<defs><linearGradient id="spine" x1="0" x2="1"><stop offset="0.44" stop-color="#000" stop-opacity="0"/>
<stop offset="0.5" stop-color="#6B4E2E" stop-opacity="0.35"/><stop offset="0.56" stop-color="#000" stop-opacity="0"/></linearGradient></defs>
<rect x="6" y="14" width="948" height="632" rx="26" fill="#4B3A78"/>
<rect x="0" y="0" width="960" height="640" rx="26" fill="#6A52B0"/>
<rect x="26" y="22" width="454" height="596" rx="10" fill="#FFFDF7"/>
<rect x="480" y="22" width="454" height="596" rx="10" fill="#FFFDF7"/>
<rect x="26" y="22" width="908" height="596" fill="url(#spine)"/>
<g stroke="#EFE6D4" stroke-width="2"><line x1="520" y1="470" x2="900" y2="470"/><line x1="520" y1="510" x2="900" y2="510"/>
<line x1="520" y1="550" x2="900" y2="550"/></g>
''', 960, 640)

write(os.path.join(ART, 'page_note_default.svg'), '''<rect width="420" height="560" rx="8" fill="#F3ECDD"/>
<rect x="24" y="24" width="372" height="512" rx="6" fill="none" stroke="#D9CCB0" stroke-width="4" stroke-dasharray="14 10"/>
<text x="210" y="296" ''' + FONT + ''' font-size="34" fill="#C2B190" text-anchor="middle">STORY</text>
''', 420, 560)
write(os.path.join(ART, 'page_chapter_default.svg'), '''<rect width="400" height="150" rx="12" fill="#EDE4F9"/>
<rect x="10" y="10" width="380" height="130" rx="8" fill="none" stroke="#C9B8EC" stroke-width="3"/>
''', 400, 150)
write(os.path.join(ART, 'page_part_default.svg'), '''<rect width="400" height="280" rx="10" fill="#F1EADB"/>
<path d="M40 240 L140 130 L210 200 L270 150 L360 240 Z" fill="#DCCFB5"/><circle cx="300" cy="90" r="30" fill="#E6DAC3"/>
''', 400, 280)
write(os.path.join(ART, 'stamp_default.svg'), '''<circle cx="90" cy="90" r="80" fill="none" stroke="#D8C9F0" stroke-width="6" stroke-dasharray="16 10"/>
''', 180, 180)

write(os.path.join(ART, 'cell.svg'), '''<rect x="4" y="6" width="592" height="104" rx="20" fill="#000000" opacity="0.08"/>
<rect x="0" y="0" width="592" height="104" rx="20" fill="#FFFFFF"/>
<rect x="0" y="0" width="14" height="104" rx="7" fill="#B49BEF"/>
''', 600, 112)
write(os.path.join(ART, 'cell_focus.svg'), '''<rect x="4" y="4" width="604" height="116" rx="24" fill="none" stroke="#E83F86" stroke-width="8"/>
''', 612, 124)
write(os.path.join(ART, 'badge_new.svg'), '''<rect width="92" height="40" rx="20" fill="#E83F86"/>
<text x="46" y="29" ''' + FONT + ''' font-weight="bold" font-size="24" fill="#FFFFFF" text-anchor="middle">NEW</text>
''', 92, 40)
write(os.path.join(ART, 'mark_complete.svg'), '''<rect width="176" height="40" rx="20" fill="#F5B83D"/>
<text x="88" y="28" ''' + FONT + ''' font-weight="bold" font-size="22" fill="#FFFFFF" text-anchor="middle">COMPLETE</text>
''', 176, 40)
write(os.path.join(ART, 'icon_read.svg'), '''<circle cx="28" cy="28" r="26" fill="#7BC67E"/>
<path d="M15 29 L25 39 L42 19" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>
''', 56, 56)
write(os.path.join(ART, 'icon_unread.svg'), '''<circle cx="28" cy="28" r="26" fill="#E83F86"/><circle cx="28" cy="28" r="9" fill="#FFFFFF"/>
''', 56, 56)
write(os.path.join(ART, 'icon_lock.svg'), '''<circle cx="28" cy="28" r="26" fill="#8C8C9A"/>
<rect x="17" y="26" width="22" height="17" rx="3" fill="#FFFFFF"/>
<path d="M21 26 V20 a7 7 0 0 1 14 0 V26" fill="none" stroke="#FFFFFF" stroke-width="4"/>
''', 56, 56)
write(os.path.join(ART, 'arrow_left.svg'), '''<circle cx="56" cy="56" r="52" fill="#FFFFFF" opacity="0.92"/>
<path d="M66 30 L38 56 L66 82" fill="none" stroke="#7B5BD6" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>
''', 112, 112)
write(os.path.join(ART, 'arrow_right.svg'), '''<circle cx="56" cy="56" r="52" fill="#FFFFFF" opacity="0.92"/>
<path d="M46 30 L74 56 L46 82" fill="none" stroke="#7B5BD6" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>
''', 112, 112)
write(os.path.join(ART, 'summary_panel.svg'), '''<rect width="900" height="150" rx="24" fill="#FFFFFF" opacity="0.94"/>
<rect x="0" y="0" width="900" height="10" rx="5" fill="#B49BEF"/>
''', 900, 150)
write(os.path.join(ART, 'list_panel.svg'), '''<rect width="660" height="760" rx="32" fill="#FFFFFF" opacity="0.55"/>
''', 660, 760)
for name, color in (('tab_both', '#7B5BD6'), ('tab_single', '#E83F86')):
    write(os.path.join(ART, name + '.svg'), f'''<rect width="300" height="84" rx="42" fill="{color}"/>
<rect x="6" y="6" width="288" height="72" rx="36" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.6"/>
''', 300, 84)
write(os.path.join(ART, 'tab_off.svg'), '''<rect width="300" height="84" rx="42" fill="#FFFFFF"/>
<rect x="3" y="3" width="294" height="78" rx="39" fill="none" stroke="#C9B8EC" stroke-width="4"/>
''', 300, 84)
write(os.path.join(ART, 'title_frame.svg'), '''<rect x="6" y="10" width="388" height="548" rx="28" fill="#000" opacity="0.12"/>
<rect x="0" y="0" width="388" height="548" rx="28" fill="none" stroke="#FFFFFF" stroke-width="10"/>
''', 400, 560)

for name, top, bottom in (('story_bg_truv', '#FFE3F0', '#FFD0E4'), ('story_bg_plomre', '#E2E8FF', '#CFD9FF')):
    write(os.path.join(ART, name + '.svg'), f'''<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>
<rect width="1920" height="1080" fill="url(#g)"/>
<g fill="#FFFFFF" opacity="0.45"><circle cx="1700" cy="180" r="160"/><circle cx="220" cy="880" r="210"/>
<circle cx="1180" cy="980" r="90"/></g>
''', 1920, 1080)
write(os.path.join(ART, 'page_turn.svg'), '''<rect width="454" height="596" rx="10" fill="#FFFDF7"/>
<rect width="40" height="596" fill="#6B4E2E" opacity="0.08"/>
''', 454, 596)

# --- sample pictures ---
groups = {g['id']: g for g in rows('group')}
characters = {c['id']: c['name'] for c in rows('character')}
stories = rows('story')
parts = rows('story_part')


def shade(hexcolor, k):
    r, g, b = (int(hexcolor[i:i + 2], 16) for i in (0, 2, 4))
    return '#%02X%02X%02X' % tuple(min(255, int(c + (255 - c) * k)) if k > 0 else int(c * (1 + k)) for c in (r, g, b))


for gid in sorted({s['master_group_id'] for s in stories}):
    g = groups.get(gid, {'name': 'Group ' + gid, 'image_color': '9A9A9A'})
    c = g['image_color']
    write(os.path.join(BUNDLE, 'StoryTitle', gid + '.svg'), f'''<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="{shade(c, 0.45)}"/><stop offset="1" stop-color="#{c}"/></linearGradient></defs>
<rect width="380" height="540" rx="26" fill="url(#g)"/>
<g fill="#FFFFFF" opacity="0.55"><circle cx="70" cy="90" r="8"/><circle cx="300" cy="60" r="5"/><circle cx="320" cy="200" r="7"/>
<circle cx="60" cy="260" r="5"/></g>
<path d="M190 120 l22 46 50 6 -37 34 10 50 -45 -25 -45 25 10 -50 -37 -34 50 -6 z" fill="#FFFFFF" opacity="0.85"/>
<rect x="30" y="380" width="320" height="120" rx="18" fill="#FFFFFF" opacity="0.92"/>
<text x="190" y="434" {FONT} font-weight="bold" font-size="44" fill="{shade(c, -0.35)}" text-anchor="middle">{esc(g['name'])}</text>
<text x="190" y="478" {FONT} font-size="24" fill="{shade(c, -0.2)}" text-anchor="middle">STORY</text>
''', 380, 540)
    for prefix, label in (('s', 'Side &amp; Event'), ('n', 'Main Story')):
        band = {'TRUV': 1, 'PLOMRE': 2, 'KORVENDA': 3, 'ULVENA': 4}.get(g.get('category', ''), 0)
        write(os.path.join(BUNDLE, 'StoryNote', f'note_{prefix}_{band:02d}.svg'), f'''<rect width="420" height="560" rx="10" fill="{shade(c, 0.25)}"/>
<rect x="22" y="22" width="376" height="516" rx="8" fill="none" stroke="#FFFFFF" stroke-width="4"/>
<rect x="60" y="190" width="300" height="170" rx="12" fill="#FFFFFF" opacity="0.9"/>
<text x="210" y="262" {FONT} font-weight="bold" font-size="46" fill="{shade(c, -0.4)}" text-anchor="middle">{esc(g['name'])}</text>
<text x="210" y="318" {FONT} font-size="28" fill="{shade(c, -0.25)}" text-anchor="middle">{label}</text>
<g fill="#FFFFFF" opacity="0.7"><circle cx="90" cy="90" r="10"/><circle cx="330" cy="470" r="12"/><circle cx="340" cy="100" r="6"/></g>
''', 420, 560)

for s in stories:
    g = groups.get(s['master_group_id'], {'image_color': '9A9A9A'})
    c = g['image_color']
    title = s['name'].split(': ', 1)
    head, name = (title[0], title[1]) if len(title) == 2 else ('', title[0])
    write(os.path.join(BUNDLE, 'StoryChapterTitle', s['image_name'] + '.svg'), f'''<rect width="400" height="150" rx="12" fill="#FFFFFF"/>
<rect x="0" y="0" width="400" height="46" rx="12" fill="#{c}"/><rect x="0" y="30" width="400" height="16" fill="#{c}"/>
<text x="200" y="33" {FONT} font-weight="bold" font-size="24" fill="#FFFFFF" text-anchor="middle">{esc(head or s['type'].title())}</text>
<text x="200" y="110" {FONT} font-weight="bold" font-size="34" fill="{shade(c, -0.45)}" text-anchor="middle">{esc(name)}</text>
''', 400, 150)

for p in parts:
    story = next((s for s in stories if s['id'] == p['master_story_id']), None)
    c = groups.get(story['master_group_id'], {'image_color': '9A9A9A'})['image_color'] if story else '9A9A9A'
    title = p['name'].split(': ', 1)
    head, name = (title[0], title[1]) if len(title) == 2 else ('', title[0])
    write(os.path.join(BUNDLE, 'StoryPartTitle', p['image_name'] + '.svg'), f'''<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="{shade(c, 0.6)}"/><stop offset="1" stop-color="{shade(c, 0.2)}"/></linearGradient></defs>
<rect width="400" height="280" rx="10" fill="url(#sky)"/>
<path d="M0 220 C 90 170 170 230 260 190 S 360 170 400 190 L400 280 L0 280 Z" fill="{shade(c, -0.1)}" opacity="0.6"/>
<circle cx="320" cy="70" r="34" fill="#FFFFFF" opacity="0.75"/>
<rect x="20" y="200" width="360" height="64" rx="12" fill="#FFFFFF" opacity="0.92"/>
<text x="36" y="226" {FONT} font-size="18" fill="{shade(c, -0.25)}">{esc(head)}</text>
<text x="36" y="254" {FONT} font-weight="bold" font-size="24" fill="{shade(c, -0.5)}">{esc(name)}</text>
''', 400, 280)

for cid in sorted({p['stamp_character_id'] for p in parts}):
    name = characters.get(cid, '?')
    gid = cid[0]
    c = groups.get(gid, {'image_color': '9A9A9A'})['image_color']
    initials = ''.join(w[0] for w in name.split()[:2])
    write(os.path.join(BUNDLE, 'StoryStamp', f'stamp_{int(cid):05d}.svg'), f'''<circle cx="90" cy="90" r="84" fill="#{c}"/>
<circle cx="90" cy="90" r="70" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-dasharray="10 6"/>
<text x="90" y="106" {FONT} font-weight="bold" font-size="50" fill="#FFFFFF" text-anchor="middle">{esc(initials)}</text>
''', 180, 180)
