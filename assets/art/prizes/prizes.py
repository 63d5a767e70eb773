"""The prizes that are not powerups."""

from trinkets import BLUE, GOLD, HEART, RED, disc, glossy, infinity, key, line, picture, placed, solid


def arcade_token():
    joystick = (line("M50 62V42", GOLD[3], 6) + f'<rect x="31" y="59" width="38" height="12" rx="5" fill="{GOLD[3]}"/>'
                + solid(disc(10, 50, 36), RED))
    return glossy(disc(43), GOLD) + line(disc(34), GOLD[2], 2.5) + joystick


def pictures():
    yield "extralife", picture(glossy(HEART, RED) + line("M50 34v28M36 48h28", width=9, outline=RED[3]))
    yield "arcadetoken", picture(arcade_token())
    yield "infinitries", picture(glossy(HEART, GOLD) + infinity(GOLD[3]))
    yield "infinikeys", picture(glossy(disc(44), BLUE) + placed(key(GOLD), y=-9, scale=0.72, angle=35)
                                + infinity(BLUE[3], y=71, scale=0.66))
