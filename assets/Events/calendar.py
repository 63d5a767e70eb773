"""Every timed event from 2026 to 2040.

The fest, the sticker party and the powerup party take turns, a week each, and never overlap, as
they share the player's counts per level. Each ends on Sunday evening, so that the next is announced
before it starts. The prize grid and the prize ladder take turns too, from Thursday to Tuesday, which
spans the Sunday breaks: some event is always on.
"""

from datetime import datetime, timedelta

import looks

FIRST_MONDAY = datetime(2025, 12, 29)
LAST_DAY = datetime(2041, 1, 1)
COIN_EVENTS = ("fest", "stickers", "powerups")
COIN_EVENT_LENGTH = timedelta(days=6, hours=20)
PRIZE_EVENT_OFFSET = timedelta(days=3)
PRIZE_EVENT_LENGTH = timedelta(days=5)


def stamp(moment):
    return moment.strftime("%Y%m%d.%H%M%S")


def occurrence(prefix, start, length):
    return {
        "internalName": f"{prefix}{start:%Y%m%d}",
        "startTimestamp": stamp(start),
        "endTimestamp": stamp(start + length),
    }


def weeks():
    monday = FIRST_MONDAY
    while monday < LAST_DAY:
        yield monday
        monday += timedelta(weeks=1)


def files():
    lists = {name: [] for name in ("fest", "stickers", "powerups", "grid", "ladder")}
    for week, monday in enumerate(weeks()):
        kind = COIN_EVENTS[week % len(COIN_EVENTS)]
        turn = len(lists[kind])
        spec = occurrence(kind, monday, COIN_EVENT_LENGTH)
        if kind == "fest":
            spec |= looks.FESTS[turn % len(looks.FESTS)]
        elif kind == "stickers":
            spec |= looks.STICKERS[turn % len(looks.STICKERS)]
        lists[kind].append(spec)
        prize = "grid" if week % 2 == 0 else "ladder"
        lists[prize].append(occurrence(f"prize{prize}", monday + PRIZE_EVENT_OFFSET, PRIZE_EVENT_LENGTH))

    yield "../FestSpecs/fests.json", lists["fest"]
    yield "../StickerPartySpecs/stickerparties.json", lists["stickers"]
    yield "../PowerupPartySpecs/powerupparties.json", lists["powerups"]
    yield "../PrizeGridEventSpecs/prizegrids.json", lists["grid"]
    yield "../PrizeLadderEventSpecs/prizeladders.json", lists["ladder"]
