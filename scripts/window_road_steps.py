"""The window road's roads, step by step (scripts/window_road.py runs them). Each step waits for
the screen the probe reports, presses a control at its screen point and checks that it answered;
`road.picture` keeps the screen after the step."""

import os
import time

from window_road import KNOWN_BLOCKS, StepFailed, log, matches

STORY_TAP = "AdventureScene/TapArea"
# The login notices over the home after a login: the login-bonus boards, a notice's story, the
# notices' reward dialogs and the navigation guides, tapped on until the home has settled with
# none of them.
NOTICE_TAPS = ["LoginBonusScene/TapArea", STORY_TAP, "SingleRewardDialog/CloseButton", "MultiRewardDialog/CloseButton",
               "GuideDialog/Exit", "GuideDialog/Center"]
# Taps on the reveal's card before it counts as not advancing: ten cards take at most two each.
REVEAL_TAPS = 40


def top(name):
    return lambda s: s["top"] == name


def settled_home(client, s):
    return s["top"] == "HomeScene" and s["locked"] == 0 and not any(client.shown(p, s) for p in NOTICE_TAPS)


def walk_login_notices(client, seconds=120):
    """The login notices played and tapped away: the home settled with nothing over it."""
    quiet = [0.0]

    def done(s):
        if not settled_home(client, s):
            quiet[0] = 0.0
            return False
        if quiet[0] == 0.0:
            quiet[0] = time.monotonic()
        return time.monotonic() - quiet[0] > 1.0

    return client.tap_until(NOTICE_TAPS, done, seconds, "the home with its login notices done")


def title_to_login(road, client, first):
    """The title with its prompt, the tap, the terms on a first start."""
    client.wait(lambda s: s["scene"] == "TitleScene" and client.find("BgButton", s) is not None, 120, "the title with its prompt")
    road.picture(client.name, "title")
    # The title takes its tap once its prompt has come in: tapped again until it answers.
    client.tap_until(["BgButton"], lambda s: client.find("Agree", s) is not None if first else s["scene"] != "TitleScene", 60,
                     "the terms" if first else "the login")
    if first:
        road.picture(client.name, "terms")
        client.tap("Agree", answered=lambda s: s["scene"] != "TitleScene" or not client.shown("AgreeDialog", s),
                   what="the terms to close")


def close_guide(road, client, step, instead=None):
    """The guide tapped closed; `instead`: what shows when the guide went by itself or a tap made
    as it came in closed it (then there is nothing to close)."""
    guide = "GuideDialog/Center"

    def ready(s):
        return client.find(guide, s) is not None or (instead is not None and instead(s))

    s = client.wait(ready, 60, "the guide of " + step)
    if client.find(guide, s) is not None:
        road.picture(client.name, step + "-guide")
        # Once come to rest: a guide still opening lets a tap through to what lies under it.
        time.sleep(0.5)
        s = client.wait(ready, 30, "the guide of " + step)
    if client.find(guide, s) is None:
        log("%s: the guide of %s had gone before its tap" % (client.name, step))
        return
    client.tap(guide, answered=lambda s: not client.shown(guide, s), what="the guide to close")


def spotlit(client, name):
    return lambda s: client.find("FocusRoot/" + name, s) is not None


def decide(road, client, screen):
    client.wait(lambda s: s["top"] == screen and client.find("Decide", s) is not None, 90, screen + " with its decision")
    road.picture(client.name, screen)
    client.tap("Decide", answered=lambda s: client.find("SystemDialog/Slot1", s) is not None, what="the confirmation")
    client.tap("SystemDialog/Slot1", answered=lambda s: not client.shown("SystemDialog/Slot1", s), what="the choice to be taken")


def live_to_result(road, client, seconds=200):
    """The live plays until its song ends (the road taps no lane), then its result is tapped on."""
    client.wait(lambda s: s["top"] == "LiveScene" and client.shown("Board/Pause", s), 90, "the live playing", stable=False)
    road.picture(client.name, "live")
    client.wait(lambda s: s["top"] == "LiveResultScene", seconds, "the live's result after its song", stable=False)
    road.picture(client.name, "live-result")


# --- road a ----------------------------------------------------------------------------------


