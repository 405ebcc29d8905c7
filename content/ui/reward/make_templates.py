#!/usr/bin/env python3
# Writes the reward dialogs' templates: content/ui/reward/SingleRewardDialog.json,
# PlayerRankUpDialog.json, StoryReleaseDialog.json and the micro scene
# content/ui/scenes/SingleRewardDialogScene.json. They share the panel, backdrop and effect of
# the multi-reward dialog (content/ui/periphery/MultiRewardDialog.json), read from there.
# Run it after changing a layout here; the JSON files are what the client reads.
import copy
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, '..', 'scenes')
MULTI = os.path.join(HERE, '..', 'periphery', 'MultiRewardDialog.json')
INK = '#4A3A48FF'
PINK = '#E0457BFF'
WHITE = '#FFFFFFFF'
SOFT = '#8A7484FF'


def node(name, pos=(0, 0), size=(100, 100), comps=None, children=None):
    n = {'name': name, 'rect': {'anchoredPosition': list(pos), 'sizeDelta': list(size)}, 'components': comps or []}
    if children:
        n['children'] = children
    return n


def image(name, sprite, pos=(0, 0), size=(100, 100), children=None, color=None):
    img = {'type': 'Image', 'm_Sprite': sprite, 'm_RaycastTarget': False}
    if color:
        img['m_Color'] = color
    return node(name, pos, size, [{'type': 'CanvasRenderer'}, img], children)


def text(name, pos, size, font, color=INK, align='Center', value='', extra=None, rich=True):
    t = {'type': 'Text', 'm_Color': color, 'm_fontSize': font, 'm_textAlignment': align, 'm_RaycastTarget': False,
         'm_text': value, 'm_enableAutoSizing': True, 'm_fontSizeMin': max(12, font // 2), 'm_fontSizeMax': font}
    if not rich:
        t['m_isRichText'] = False
    return node(name, pos, size, [{'type': 'CanvasRenderer'}, t, {'type': 'Tarsk.TextMeshUI'}] + (extra or []))


def base(name, tag, component, panel_children, keep_fx=True):
    multi = json.load(open(MULTI, encoding='utf-8'))
    root = {'name': name, 'rect': multi['rect'], 'components': [component], 'children': []}
    if tag:
        root['tag'] = tag
    for child in multi['children']:
        if child['name'] == 'Fx' and not keep_fx:
            continue
        if child['name'] != 'Panel':
            root['children'].append(copy.deepcopy(child))
            continue
        panel = copy.deepcopy(child)
        keep = [c for c in panel['children'] if c['name'] in ('Title', 'CloseButton')]
        panel['children'] = keep[:1] + panel_children + keep[1:]
        root['children'].append(panel)
    return root


def single_reward():
    icon = node('Icon', (0, 30), (260, 260), [{'type': 'Tarsk.RewardIcon', 'm_Core': 'Panel/Icon/Body',
                                                'm_LoadingMark': 'Panel/Icon/Loading'}], [
        {'name': 'Frame', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]},
         'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/Nodes/reward_frame', 'm_RaycastTarget': False}]},
        {'name': 'Body', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'anchoredPosition': [0, 4], 'sizeDelta': [-64, -64]},
         'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_RaycastTarget': False, 'm_PreserveAspect': True},
                        {'type': 'Tarsk.RewardIconCore', 'm_BodyImage': 'Panel/Icon/Body'}]},
        image('Loading', 'UI/Nodes/rarity_star', (0, 0), (72, 72), color='#FFFFFF80')])
    children = [
        text('Message', (0, 250), (1100, 96), 34),
        image('Glow', 'UI/Reward/icon_glow', (0, 30), (420, 420)),
        icon,
        node('Node', (0, 0), (0, 0), [{'type': 'Tarsk.RewardDataNode'}], [
            text('CharacterName', (0, -146), (900, 34), 26, '#C0668FFF'),
            text('Eponym', (0, -186), (900, 44), 32, INK),
        ]),
    ]
    comp = {'type': 'Lumeva.SingleRewardDialog', 'm_escapeButton': 'Panel/CloseButton', 'm_TitleText': 'Panel/Title',
            'm_MessageText': 'Panel/Message', 'm_RewardIcon': 'Panel/Icon', 'm_RewardDataNode': 'Panel/Node',
            'm_RewardCharacterNameText': 'Panel/Node/CharacterName', 'm_RewardText': 'Panel/Node/Eponym', 'm_FxRoot': 'Fx'}
    return base('SingleRewardDialog', 'SingleRewardDialog', comp, children)


