"""A drifting waltz for flute and harp."""

import instruments as gm
from band import Bass, Chords, Melody, Pad, SecondVoice
from song import Song

INTRO = '"G"z6 | "C/G"z6 | "G"z6 | "Dsus"z6'
VERSE = """
    "G"B3 c d2 | "D/F#"A4 d2 | "Em"G3 A B2 | "Bm"F4 D2 |
    "C"E2 G2 c2 | "G/B"B2 G2 d2 | "Am7"c3 B A G | "D"A4 z2 |
    "G"B3 c d2 | "D/F#"f4 d2 | "Em"g3 f e2 | "Bm"d4 B2 |
    "C"c2 e2 g2 | "G/D"d3 B G2 | "D7"A2 c2 F2 | "G"G4 z2"""
RAPIDS = """
    "Em"e2 B2 e f | "C"g4 e2 | "G"d2 B2 d e | "D"f4 d2 |
    "Am"c2 A2 c d | "Em"e3 d B2 | "A7"^c2 e2 A2 | "D"d4 z2"""
EDDY = """
    "C"e2 g2 e2 | "Cm"_e4 c2 | "G/B"d2 B2 G2 | "E7"^G2 B2 d2 |
    "Am"c4 e2 | "Am7"A3 B c2 | "Dsus"d6 | "D7"z2 F2 A2"""

flute = Melody(gm.FLUTE)
piano = Melody(gm.PIANO, legato=1)
clarinet = SecondVoice(gm.CLARINET)
harp = Chords(gm.HARP, "123432", centre=57, ring=True, level=-5)
strings = Pad(gm.STRINGS)
bass = Bass(gm.UPRIGHT_BASS, "1-----|1--->-", level=-6)


def clips():
    song = Song("G", tempo=108, eighths_in_bar=6)
    song.play(INTRO, harp, bass)
    song.play(VERSE, flute, harp, bass)
    song.play(RAPIDS, piano, harp, strings, bass)
    song.play(EDDY, flute, harp, strings, bass)
    song.play(VERSE, piano, harp, bass)
    song.play(RAPIDS, flute, clarinet, harp, bass)
    song.play(EDDY, piano, harp, strings, bass)
    song.play(VERSE, flute, clarinet, harp, strings, bass)
    song.close('"G"g6', piano, harp, strings, bass)
    yield "Paper-Boats-by-flOnk", song.music()