def road_a(road):
    client = road.launch("a", online=True, data=os.path.join(road.out, "player"))
    title_to_login(road, client, first=True)

    # The first story, the favourite band and its story, the member and its story, to the
    # tutorial's first home with its spotlight on the gacha.
    client.tap_until([STORY_TAP], top("FavoriteBandSettingScene"), 300, "the band choice")
    decide(road, client, "FavoriteBandSettingScene")
    client.tap_until([STORY_TAP], top("TitleFavoriteMemberSettingScene"), 300, "the member choice")
    decide(road, client, "TitleFavoriteMemberSettingScene")
    client.tap_until([STORY_TAP], lambda s: s["top"] == "HomeScene" and spotlit(client, "Gacha")(s), 300, "the tutorial's home")
    road.picture("a", "home-gacha")

    # The gacha: the footer's button under the spotlight, the story and guide, the free draw.
    # (The gacha's entering ends only when its tutorial scenario has played and its guide opens.)
    client.tap("FocusRoot/Gacha", answered=lambda s: s["top"] != "HomeScene", what="the gacha to open", during_switch=True)
    client.tap_until([STORY_TAP], lambda s: client.find("GuideDialog/Center", s) is not None, 180, "the gacha's guide",
                     during_switch=True)
    close_guide(road, client, "gacha")
    client.wait(spotlit(client, "Buy"), 60, "the spotlight on the free draw")
    road.picture("a", "gacha-buy")
    client.tap("FocusRoot/Buy", answered=lambda s: client.find("TextDialog/Slot1", s) is not None, what="the draw's confirmation")
    client.tap("TextDialog/Slot1", answered=lambda s: s["top"] != "GachaScene" or not client.shown("TextDialog/Slot1", s),
               what="the draw")

    # The reveal, card by card: each tap on the card shows the next, never the skip.
    reveal_cards(road, client)
    close_guide(road, client, "gacha-result")
    client.tap_until([STORY_TAP], spotlit(client, "Back"), 180, "the spotlight on the way back")
    client.tap("FocusRoot/Back", answered=lambda s: s["top"] == "HomeScene", what="the home")
    client.wait(lambda s: s["top"] == "HomeScene" and spotlit(client, "Live")(s), 60, "the home's spotlight on the live")
    road.picture("a", "home-live")

    # The music selection, the guest, the deck, the tutorial's live played to its end.
    client.tap("FocusRoot/Live", answered=lambda s: s["top"] == "MusicSelectScene" or client.shown("GuideDialog/Center", s),
               what="the music selection")
    close_guide(road, client, "music-select")
    client.tap_until([STORY_TAP], spotlit(client, "Start"), 180, "the spotlight on the live start")
    client.tap("FocusRoot/Start", answered=top("LiveGuestSelectScene"), what="the guest selection")
    client.wait(spotlit(client, "Cell(Clone)"), 60, "the spotlight on a guest")
    road.picture("a", "guest")
    client.tap("FocusRoot/Cell(Clone)", answered=lambda s: client.shown("GuideDialog/Center", s), what="the deck's guide")
    close_guide(road, client, "deck")
    client.wait(spotlit(client, "Live"), 60, "the spotlight on the live button")
    client.tap("FocusRoot/Live", answered=lambda s: s["top"] != "DeckConfirmScene" or client.shown(STORY_TAP, s),
               what="the group's story or the live")
    client.tap_until([STORY_TAP, "LiveLoadingScene/Skip"], lambda s: client.find("GuideDialog/Center", s) is not None, 180,
                     "the live's guide")
    close_guide(road, client, "live")
    live_to_result(road, client)
    # The result's guide, or the story after it where a tap on the result reached the guide as
    # it came.
    s = client.tap_until(["GetKizunaPointDialog/CloseButton", "LiveResultScene/TapArea"],
                         lambda s: client.find("GuideDialog/Center", s) is not None or s["top"] == "AdventureScene", 120,
                         "the result's guide")
    close_guide(road, client, "live-result", instead=top("AdventureScene"))

    # The story after the live, the name typed into its field.
    client.tap_until([STORY_TAP], lambda s: client.find("TitleNameInputScene/Decide", s) is not None, 300, "the name input")
    # The field pressed, the name it offers erased and another typed; the field shows it.
    client.tap("TitleNameInputScene/Field", answered=lambda s: True, what="the name field")
    client.keys("End", *(["BackSpace"] * 16))
    client.type("Mina")
    client.wait(lambda s: any(matches(c, "TitleNameInputScene/Field") and c.get("text") == "Mina" for c in s["controls"]), 20,
                "the typed name in its field")
    road.picture("a", "name")
    before = road.peer_calls("tutorial_user_update_name")
    client.tap("TitleNameInputScene/Decide", answered=lambda s: road.peer_calls("tutorial_user_update_name") > before,
               what="the name sent to the server")

    # The story after the name, the home with the chat under the spotlight, the chat.
    client.tap_until([STORY_TAP], lambda s: s["top"] == "HomeScene" and spotlit(client, "ChildRow(Clone)")(s), 300,
                     "the home's spotlight on the chat")
    road.picture("a", "home-chat")
    client.tap("FocusRoot/ChildRow(Clone)", answered=lambda s: client.shown("GuideDialog/Center", s), what="the chat's guide")
    close_guide(road, client, "chat")
    client.tap("FocusRoot/SelectRow(Clone)", seconds=60, answered=lambda s: not spotlit(client, "SelectRow(Clone)")(s),
               what="the talk to open")
    answer_chat(road, client)
    client.tap("FocusRoot/BackButton", answered=lambda s: s["top"] == "HomeScene", what="the home")

    # The closing guide, the end dialog, the ordinary home with its notices.
    close_guide(road, client, "home-end")
    client.tap("TutorialEndDialog/Slot1", seconds=60, answered=lambda s: not client.shown("TutorialEndDialog/Slot1", s),
               what="the end dialog to close")
    walk_login_notices(client, 150)
    road.picture("a", "home")
    if road.peer_calls("tutorial_step") < 1:
        raise StepFailed("the tutorial's steps never reached the server")
    client.quit()