def player_rank_up():
    children = [
        image('BeforeBadge', 'UI/Reward/rank_badge_old', (-260, 130), (220, 220), [
            text('Label', (0, 48), (180, 34), 24, WHITE, value='RANK'),
            text('Rank', (0, -4), (190, 96), 80, WHITE)]),
        image('Arrow', 'UI/Reward/rank_arrow', (0, 130), (160, 96)),
        node('Ring', (260, 130), (268, 268), [{'type': 'Tarsk.CircularGauge', 'm_TweenGauge': 'Panel/Ring/Fill'}], [
            image('Track', 'UI/Reward/exp_ring_track', (0, 0), (268, 268)),
            node('Fill', (0, 0), (268, 268), [{'type': 'CanvasRenderer'},
                                              {'type': 'Image', 'm_Sprite': 'UI/Reward/exp_ring_fill', 'm_RaycastTarget': False,
                                               'm_Type': 3, 'm_FillMethod': 4, 'm_FillAmount': 0},
                                              {'type': 'Tarsk.TweenGauge', 'm_Image': 'Panel/Ring/Fill'}])]),
        image('AfterBadge', 'UI/Reward/rank_badge', (260, 130), (220, 220), [
            text('Label', (0, 48), (180, 34), 24, WHITE, value='RANK'),
            text('Rank', (0, -4), (190, 96), 80, WHITE)]),
        image('ExpRow', 'UI/Reward/info_row', (0, -40), (1000, 88), [
            text('Label', (-300, 8), (340, 46), 28, SOFT, 'Left', 'TOTAL EXP'),
            text('TotalExp', (250, 8), (420, 50), 36, PINK, 'Right'),
            image('Bar', 'UI/Reward/exp_bar_track', (0, -26), (920, 14), children=[
                node('Mask', (0, 0), (920, 14), [{'type': 'RectMask2D'}], [
                    # The glow at the fill's leading edge is widest halfway through the rank.
                    image('Fill', 'UI/Reward/exp_bar_fill', (-920, 0), (920, 14), children=[
                        image('Glow', 'UI/Reward/exp_bar_fill', (460, 0), (0, 14), color='#FFFFFFB0')]),
                ]),
            ])]),
        # How much the player still needs for the next rank; hidden at the highest rank.
        node('NextRank', (250, -104), (420, 36), [{'type': 'Tarsk.DataNode.UserExpToNextRankLabel'}], [
            text('Word', (-60, 0), (300, 36), 24, SOFT, 'Right', '次のランクまで'),
            text('Value', (150, 0), (120, 36), 28, PINK, 'Right', extra=[{'type': 'Tarsk.DataNode.UserExpToNextRankValue'}])]),
        text('Message', (0, -186), (1100, 100), 32),
        # The player the dialog is about, between the badges: the name (as typed, tags and all)
        # above the arrow, the rank the player now has below it.
        node('Player', (0, 130), (280, 220), None, [
            text('Name', (0, 82), (280, 44), 30, INK, extra=[{'type': 'Tarsk.DataNode.UserName'}], rich=False),
            text('RankWord', (-38, -72), (100, 34), 22, SOFT, 'Right', 'RANK'),
            text('Rank', (50, -72), (60, 40), 30, PINK, 'Left', extra=[{'type': 'Tarsk.DataNode.UserRank'}])]),
    ]
    children[4]['children'][1]['components'].append({'type': 'Tarsk.DataNode.UserTotalExp'})
    children[4]['children'][2]['children'][0]['children'][0]['components'].append(
        {'type': 'Tarsk.DataNode.UserExpToMaskGauge', 'm_from': [-920, 0, 0], 'm_to': [0, 0, 0]})
    children[4]['children'][2]['children'][0]['children'][0]['children'][0]['components'].append(
        {'type': 'Tarsk.DataNode.UserExpToLineWidthGauge', 'm_from': 0, 'm_to': 48})
    comp = {'type': 'Tarsk.PlayerRankUpDialog', 'm_escapeButton': 'Panel/CloseButton', 'm_titleText': 'Panel/Title',
            'm_BeforeRankText': 'Panel/BeforeBadge/Rank', 'm_AfterRankText': 'Panel/AfterBadge/Rank',
            'm_MessageText': 'Panel/Message', 'm_Gauge': 'Panel/Ring', 'm_UserDataNode': 'Panel',
            'm_ExpMaskGauges': ['Panel/ExpRow/Bar/Mask/Fill'], 'm_ExpLineGauges': 'Panel/ExpRow/Bar/Mask/Fill/Glow'}
    root = base('PlayerRankUpDialog', None, comp, children)
    # The panel hands the player's record to the nodes below it.
    next(c for c in root['children'] if c['name'] == 'Panel')['components'].append({'type': 'Tarsk.UserDataNode'})
    return root


