"""Every sound effect, in every theme.

They keep to the five notes C D E G A, so that any that fall together make a chord. Those heard
all the time are short and turned down; only bad news leaves the scale.
"""

from themes import THEMES


def clips():
    for theme in THEMES:
        for group in (spoken, moves, blockers, explosives, devices, vehicles, announcements, events, minigames):
            for name, sound in group(theme):
                yield f"{theme.name}/{name}", sound


def spoken(t):
    yield "fl", t.sound(0.4, t.say("fl'@", pitch=70, pace=170))
    yield "onk", t.sound(0.5, t.say("'0Nk", pitch=45))
    yield "flonk", t.sound(0.65, t.say("fl'0Nk"))
    yield "flonkUltra", t.sound(
        2.0,
        t.say("fl'0Nk", pitch=70, pace=80, effects="tempo -s 0.6 echo 0.8 0.8 170 0.35 340 0.15"),
        t.play("harp", "C4 G4 C5 E5 G5 C6 E6 G6", step=0.1, hold=0.9, level=-9),
        level=1,
    )


def moves(t):
    sound, play, slide, puff = t.sound, t.play, t.slide, t.puff
    yield "itemClick", sound(0.06, play("knock", "G4"), level=-13)
    yield "itemNudge", sound(0.18, play("mallet", "D4 C4", 0.055), level=-5)
    yield "itemTentativeMove", sound(0.15, slide("G4", "D5", 0.11), puff("C6", "C7", 0.12, level=-9), level=-6)
    yield "itemRetractMove", sound(0.18, slide("D5", "E4", 0.15), puff("C7", "C6", 0.15, level=-9), level=-6)
    yield "itemSwap", sound(0.35, play("mallet", "G4 C5 E5", 0.04), slide("C5", "C6", 0.05, level=-6), level=-2)
    yield "itemZap", sound(0.28, play("mallet", "E5 A5", 0.035), slide("G4", "G5", 0.05, level=-3), level=-3)
    yield "itemCreate", sound(0.6, play("bell", "C5 G5 C6 E6", 0.045), slide("C4", "C6", 0.16, level=-8))
    yield "itemCombine", sound(
        0.8, play("vibes", "C5 E5 G5 C6+E6", 0.05, 0.5), puff("C5", "C8", 0.4, swell=0.1, level=-8)
    )
    yield "itemCombineUltra", sound(
        1.4,
        play("harp", "C4 E4 G4 A4 C5 E5 G5 A5 C6", 0.035, 0.8),
        play("glass", "C6+G6 . E6+C7", 0.07, 0.8, at=0.3, level=-2),
        play("drum", "C3", hold=0.6, level=-2),
        puff("C5", "C8", 0.8, swell=0.3, level=-9),
        level=2,
    )
    yield "itemThump", sound(0.22, slide("G3", "G2", 0.16), play("knock", "C3", level=-3), level=-2)
    yield "itemCollect", sound(0.45, play("bell", "A5 E6", 0.065), level=-1)
    yield "itemOpen", sound(0.5, slide("C4", "C6", 0.06), play("harp", "G4 C5 D5 G5", 0.04, at=0.06))
    yield "itemAbsorb", sound(0.4, slide("A5", "A3", 0.3, wobble=1.5, rate=22), play("thumb", "A3", at=0.2, level=-4))
    yield "itemSpawn", sound(0.3, slide("C4", "A5", 0.08), play("thumb", "A5", at=0.07, level=-2), level=-3)
    yield "glitterCollect", sound(0.45, play("glass", "E6 A6 G6 C7", 0.035), level=-4)