def reveal_cards(road, client, name="a"):
    """The reveal tapped through card by card (a card's tap finishes its entrance, the next one
    shows the next card), never by its skip, until the result."""
    taps = 0
    until = time.monotonic() + 150 * road.slow
    while time.monotonic() < until:
        s = client.wait(lambda s: True, 30, "the reveal", stable=False)
        if s["top"] == "GachaResultScene" or client.shown("GuideDialog/Center", s):
            road.picture(name, "gacha-result")
            log("%s: the reveal shown card by card (%d taps)" % (name, taps))
            return
        card = client.find("GachaPlayScene/Tap", s)
        if card is None:
            time.sleep(0.2)
            continue
        if taps >= REVEAL_TAPS:
            road.picture(name, "gacha-reveal-stuck")
            raise StepFailed("%s: the reveal has not reached its result after %d taps on its cards" % (name, taps))
        client.press(card)
        road.count("tap reveal")
        taps += 1
        if taps % 4 == 1:
            road.picture(name, "gacha-card")
        time.sleep(0.7)
    raise StepFailed(name + ": the reveal never ended; last screen: " + client.describe())


def answer_chat(road, client):
    """The talk's answer, pressed once its choice has opened, until the spotlight is on the way
    back."""
    until = time.monotonic() + 120 * road.slow
    tapped = 0
    while time.monotonic() < until:
        s = client.wait(lambda s: True, 30, "the talk", stable=False)
        if spotlit(client, "BackButton")(s):
            road.picture("a", "chat-done")
            return
        choice = client.find("Choices/Talk/Frame0", s)
        if choice is not None:
            client.press(choice)
            road.count("tap chat answer")
            tapped += 1
            if tapped == 1:
                road.picture("a", "chat-answer")
        time.sleep(0.5)
    road.picture("a", "chat-stuck")
    raise StepFailed("a: the talk never ended (%d taps on its answer); last screen: %s" % (tapped, client.describe()))


# --- road b ----------------------------------------------------------------------------------


FOOTER = "MainFooter/Buttons/"
# What closes what a screen opens over itself on a first visit or after a step.
CLOSERS = ["GuideDialog/Center", "GuideDialog/Exit", "SingleRewardDialog/CloseButton", "MultiRewardDialog/CloseButton",
           "GetKizunaPointDialog/CloseButton", "TextDialog/Slot1", "SystemDialog/Slot1"]