def group_rank_up():
    def band(name, pos, band_id):
        return image(name, 'UI/Reward/info_row', pos, (900, 70), [
            text('Label', (-330, 0), (200, 40), 24, SOFT, 'Left'),
            text('Name', (-100, 0), (260, 40), 28, INK, 'Left'),
            text('Before', (180, 0), (100, 44), 32, SOFT),
            text('After', (340, 0), (100, 44), 32, PINK)])
    children = [
        text('TotalLabel', (0, 250), (700, 44), 30, SOFT),
        image('BeforeBadge', 'UI/Reward/rank_badge_old', (-260, 110), (220, 220), [
            text('Label', (0, 48), (180, 34), 24, WHITE, value='RANK'),
            text('Rank', (0, -4), (190, 96), 80, WHITE)]),
        image('Arrow', 'UI/Reward/rank_arrow', (0, 110), (160, 96)),
        image('AfterBadge', 'UI/Reward/rank_badge', (260, 110), (220, 220), [
            text('Label', (0, 48), (180, 34), 24, WHITE, value='RANK'),
            text('Rank', (0, -4), (190, 96), 80, WHITE)]),
        band('Band0', (0, -40), 101), band('Band1', (0, -120), 102), band('Band2', (0, -200), 103),
        image('PowerRow', 'UI/Reward/info_row', (0, -40), (1000, 88), [
            text('Label', (-300, 0), (340, 50), 30, SOFT, 'Left'),
            text('Before', (120, 0), (200, 56), 36, SOFT, 'Right'),
            text('After', (330, 0), (200, 56), 38, PINK, 'Right')]),
        text('Message', (0, -150), (1100, 120), 32),
    ]
    children[7]['active'] = False  # nothing fills the deck power in this client
    comp = {'type': 'Tarsk.GroupRankUpDialog', 'm_escapeButton': 'Panel/CloseButton', 'm_titleText': 'Panel/Title',
            'm_totalBandRankText': 'Panel/TotalLabel', 'm_deckPowerText': 'Panel/PowerRow/Label',
            'm_beforeDeckPowerText': 'Panel/PowerRow/Before', 'm_afterDeckPowerText': 'Panel/PowerRow/After',
            'm_BeforeRankText': 'Panel/BeforeBadge/Rank', 'm_AfterRankText': 'Panel/AfterBadge/Rank', 'm_MessageText': 'Panel/Message',
            'm_bandRankUpList': ['Panel/Band0', 'Panel/Band1', 'Panel/Band2']}
    for i, band_id in enumerate((101, 102, 103)):
        p = 'Panel/Band%d' % i
        children[4 + i]['components'].append({'type': 'Tarsk.BandRankUpItem', 'm_band': band_id, 'm_bandText': p + '/Label',
                                              'm_bandNameText': p + '/Name', 'm_beforeRankText': p + '/Before',
                                              'm_afterRankText': p + '/After'})
    return base('GroupRankUpDialog', None, comp, children)


def story_release():
    children = [
        image('Book', 'UI/Reward/story_book', (0, 150), (200, 160)),
        text('Message', (0, -60), (1100, 260), 34),
    ]
    comp = {'type': 'Tarsk.StoryReleaseDialog', 'm_escapeButton': 'Panel/CloseButton', 'm_Title': 'Panel/Title',
            'm_Message': 'Panel/Message'}
    return base('StoryReleaseDialog', None, comp, children, keep_fx=False)