def blockers(t):
    sound, play, slide, puff = t.sound, t.play, t.slide, t.puff
    yield "blobItem", sound(0.35, slide("G3", "G4", 0.16, wobble=3, rate=20), slide("D4", "D5", 0.1, at=0.15, level=-3))
    for number, tune in enumerate(("C6 G6", "D6 A6", "E6 C7"), 1):
        yield f"crystalItem{number}", sound(0.55, play("glass", tune, 0.03), puff("G7", "C8", 0.06, level=-9), level=-2)
    for number, tune in enumerate(("C5", "E5", "G5 C6"), 1):
        yield f"discItem{number}", sound(0.45, play("pan", tune), play("knock", "C5", level=-10), level=-1)
    for number, note in enumerate(("E5", "G5"), 1):
        yield f"ghostBlockerItem{number}", sound(
            0.5, play("ghost", note, hold=0.35, bend=-3), puff("C6", "C5", 0.3, level=-12), level=-2
        )
    yield "ghostBlockerItem3", sound(
        0.85, play("ghost", "A5", hold=0.6, bend=7), puff("C5", "C8", 0.7, swell=0.15, level=-8), level=-1
    )
    yield "featherItem", sound(0.5, puff("C7", "G6", 0.3, swell=0.04, level=-4), play("harp", "E6 D6 A5"), level=-3)
    yield "shellItem", sound(0.3, t.rattle("C7", (0, 0.035, 0.06, 0.11)), play("clack", "A4 E5", level=-1), level=-2)
    yield "twingotItem", sound(0.5, play("metal", "C5 G5", 0.08), play("vibes", "C6 G6", 0.08, level=-3), level=-1)
    yield "rankleBoxItem", sound(
        0.35, play("knock", "C4 E4 C4 E4 C4", 0.045), slide("A2", "G2", 0.25, 0, 1, 28, buzz=True, level=-4), level=-2
    )
    yield "sneakyBlockerItem", sound(0.6, play("pluck", "A3 C4 D4 E4", 0.11, 0.15), level=-2)
    yield "slipStickBlockerState1", sound(0.25, slide("G4", "C4", 0.07), play("mallet", "C4", at=0.06), level=-2)
    yield "slipStickBlockerState2", sound(0.3, slide("G4", "G5", 0.22), puff("C6", "C8", 0.2, level=-8), level=-3)


def explosives(t):
    sound, play, slide, puff = t.sound, t.play, t.slide, t.puff
    # A combo bomb's first zap plays the fourth sound, so that one is the lowest: the latch opening.
    for number, tune in ((4, "G3 C4"), (1, "C4 E4 G4"), (2, "E4 G4 C5"), (3, "G4 C5 E5 G5")):
        yield f"comboBombItem{number}", sound(0.45, play("clack", tune, 0.055), play("metal", "C4", level=-6))
    yield "firecrackerBombSizzle", sound(
        0.25, puff("G7", "C8", 0.24, swell=0.01), t.rattle("C7", (0, 0.05, 0.08, 0.15), 0.01, level=-3), level=-7
    )
    yield "firecrackerBombPop1", sound(0.3, puff("G6", "C5", 0.14), slide("C5", "C3", 0.08), level=-1)
    yield "firecrackerBombPop2", sound(
        0.6, puff("C7", "C4", 0.4), slide("G4", "G2", 0.2), t.rattle("G6", (0.12, 0.2, 0.25, 0.36), level=-7), level=1
    )
    for number, tune in enumerate(("C6 E6 G6", "E6 G6 A6 C7 A6 E7"), 1):
        yield f"glitterPopper{number}", sound(
            0.3 + 0.2 * number,
            slide("G4", "G6", 0.05),
            puff("C7", "C8", 0.12 * number, level=-5),
            play("glass", tune, 0.045, at=0.05),
            level=-1,
        )