def nothing_over(client, s):
    return not any(client.shown(p, s) for p in CLOSERS)


# Footer buttons that open a menu or a choice over the home (the screen stays) rather than a
# screen: the entry the road takes (the member list; the first event of several running).
FOOTER_MENUS = {"Member": "DeckMenu/Panel/MemberList", "Event": "EventSelectScene/EventBanner/Picture"}
# What closes the menu or choice a footer button opened.
MENU_CLOSERS = {"Event": "EventSelectScene/Dialog/Panel/Close"}
# The home hides its buttons after 20 s without a touch, leaving its show button.
SHOW_UI = "FrontUI/ShowButton"
# What a screen opens over itself on arrival, tapped away before it counts as settled: the
# closers above and the login boards (an event's top plays the event's login bonus).
ARRIVAL_TAPS = CLOSERS + NOTICE_TAPS


def arrived(client, s):
    return (s["top"] not in ("HomeScene", "LoginBonusLauncherScene") and nothing_over(client, s) and s["locked"] == 0 and
            not any(client.shown(p, s) for p in NOTICE_TAPS))


def press_footer(road, client, button, answered, what):
    """The footer's button pressed once on the settled home, then `answered` waited for. A home
    that hid its buttons just as the press went (its 20 s without a touch ran out) is shown
    again and pressed again; a press on a shown footer that changes nothing fails the step."""
    for _ in range(3):
        client.tap_until([SHOW_UI], lambda s: settled_home(client, s) and client.find(FOOTER + button, s) is not None, 30,
                         "the footer's " + button)
        control = client.find(FOOTER + button)
        client.press(control)
        road.count("tap " + FOOTER + button)
        try:
            return client.wait(answered, 15, what)
        except StepFailed:
            if client.find(SHOW_UI) is None:
                raise
            log("b: the home hid its buttons as the footer's %s was pressed: pressed again" % button)
    raise StepFailed("b: the footer's %s: the home kept hiding its buttons; last screen: %s" % (button, client.describe()))


def footer_to(road, client, button, seconds=60):
    """The footer's button (and the entry of the menu it opens), its screen (what it opens over
    itself on arrival tapped away) settled."""
    # The footer and the home come in with a tween after a return: the press waits for its end.
    time.sleep(1.0)
    left = lambda s: s["top"] != "HomeScene" or not nothing_over(client, s)  # noqa: E731
    entry = FOOTER_MENUS.get(button)
    if entry is not None:
        press_footer(road, client, button, lambda s: client.find(entry, s) is not None, "the footer's %s menu" % button)
        road.picture("b", "footer-menu-" + button)
        try:
            client.tap(entry, answered=left, what="the %s screen from the footer's menu" % button)
        except StepFailed as e:
            close = client.find(MENU_CLOSERS.get(button, ""))
            if button != "Event" or client.find(entry) is None or close is None:
                raise
            # A known block: the choice is closed and the road goes on from the home.
            road.picture("b", "event-banner-blocked")
            road.blocked.append(("b", "event-banner", str(e).split(";")[0]))
            log("b: KNOWN-BLOCKED event-banner: %s" % KNOWN_BLOCKS["event-banner"])
            client.press(close)
            return None
    else:
        press_footer(road, client, button, left, "the footer's %s screen" % button)
    s = client.tap_until(ARRIVAL_TAPS, lambda s: arrived(client, s), seconds, "the %s screen settled" % button)
    road.picture("b", "footer-" + button)
    log("b: %s: %s" % (button, client.describe()))
    return s


def back_home(road, client):
    """The footer's home button, or the header's back where the screen has no footer, until the
    home has settled."""
    client.tap_until([FOOTER + "Home", "MainHeader/Back"] + ARRIVAL_TAPS, lambda s: settled_home(client, s), 60, "the home")
    walk_login_notices(client, 60)


LIVE_DIALOG = "LiveScene/Dialog/Panel/"
# Continues with gems before the live counts as never reaching its end (the sample song with
# no lane tapped takes about 11).
CONTINUES = 20


