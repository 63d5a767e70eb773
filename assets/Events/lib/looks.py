"""The themes of the fest and the sticker party: their names, pictures and colours.

Each theme is the part of an occurrence's record that says how it looks; calendar.py adds the
name and the window. Pictures are the sprites drawn by art/events/coins.py, colours "#rrggbb" or "#rrggbbaa".
Each fest drops an item of its own, made by the template "item.festitem." and its key.
Names are in English; the game looks up the display names, and builds phrases round the item names.
"""


def coin_look(key, logo, button, rewards):
    """What every coin event's look holds: its coin's pictures, and a colour for each offer or wheel."""
    art = f"events/{key}"
    return {
        "logoGradientStart": logo[0],
        "logoGradientEnd": logo[1],
        "sprite": art,
        "bgSprite": f"{art}bg",
        "smallSprite": f"{art}small",
        "smallBgSprite": f"{art}smallbg",
        "levelButtonSpriteColor": button[0],
        "levelButtonBgSpriteColor": button[1],
        **{f"reward{i}Color": colour for i, colour in enumerate(rewards, 1)},
    }


def fest(key, name, item, items, logo, button, offers):
    assert len(offers) == 4, key
    return {
        "festDisplayName": name,
        "festItemDisplayName": item,
        "festItemDisplayNamePlural": items,
        "festItemTemplate": f"item.festitem.{key}",
        **coin_look(key, logo, button, offers),
    }


def stickers(key, logo, button, wheels):
    assert len(wheels) == 3, key
    return coin_look(key, logo, button, wheels)


FESTS = [
    fest("snowflake", "snowflake fest", "snowflake", "snowflakes",
         ("#b5e2ff", "#2a5fd0"), ("#e4f5ff", "#172f78"),
         ("#b5e2ff", "#4aa3ff", "#2a5fd0", "#172f78")),
    fest("blossom", "blossom fest", "blossom", "blossoms",
         ("#ffb3ec", "#9b2bb5"), ("#ffb3ec", "#531668"),
         ("#ffd6f4", "#ffb3ec", "#f04fc4", "#9b2bb5")),
    fest("seashell", "seashell fest", "seashell", "seashells",
         ("#fff3a8", "#d98210"), ("#ffc928", "#7a4408"),
         ("#fff3a8", "#ffc928", "#d98210", "#a85a0c")),
    fest("acorn", "acorn fest", "acorn", "acorns",
         ("#e0b07a", "#6c3c14"), ("#c98a4a", "#47260c"),
         ("#ecd2ad", "#c98a4a", "#9a5c28", "#6c3c14")),
]

STICKERS = [
    stickers("smiley", ("#fff3a8", "#b8860b"), ("#ffc928", "#7a4408"),
             ("#fff3a8", "#ffc928", "#d98210")),
    stickers("rainbow", ("#ff8f93", "#2656b8"), ("#b5e2ff", "#172f78"),
             ("#ff8f93", "#a8f58f", "#4aa3ff")),
    stickers("paw", ("#d3c2ff", "#5636c9"), ("#d3c2ff", "#2b1a72"),
             ("#d3c2ff", "#8d66ff", "#5636c9")),
]