def devices(t):
    sound, play, slide, puff = t.sound, t.play, t.slide, t.puff
    for number, tune in enumerate(("C4 G3", "E4 C4", "G4 A4 C5"), 1):
        yield f"factoryItem{number}", sound(
            0.45, play("metal", tune, 0.08), puff("C7", "G6", 0.22, at=0.14, swell=0.02, level=-6), level=-1
        )
    for number, (low, high) in enumerate((("A3", "E4"), ("D4", "A4")), 1):
        yield f"magnetItem{number}", sound(
            0.45, slide(low, high, 0.3, wobble=1, rate=32), play("metal", high, at=0.24, level=-5), level=-2
        )
    yield "zapGunItem", sound(0.25, slide("E6", "E4", 0.17), puff("C7", "C6", 0.05, level=-7), level=-2)
    yield "zapSeqItem", sound(0.4, play("thumb", "D5 G5 D6", 0.05), slide("D4", "D5", 0.12, level=-7), level=-2)
    yield "zfgCharge1", sound(
        0.45, slide("C4", "C6", 0.3, wobble=1, rate=30), play("bell", "C6", at=0.2, level=-5), level=-2
    )
    yield "zapBugItemFly", sound(0.55, slide("G3", "D4", 0.5, wobble=0.8, rate=26, buzz=True), level=-5)
    yield "zapBugItemRest", sound(
        0.35, slide("D4", "G3", 0.14, wobble=0.8, rate=26, buzz=True, level=-4), play("pluck", "G4", at=0.12), level=-3
    )


def vehicles(t):
    sound, play, slide, puff = t.sound, t.play, t.slide, t.puff

    def rev(low, high, length, at=0):
        return slide(low, high, length, at, wobble=3, rate=34, buzz=True)

    yield "zapCarItemBudn", sound(0.45, rev("G2", "D3", 0.13), rev("A2", "G3", 0.26, at=0.15), level=-3)
    yield "zapCarItemHonk", sound(0.45, play("horn", "E4+G4 E4+G4", 0.13, 0.17), level=-1)
    yield "zapCarItemTurn", sound(
        0.35, slide("A5", "E6", 0.24, wobble=0.7, rate=45), puff("C7", "G7", 0.25, level=-5), level=-4
    )
    yield "trackCarItem", sound(0.28, rev("C3", "G3", 0.22), level=-6)
    yield "zapGarageItem", sound(
        0.8, play("knock", "C3 D3 E3 G3 A3 C4", 0.04, level=-3), play("vibes", "E5 C6", 0.1, 0.4, at=0.24)
    )
    yield "trolleyItemBell1", sound(0.8, play("gong", "G5", hold=0.6), play("glass", "G6", level=-5), level=-2)
    yield "trolleyItemBell2", sound(
        0.95, play("gong", "A5 A5", 0.15, 0.6), play("glass", "A6 A6", 0.15, level=-5), level=-2
    )
    for number, tune in enumerate(("E3 C3", "G3 E3"), 1):
        yield f"trolleyItemTrack{number}", sound(
            0.18, play("knock", tune, 0.07), t.rattle("C6", (0, 0.07), level=-8), level=-8
        )