def prefixed(n, prefix):
    # The node with every path of its components moved under `prefix`.
    n = copy.deepcopy(n)
    def walk(m, top):
        for comp in m.get('components', []):
            for k, v in comp.items():
                if k.startswith('m_') and isinstance(v, str) and (v == top or v.startswith(top + '/') or
                                                                  v.split('/')[0] in names):
                    comp[k] = prefix + '/' + v if v != top else prefix
        for child in m.get('children', []):
            walk(child, top)
    names = {c['name'] for c in n.get('children', [])}
    walk(n, n['name'])
    return n


def due_date():
    multi = json.load(open(MULTI, encoding='utf-8'))
    panel = [c for c in multi['children'] if c['name'] == 'Panel'][0]
    lst = copy.deepcopy([c for c in panel['children'] if c['name'] == 'List'][0])
    frame = copy.deepcopy([c for c in panel['children'] if c['name'] == 'ListFrame'][0])
    row_path = 'Panel/List/View/Content/Row'
    row = prefixed(json.load(open(os.path.join(HERE, '..', 'periphery', 'DueDateDialogScrollItem.json'), encoding='utf-8')),
                   row_path)
    row['name'] = 'Row'
    # Present titles come from the server: shown as plain text.
    for child in row['children']:
        for grand in child.get('children', []):
            for comp in grand['components']:
                if comp['type'] == 'Text':
                    comp['m_isRichText'] = False
    lst['children'][0]['children'][0]['children'] = [row]
    [c for c in lst['components'] if c['type'] == 'Tarsk.SimpleScroll'][0]['m_itemSize'] = 128
    lst['rect']['anchoredPosition'] = [0, -40]
    lst['rect']['sizeDelta'] = [1100, 380]
    frame['rect']['anchoredPosition'] = [0, -40]
    frame['rect']['sizeDelta'] = [1140, 404]
    lst['children'][0]['children'][0]['rect']['sizeDelta'] = [0, 380]
    children = [text('Caution', (0, 232), (1100, 90), 30, '#C0396FFF'), frame, lst]
    comp = {'type': 'Tarsk.DueDateDialog', 'm_escapeButton': 'Panel/CloseButton', 'm_Title': 'Panel/Title',
            'm_Caution': 'Panel/Caution', 'm_Scroll': 'Panel/List'}
    return base('DueDateDialog', None, comp, children, keep_fx=False)


def bond():
    cell = 'Panel/Cell'
    fill = {'type': 'Image', 'm_Sprite': 'UI/Reward/bond_gauge_fill', 'm_RaycastTarget': False, 'm_Type': 3, 'm_FillMethod': 0,
            'm_FillAmount': 0}
    cell_node = node('Cell', (0, 0), (360, 150), [
        {'type': 'Lumeva.KizunaContent', 'nameText': cell + '/Name', 'memberIcon': cell + '/IconFrame/Icon',
         'kizunaText': cell + '/Points', 'kizunaMaxText': cell + '/Max', 'gauge': cell + '/Track/Fill',
         'kizunaGetValueText': cell + '/Gain', 'sameMember': cell + '/Same', 'normalObj': [cell + '/Normal'],
         'centerObj': [cell + '/Leader', cell + '/LeaderBadge']}], [
        image('Normal', 'UI/Reward/bond_cell', (0, 0), (360, 150)),
        image('Leader', 'UI/Reward/bond_cell_leader', (0, 0), (360, 150)),
        image('IconFrame', 'UI/Reward/icon_circle', (-116, 4), (104, 104), [
            node('Icon', (0, 0), (94, 94), [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_RaycastTarget': False,
                                                                         'm_PreserveAspect': True}])]),
        image('LeaderBadge', 'UI/Reward/leader_badge', (-116, -56), (96, 34), [
            text('Label', (0, 0), (90, 30), 20, WHITE, value='LEADER')]),
        text('Name', (62, 44), (220, 40), 26, INK, 'Left', rich=False),
        image('Heart', 'UI/Reward/heart', (-32, 4), (32, 30)),
        text('Points', (20, 4), (120, 36), 26, PINK, 'Right'),
        text('Slash', (92, 2), (20, 30), 20, SOFT, 'Center', '/'),
        text('Max', (140, 2), (80, 30), 20, SOFT, 'Left'),
        image('Track', 'UI/Reward/bond_gauge_track', (62, -30), (220, 20), [
            node('Fill', (0, 0), (220, 20), [{'type': 'CanvasRenderer'}, fill])]),
        text('Gain', (100, -60), (150, 34), 24, '#E08A2BFF', 'Right'),
        text('Same', (-10, -60), (120, 30), 18, SOFT, 'Left', 'SAME'),
    ])
    cell_node['active'] = False
    grid = node('Grid', (0, -30), (1140, 500), [
        {'type': 'GridLayoutGroup', 'm_CellSize': [360, 150], 'm_Spacing': [20, 16], 'm_ChildAlignment': 'UpperCenter'}])
    children = [
        image('GainHeart', 'UI/Reward/heart', (-120, 262), (48, 44)),
        text('Gain', (40, 262), (260, 64), 48, PINK, 'Left'),
        grid, cell_node]
    comp = {'type': 'Lumeva.GetKizunaPointDialog', 'm_escapeButton': 'Panel/CloseButton', 'kizunaContentPrefab': cell,
            'grid': 'Panel/Grid', 'kizunaText': 'Panel/Gain'}
    root = base('GetKizunaPointDialog', None, comp, children, keep_fx=False)
    panel = [c for c in root['children'] if c['name'] == 'Panel'][0]
    title = [c for c in panel['children'] if c['name'] == 'Title'][0]
    title['components'][1]['m_text'] = '絆ポイント獲得'
    return root


