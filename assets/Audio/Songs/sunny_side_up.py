"""A cheerful stroll for marimba and ocarina over a strummed guitar."""

import instruments as gm
from band import Bass, Chords, Drums, Melody, Pad, SecondVoice
from song import Song

INTRO = '"C"z8 | "F"z8 | "C"z8 | "G"z8'
OPENING = """
    "C"E G2 c- c2 B c | "Em"B2 G2 z2 E G | "F"A c2 f- f2 e f | "C"e4 z2 d e |
    "F"f2 e c- c2 A2 | "C/E"G2 c e- e2 c2 |"""
QUESTION = OPENING + '"Dm7"d3 e f2 A2 | "G"d4 z4'
ANSWER = OPENING + '"Dm7"d2 f2 "G7"d2 B2 | "C"c4 z4'
BRIDGE = """
    "Am"e3 e- e d c2 | "Em"B3 G- G4 | "F"c3 c- c B A2 | "C"G4 z2 E G |
    "F"A2 c2 f3 e | "C/E"e2 c2 G2 c2 | "D7"d3 e ^f2 d2 | "G"g4 z4"""
DAYDREAM = """
    "F"a4 g2 f2 | "G"d6 z2 | "Em"g4 e2 d2 | "Am"c6 z2 |
    "Dm7"f4 e2 d2 | "Fm"c4 _A4 | "C/G"G2 c2 e2 c2 | "G7"d4 z4"""

marimba = Melody(gm.MARIMBA)
ocarina = Melody(gm.OCARINA, level=-1)
clarinet = SecondVoice(gm.CLARINET)
strum = Chords(gm.NYLON_GUITAR, "x-xx-xx-")
picking = Chords(gm.NYLON_GUITAR, "12324232", centre=57, ring=True)
strings = Pad(gm.STRINGS)
bass = Bass(gm.UPRIGHT_BASS, "1--15->-")
drums = Drums(shaker="xoxoxoxo", rim="..o...o.", kick="x...o...")


def clips():
    song = Song("C", tempo=108, swing=0.16)
    song.play(INTRO, strum, bass)
    song.play(QUESTION, marimba, strum, bass)
    song.play(ANSWER, marimba, strum, bass, drums)
    song.play(BRIDGE, ocarina, strum, strings, bass, drums)
    song.play(ANSWER, marimba, clarinet, strum, bass, drums)
    song.play(DAYDREAM, ocarina, picking, strings, bass)
    song.play(QUESTION, marimba, picking, bass, drums)
    song.play(ANSWER, ocarina, clarinet, strum, strings, bass, drums)
    song.close('"C"c8', marimba, strum, strings, bass)
    yield "Sunny-Side-Up-by-flOnk", song.music()