def continue_to_result(road, client, seconds=400):
    """The live played to its end and its result. The road taps no lane, so an ordinary live
    fails part way (its life runs out): each failure is continued with gems, as a player who
    wants to hear the song out would (the failure dialog's continue, then the continue dialog's
    decision), and every continue must reach the game server."""
    client.wait(lambda s: s["top"] == "LiveScene" and client.shown("Board/Pause", s), 90, "the live playing", stable=False)
    road.picture(client.name, "live")
    until = time.monotonic() + seconds * road.slow
    continues = 0
    while time.monotonic() < until:
        s = client.wait(lambda s: True, 30, "the live", stable=False)
        if s["top"] == "LiveResultScene":
            log("%s: the live reached its result after %d continues" % (client.name, continues))
            road.picture(client.name, "live-result")
            return
        failed = client.find(LIVE_DIALOG + "Resume", s)
        if failed is None or not s["stable"]:
            time.sleep(0.5)
            continue
        if continues >= CONTINUES:
            raise StepFailed("%s: the live failed %d times; last screen: %s" % (client.name, continues, client.describe()))
        if continues == 0:
            road.picture(client.name, "live-failed")
        before = road.peer_calls("live_continue")
        client.tap(LIVE_DIALOG + "Resume", answered=lambda s: client.find(LIVE_DIALOG + "TwoRight", s) is not None,
                   what="the continue dialog")
        client.tap(LIVE_DIALOG + "TwoRight", answered=lambda s: road.peer_calls("live_continue") > before,
                   what="the continue sent to the game server")
        continues += 1
    raise StepFailed("%s: no live result in %d s; last screen: %s" % (client.name, seconds, client.describe()))


def result_steps(road, client, presses=20):
    """The live's result tapped on step by step (a picture of each) until it has been left."""
    for step in range(presses):
        s = client.wait(lambda s: True, 30, "the result", stable=False)
        if s["top"] not in ("LiveScene", "LiveResultScene"):
            return client.wait(lambda s: not s["switching"], 30, "the screen after the result")
        for pattern in ["GetKizunaPointDialog/CloseButton", "LiveResultScene/TapArea"] + CLOSERS:
            control = client.find(pattern, s)
            if control is not None:
                client.press(control)
                road.count("tap " + pattern)
                break
        time.sleep(1.2)
        road.picture(client.name, "result-step-%d" % step)
    raise StepFailed("%s: the result still shows after %d presses; last screen: %s" % (client.name, presses, client.describe()))


# The event choice's first banner: the star event's top.
FOOTER_SCREENS = {"Live": "MusicSelectScene", "Story": "StoryTopScene", "Member": "MemberListScene", "Gacha": "GachaScene",
                  "Shop": "ShopScene", "Event": "StarEventTopScene"}


