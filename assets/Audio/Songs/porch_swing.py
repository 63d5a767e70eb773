"""A lazy swing tune for clarinet and vibraphone, with a walking bass."""

import instruments as gm
from band import Bass, Chords, Drums, Melody, SecondVoice
from song import Song

INTRO = '"F"z4 "Dm7"z4 | "Gm7"z4 "C7"z4'
OPENING = """
    "F"z A c d- d c A2 | "A7"^c2 e2 z2 A G | "Dm7"F A2 d- d2 c A | "F7"c4 z4 |
    "Bb"z d f g- g f d2 | "Bbm"_d2 f2 z2 _d B |"""
QUESTION = OPENING + '"F/C"A2 c2 "D7"d2 ^F2 | "Gm7"G4 "C7"z4'
ANSWER = OPENING + '"Gm7"G B d2 "C7"c2 E2 | "F"F4 z4'
BRIDGE = """
    "Am7"e3 c- c A c e | "D7"d3 A- A4 | "Gm7"d3 B- B G B d | "C7"c3 G- G4 |
    "Cm7"z c _e g- g2 _e2 | "F7"f2 _e c- c2 A2 | "G7"=B2 d2 f2 d2 | "C7"e2 c2 z4"""
SOLO = """
    "Bb"d f d B z F G B | "F"A c A F z4 | "Gm7"B d B G z D F G | "F"A4 z4 |
    "Bb"d f d B z f g f | "Am7"e2 c2 "D7"d2 A2 | "Gm7"B A G2 d2 B2 | "C7"G4 z4"""

clarinet = Melody(gm.CLARINET)
vibraphone = Melody(gm.VIBRAPHONE, pan=0.25, legato=1)
piano = Melody(gm.PIANO)
shadow = SecondVoice(gm.VIBRAPHONE, pan=0.3)
guitar = Chords(gm.JAZZ_GUITAR, "x--x....|x-.x-.x.", centre=58, level=-8)
two_step = Bass(gm.UPRIGHT_BASS, "1---5-->", level=-4)
walk = Bass(gm.UPRIGHT_BASS, "1-3-5->-", level=-4)
cymbals = Drums(ride="o.xoo.xo", hat="..o...o.", level=-17)


def clips():
    song = Song("F", tempo=100, swing=0.3)
    song.play(INTRO, guitar, two_step)
    song.play(QUESTION, clarinet, guitar, two_step)
    song.play(ANSWER, clarinet, guitar, two_step, cymbals)
    song.play(BRIDGE, vibraphone, guitar, walk, cymbals)
    song.play(ANSWER, vibraphone, guitar, walk, cymbals)
    song.play(SOLO, piano, guitar, walk, cymbals)
    song.play(BRIDGE, clarinet, guitar, two_step)
    song.play(ANSWER, clarinet, shadow, guitar, walk, cymbals)
    song.close('"F"f8', vibraphone, guitar, two_step)
    yield "Porch-Swing-by-flOnk", song.music()