def live_rank_up():
    children = [
        image('BeforeBadge', 'UI/Reward/rank_badge_old', (-260, 150), (200, 200), [
            text('Label', (0, 44), (170, 30), 22, WHITE, value='RANK'),
            text('Rank', (0, -4), (180, 90), 74, WHITE)]),
        image('Arrow', 'UI/Reward/rank_arrow', (0, 150), (160, 96)),
        image('AfterBadge', 'UI/Reward/rank_badge', (260, 150), (200, 200), [
            text('Label', (0, 44), (170, 30), 22, WHITE, value='RANK'),
            text('Rank', (0, -4), (180, 90), 74, WHITE)]),
        text('LpRecover', (0, 0), (1000, 56), 36, PINK),
        image('LpRow', 'UI/Reward/info_row', (0, -110), (1000, 88), [
            text('Label', (-300, 0), (340, 50), 30, SOFT, 'Left', '最大LP'),
            text('Before', (60, 0), (140, 56), 36, INK, 'Right'),
            image('Arrow', 'UI/Reward/rank_arrow', (190, 0), (60, 36)),
            text('After', (320, 0), (140, 56), 36, PINK, 'Right')]),
        text('LpUp', (0, -196), (1000, 50), 30, INK),
    ]
    comp = {'type': 'Lumeva.RankUpDialog', 'm_escapeButton': 'Panel/CloseButton', 'BeforeRankText': 'Panel/BeforeBadge/Rank',
            'AfterRankText': 'Panel/AfterBadge/Rank', 'LpRecoverText': 'Panel/LpRecover',
            'BeforeLpText': 'Panel/LpRow/Before', 'AfterLpText': 'Panel/LpRow/After', 'LpUpText': 'Panel/LpUp'}
    root = base('LiveRankUpDialog', None, comp, children)
    panel = [c for c in root['children'] if c['name'] == 'Panel'][0]
    title = [c for c in panel['children'] if c['name'] == 'Title'][0]
    title['components'][1]['m_text'] = 'ランクアップ'
    return root