def road_b(road):
    client = road.launch("b", online=True, data=os.path.join(road.out, "player"))
    title_to_login(road, client, first=False)
    walk_login_notices(client, 150)
    road.picture("b", "home")

    # Each footer screen and back.
    for button, screen in FOOTER_SCREENS.items():
        s = footer_to(road, client, button)
        if s is not None and s["top"] != screen:
            raise StepFailed("b: the footer's %s led to %s, not %s" % (button, s["top"], screen))
        back_home(road, client)

    # A live: the music selection, a guest, the deck, the song played to its end, its result
    # tapped on to the restart selection, the music selection, back to the home.
    footer_to(road, client, "Live")
    client.tap("MusicSelectScene/Start", answered=top("LiveGuestSelectScene"), what="the guest selection")
    client.tap("Cell(Clone)", answered=top("DeckConfirmScene"), what="the deck")
    road.picture("b", "deck")
    # Past the tutorial the deck confirmation offers its guide to getting a live ready, once.
    close_guide(road, client, "deck")
    ended = road.peer_calls("live_end")
    client.tap("DeckConfirmScene/Live", answered=lambda s: s["top"] != "DeckConfirmScene", what="the live to load")
    client.tap_until(["LiveLoadingScene/Skip"], lambda s: s["top"] == "LiveScene" and client.shown("Board/Pause", s), 90,
                     "the live")
    continue_to_result(road, client)
    if road.peer_calls("live_end") <= ended:
        raise StepFailed("b: the live's end never reached the server")
    s = result_steps(road, client)
    road.picture("b", "after-live")
    log("b: after the live: " + client.describe())
    if s["top"] != "LiveRestartSelectScene":
        raise StepFailed("b: the result led to %s, not the restart selection" % s["top"])
    client.tap("LiveRestart/MusicSelect", answered=lambda s: s["top"] == "MusicSelectScene", what="the music selection")
    back_home(road, client)
    road.picture("b", "home-after-live")

    # A gacha draw with gems: the draw, its confirmation, the reveal, the result, back.
    footer_to(road, client, "Gacha")
    before = road.peer_calls("lottery_draw")
    # The offer shown first is the step-up one: its single draw costs paid gems, which the
    # desktop cannot sell (the purchase switch shows a short message), so the ten-draw for free
    # gems is drawn.
    meet = "Confirm/Panel/Buttons/Meet"
    client.tap("Prices/Buy(Clone)", answered=lambda s: not nothing_over(client, s) or client.find(meet, s) is not None,
               what="the draw's confirmation")
    road.picture("b", "gacha-confirm")
    log("b: gacha confirmation: " + client.describe())
    client.tap_until([meet, "TextDialog/Slot1"],
                     lambda s: s["top"] == "GachaPlayScene" or client.shown("GachaPlayScene/Tap", s), 60, "the reveal")
    reveal_cards(road, client, "b")
    log("b: gacha result: " + client.describe())
    client.tap_until(CLOSERS + ["GachaResultScene/Back", "MainHeader/Back"], lambda s: s["top"] == "GachaScene" and nothing_over(client, s), 60,
                     "the gacha again")
    if road.peer_calls("lottery_draw") <= before:
        raise StepFailed("b: the draw never reached the server")
    back_home(road, client)

    # The shop and back.
    footer_to(road, client, "Shop")
    back_home(road, client)
    road.picture("b", "home-end")
    client.quit()


def offline_buttons(client, s):
    return s["scene"] == "TitleScene" and client.find("Buttons/TitleList", s) is not None and client.find("Album", s) is not None


def road_c(road):
    client = road.launch("c", online=False, data=os.path.join(road.out, "offline-player"))
    client.wait(lambda s: client.find("Agree", s) is not None, 120, "the terms")
    road.picture("c", "terms")
    client.tap("Agree", answered=lambda s: offline_buttons(client, s), what="the offline buttons")
    road.picture("c", "offline")
    back = lambda s: offline_buttons(client, s)  # noqa: E731

    # The notices of the service's end.
    client.tap("Buttons/Information", answered=lambda s: not offline_buttons(client, s), what="the service-end notices")
    road.picture("c", "information")
    if client.find("OKButton") is None:
        raise StepFailed("c: the notices have no OK button: " + client.describe())
    client.tap("OKButton", answered=back, what="the offline buttons again")

    # The member book, its other band's members, and back.
    client.tap("Album", answered=top("MemberIllustrateListScene"), what="the member book")
    road.picture("c", "album")
    # The other band's members.
    groups = [c for c in client.snap["controls"] if c["name"].endswith("/BookGroupItem") and client.find(c["name"])]
    if len(groups) < 2:
        raise StepFailed("c: the member book shows %d bands: %s" % (len(groups), client.describe()))
    client.press(groups[1])
    time.sleep(1.5)
    road.picture("c", "album-band")
    client.tap("MainHeader/Back", answered=back, what="the offline buttons again")

    # The title list, its second tab, and back.
    client.tap("Buttons/TitleList", answered=lambda s: client.find("Tab1", s) is not None and client.find("MainHeader/Back", s) is not None,
               what="the title list")
    road.picture("c", "title-list")
    client.tap("Tab1", answered=lambda s: True, what="the list's second tab")
    time.sleep(0.5)
    road.picture("c", "title-list-tab")
    client.tap("MainHeader/Back", answered=back, what="the offline buttons again")
    client.quit()


ROADS = {
    "a": ("a new player from the first start through the tutorial to the ordinary home", road_a),
    "b": ("the same player started again: the home, the footer's screens, a live, a gacha draw, the shop", road_b),
    "c": ("the offline road of the embedded default: album, title list, notices", road_c),
}
