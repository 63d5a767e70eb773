"""Downhill ski: an alpine polka with sleigh bells."""

import instruments as gm
from band import Bass, Chords, Drums, Melody, SecondVoice
from song import Song

SLALOM = """
    "G"d B g d B2 G A | B d g d b2 g2 | "D7"a f d f c2 A B | c d f d a2 f2 |
    "G"d B g d B2 G B | "C"c e g e c2 e2 | "D7"d f a f c2 A2 | "G"G2 g2 G2 z2"""
YODEL = """
    "C"G2 e4 c2 | "G"D2 B4 G2 | "D7"A2 f2 A2 f2 | "G"g2 d2 B4 |
    "C"G2 e4 g2 | "G"B2 g4 d2 | "A7"^c2 e2 a2 g2 | "D7"f e d c B A B c"""

accordion = Melody(gm.ACCORDION, legato=0.8)
clarinet = Melody(gm.CLARINET)
glockenspiel = Melody(gm.GLOCKENSPIEL, level=-8, pan=0.35)
shadow = SecondVoice(gm.ACCORDION)
guitar = Chords(gm.STEEL_GUITAR, "..x...x.", level=-7)
tuba = Bass(gm.TUBA, "1-..5-..", level=-4)
drums = Drums(kick="x...x...", snare="..o...o.", sleigh="x.o.x.o.", level=-11)


def clips():
    song = Song("G", tempo=168)
    song.play(SLALOM, accordion, guitar, tuba, drums)
    song.play(YODEL, clarinet, guitar, tuba, drums)
    song.play(SLALOM, accordion, glockenspiel, guitar, tuba, drums)
    song.play(YODEL, clarinet, shadow, guitar, tuba, drums)
    yield "MiniGame4", song.music(loops=True)