def announcements(t):
    sound, play, slide, puff = t.sound, t.play, t.slide, t.puff
    yield "chk", sound(0.3, play("clack", "G5 C6", 0.05), t.rattle("C7", (0,), level=-6), level=-2)
    yield "khc", sound(0.3, play("clack", "F#4 C4", 0.07), t.rattle("C5", (0.07,), level=-6), level=-2)
    yield "buzzer", sound(0.45, play("reed", "C3+F#3 B2+F3", 0.14, 0.2), level=-1)
    yield "goal1", sound(0.9, play("bell", "G5 C6 E6 G6", 0.07, 0.6), play("vibes", "C5+G5", hold=0.6, level=-5))
    yield "fanfare", sound(
        1.5,
        play("trumpet", "G4 G4 G4 C5 . G4 E5", 0.1, 0.6),
        play("brass", "C4+E4 . . C3+G3+E4+G4", 0.1, 0.6, at=0.3, level=-3),
        level=1,
    )
    yield "celebrate", sound(
        1.3,
        play("clack", "C5 E5 G5 E5 G5 C6 G5 C6 E6", 0.055),
        play("bell", "C6+E6+G6", hold=0.6, at=0.5),
        puff("C6", "C8", 0.5, level=-10),
        level=1,
    )
    yield "fireworks", sound(
        1.9,
        slide("C5", "C7", 0.4, wobble=0.3, rate=25, level=-9),
        puff("G5", "C3", 0.7, at=0.4),
        slide("C4", "C2", 0.3, at=0.4, level=-2),
        t.rattle("C7", (0.62, 0.7, 0.74, 0.85, 0.9, 1.02, 1.07, 1.2, 1.36, 1.5), level=-10),
        play("glass", "C7 A6 G6 E6 D6 C6", 0.11, 0.5, at=0.6, level=-7),
        level=1,
    )
    yield "victory1", sound(
        2.7,
        play("trumpet", "G4 C5 E5 G5 . E5 A5 . F5 B5 . G5 C6", 0.11, 0.9),
        play("brass", "C3+G3+E4 . . F3+C4+A4 . . G3+D4+B4 . . C3+G3+E4+C5", 0.11, 0.9, at=0.33, level=-3),
        play("drum", "G2 G2 G2 C3", 0.11, 0.8, at=0.99, level=-5),
        play("glass", "C6 E6 G6 C7", 0.06, 0.8, at=1.32, level=-7),
        level=2,
    )
    yield "defeat1", sound(
        2.1,
        play("horn", "G4 F#4 F4 E4", 0.3, 0.8),
        play("reed", "C3 B2 Bb2 A2", 0.3, 0.8, level=-4),
        level=-1,
    )
    yield "rescue", sound(
        1.4,
        play("harp", "G3 C4 D4 G4 A4 C5 D5 G5 A5", 0.05, 0.6),
        play("vibes", "C5+E5+G5+C6", hold=0.8, at=0.45),
    )
    yield "bonusMoves", sound(
        1.1, play("mallet", "C5 D5 E5 G5 A5", 0.09), play("bell", "C6+G6", hold=0.5, at=0.45, level=1)
    )


def events(t):
    sound, play, slide, puff = t.sound, t.play, t.slide, t.puff
    for number, tune in enumerate(("G4 C5", "A4 D5", "C5 E5", "D5 G5", "E5 A5", "G5 C6 E6"), 1):
        yield f"eventGoal{number}", sound(0.55, play("vibes", tune, 0.05, 0.35), play("clack", tune, 0.05, level=-5))
    for number, (high, low) in enumerate((("G6", "G4"), ("A6", "A4"), ("C7", "C5")), 1):
        yield f"ppBolt{number}", sound(
            0.45,
            slide(high, low, 0.2, wobble=4, rate=55, buzz=True),
            puff("C8", "C5", 0.3, level=-4),
            play("bell", high, at=0.1, level=-5),
            level=-2,
        )
    yield "tpInputChange", sound(0.15, play("clack", "D5"), level=-6)
    yield "tpSpin", sound(1.2, play("clack", "C5 E5 G5 C5 E5 G5 C5 E5 . G5 . C5 . . E5 . . . G5", 0.05), level=-3)
    yield "tpReward", sound(1.2, play("bell", "C6 G5 C6 E6 C6 E6 G6", 0.07, 0.6), play("harp", "C4+G4+E5", level=-4))


def minigames(t):
    sound, play, slide, puff = t.sound, t.play, t.slide, t.puff
    yield "mg1ZapperShot", sound(0.16, slide("A6", "A4", 0.13), level=-6)
    yield "mg1EnemyGrab", sound(
        0.4, slide("C4", "G5", 0.12, wobble=2, rate=30), play("pluck", "G4 D5", at=0.1), level=-1
    )
    for number, (high, low) in enumerate((("G4", "G2"), ("C5", "C3")), 1):
        yield f"mg1EnemyHit{number}", sound(
            0.35, slide(high, low, 0.2, wobble=2, rate=40), puff("C7", high, 0.25, level=-2), level=-1
        )