def reward_detail():
    icon = node('Icon', (-360, 70), (240, 240), [{'type': 'Tarsk.RewardIcon', 'm_Core': 'Panel/Icon/Body',
                                                  'm_LoadingMark': 'Panel/Icon/Loading'}], [
        {'name': 'Frame', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]},
         'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/Nodes/reward_frame', 'm_RaycastTarget': False}]},
        {'name': 'Body', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'anchoredPosition': [0, 4], 'sizeDelta': [-60, -60]},
         'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_RaycastTarget': False, 'm_PreserveAspect': True},
                        {'type': 'Tarsk.RewardIconCore', 'm_BodyImage': 'Panel/Icon/Body'}]},
        image('Loading', 'UI/Nodes/rarity_star', (0, 0), (72, 72), color='#FFFFFF80')])
    name = text('Name', (140, 160), (640, 56), 40, INK, 'Left', extra=[{'type': 'Tarsk.DataNode.RewardName'}])
    amount = text('Amount', (300, 0), (300, 50), 36, PINK, 'Right', extra=[{'type': 'Tarsk.DataNode.RewardAmountX'}])
    detail = text('Detail', (140, -130), (640, 150), 28, INK, 'Left', extra=[{'type': 'Tarsk.DataNode.RewardDetail'}])
    detail['components'][1]['m_enableWordWrapping'] = True
    expire = text('Date', (120, 0), (380, 40), 26, PINK, 'Right', extra=[{'type': 'Tarsk.DataNode.RewardExpireDate'}])
    children = [
        image('Glow', 'UI/Reward/icon_glow', (-360, 70), (380, 380)),
        icon,
        node('Node', (0, 0), (0, 0), [{'type': 'Tarsk.RewardDataNode'}], [
            name,
            image('NumRow', 'UI/Reward/info_row', (140, 70), (640, 72), [
                text('NumTitle', (-160, 0), (280, 44), 28, SOFT, 'Left'), amount]),
            detail,
            image('Expire', 'UI/Reward/info_row', (140, -250), (640, 64), [
                text('Label', (-200, 0), (200, 40), 26, SOFT, 'Left', '受取期限'), expire]),
        ]),
    ]
    children[2]['children'][1]['children'][1]['rect']['anchoredPosition'] = [140, 0]
    comp = {'type': 'Lumeva.RewardDetailDialog', 'm_escapeButton': 'Panel/CloseButton', 'm_RewardDataNode': 'Panel/Node',
            'm_RewardIcon': 'Panel/Icon', 'm_NumTitleText': 'Panel/Node/NumRow/NumTitle',
            'm_ExpireDataFlameObj': 'Panel/Node/Expire'}
    root = base('RewardDetailDialog', None, comp, children, keep_fx=False)
    panel = [c for c in root['children'] if c['name'] == 'Panel'][0]
    title = [c for c in panel['children'] if c['name'] == 'Title'][0]
    title['components'][1]['m_text'] = '報酬の詳細'
    close = [c for c in panel['children'] if c['name'] == 'CloseButton'][0]
    close['rect']['anchoredPosition'] = [0, -340]
    return root


def scene():
    return {'name': 'SingleRewardDialogScene', 'rect': {}, 'components': [
        {'type': 'Canvas', 'm_SortingOrder': 910},
        {'type': 'CanvasScaler', 'm_UiScaleMode': 1, 'm_ReferenceResolution': [1920, 1080], 'm_ScreenMatchMode': 2},
        {'type': 'GraphicRaycaster'},
        {'type': 'Lumeva.SingleRewardDialogHolder', 'm_DialogTemplate': 'reward/SingleRewardDialog'}]}


def write(path, data):
    with open(path, 'w', encoding='utf-8') as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    write(os.path.join(HERE, 'SingleRewardDialog.json'), single_reward())
    write(os.path.join(HERE, 'PlayerRankUpDialog.json'), player_rank_up())
    write(os.path.join(HERE, 'GroupRankUpDialog.json'), group_rank_up())
    write(os.path.join(HERE, 'StoryReleaseDialog.json'), story_release())
    write(os.path.join(HERE, 'DueDateDialog.json'), due_date())
    write(os.path.join(HERE, 'GetKizunaPointDialog.json'), bond())
    write(os.path.join(HERE, 'LiveRankUpDialog.json'), live_rank_up())
    write(os.path.join(HERE, 'RewardDetailDialog.json'), reward_detail())
    write(os.path.join(SCENES, 'SingleRewardDialogScene.json'), scene())
    detail_scene = scene()
    detail_scene['name'] = 'RewardDetailDialogScene'
    detail_scene['components'][3] = {'type': 'Lumeva.RewardDetailDialogHolder', 'm_DialogTemplate': 'reward/RewardDetailDialog'}
    write(os.path.join(SCENES, 'RewardDetailDialogScene.json'), detail_scene)
