"""The home screen's lives, marks and fanfare pictures."""

from trinkets import (ASH, BLUE, GOLD, GREEN, HEART, PINK, PURPLE, RED, STEEL, disc, gloss, glossy, infinity, key, line,
                      picture, solid, star)


def lives(fifths):
    """A heart that drains from the top, around the plate that shows the count."""
    level = (92, 66, 52, 39, 27, 0)[fifths]
    return (f'<clipPath id="level"><path d="M0 {level}q12.5-5 25 0t25 0 25 0 25 0V100H0Z"/></clipPath>'
            + solid(HEART, ASH) + (f'<g clip-path="url(#level)">{solid(HEART, RED)}</g>' if fifths else "")
            + f'<g opacity=".6">{gloss(HEART)}</g><path d="{disc(19.5, 50, 49)}" fill="#fff" filter="url(#drop)"/>')


def zapbot_mark():
    """White, to be tinted with the colour of a skill."""
    ink = "#23204d"
    return (line("M50 26V12", width=6, outline=ink) + f'<g stroke="{ink}" stroke-width="5" fill="#fff">'
            '<circle cx="50" cy="12" r="8"/><rect x="4" y="46" width="92" height="24" rx="8"/>'
            f'<rect x="13" y="27" width="74" height="62" rx="20"/></g><g fill="{ink}">'
            '<rect x="30" y="45" width="12" height="17" rx="6"/><rect x="58" y="45" width="12" height="17" rx="6"/></g>'
            + line("M38 74h24", ink, 5))


def trophy():
    return (line("M28 22H13q0 26 20 28M72 22h15q0 26-20 28", GOLD[1], 6, GOLD[3])
            + solid("M25 11h50v22q0 25-19 31v11h12q5 0 5 5v9H27v-9q0-5 5-5h12V64q-19-6-19-31Z", GOLD)
            + f'<path d="{star(15, 6.5, y=35)}" fill="#fff"/>')


def unplugged():
    return (solid("M27 74a19 19 0 0 1-2-38 25 25 0 0 1 48-1 19.5 19.5 0 0 1 0 39Z", STEEL) + solid(disc(18, 72, 72), RED)
            + line("M65 65l14 14M79 65 65 79", width=5))


def globe():
    return (glossy(disc(43), BLUE) + line("M50 8v84M8 50h84M17 26q33 14 66 0M17 74q33-14 66 0", "#fffc", 3)
            + '<ellipse cx="50" cy="50" rx="22" ry="42" fill="none" stroke="#fffc" stroke-width="3"/>')


def piglet():
    return (solid("M14 40 12 10l28 10ZM86 40l2-30-28 10Z", PINK) + glossy(disc(39, 50, 53), PINK)
            + f'<ellipse cx="50" cy="63" rx="18" ry="13" fill="{PINK[0]}" stroke="{PINK[3]}" stroke-width="2.5"/>'
            + line("M43 61v4M57 61v4M34 41v3M66 41v3", PINK[3], 6))


def glade():
    tree = "M50 10 70 38H61L78 62H22L39 38H30Z"
    return (glossy(disc(44), BLUE) + solid("M11 70q39-20 78 0a44 44 0 0 1-78 0Z", GREEN)
            + line("M50 60v16", "#8a5a2b", 8, "#4a2c10") + solid(tree, GREEN))


def signpost():
    return (line("M50 8v84", "#c98d4e", 8, "#4a2c10") + solid("M22 14h54l14 11-14 11H22Z", RED)
            + solid("M78 39H24L10 50l14 11h54Z", GOLD) + solid("M26 64h46l13 10-13 10H26Z", PURPLE))


def pictures():
    yield "livesfull", picture(lives(5))
    for missing in range(1, 6):
        yield f"livescharging{missing}", picture(lives(5 - missing))
    yield "livesunlimited", picture(glossy(HEART, PINK) + infinity(PINK[3]))
    yield "livesinfinitries", picture(glossy(HEART, GOLD) + infinity(GOLD[3]))
    yield "triesbadge", picture(glossy(disc(44), GREEN) + infinity(GREEN[3], y=50, scale=1.1))

    yield "keygold", picture(key(GOLD))
    yield "keygray", picture(key(STEEL))
    yield "bubblegold", picture(glossy(disc(42), GOLD))
    yield "bubblegray", picture(glossy(disc(42), STEEL))
    yield "tick", picture(f'<g filter="url(#drop)">{line("M18 54 40 75 83 27", width=15, outline=GREEN[3])}</g>')
    yield "shared", picture(glossy(disc(44), PURPLE) + line("M64 32 34 50l30 18", width=5)
                            + f'<path d="{disc(10, 33, 50)}{disc(10, 64, 31)}{disc(10, 64, 69)}" fill="#fff"/>')
    yield "zapbotmark", picture(zapbot_mark())
    yield "earned", picture(solid(disc(43), GREEN) + line("M29 52 44 67 72 35", width=13))
    yield "border", picture('<rect x="2.5" y="2.5" width="75" height="75" rx="20" fill="none" stroke="#fff" '
                            'stroke-width="5"/>', 80, 80, 'data-border="28"')

    yield "star", picture(glossy(star(47, 24, y=54), GOLD))
    yield "trophy", picture(trophy())
    yield "sparkle", picture(f'<path d="{star(48, 14, points=4)}" fill="#fff"/>')
    yield "swipe", picture(f'<path d="M8 36h42V14l42 36-42 36V64H8Z" fill="#fff" stroke="#1b1447" stroke-width="7" '
                           'stroke-linejoin="round"/>')

    yield "unplugged", picture(unplugged())
    yield "globe", picture(globe())
    yield "piglet", picture(piglet())
    yield "glade", picture(glade())
    yield "signpost", picture(signpost())
