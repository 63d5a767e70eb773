"""A thumb piano ripples under a slow, thoughtful tune."""

import instruments as gm
from band import Bass, Chords, Drums, Melody, Pad, SecondVoice
from song import Song

INTRO = '"Am"z8 | "Fmaj7"z8 | "Am"z8 | "Em7"z8'
OPENING = """
    "Am"e3 A- A2 c d | "Fmaj7"e3 c- c2 A2 | "C"G3 c- c2 d e | "G"d6 z2 |
    "Am"e3 A- A2 c d | "Fmaj7"e3 g- g2 a2 |"""
QUESTION = OPENING + '"Dm7"f3 e d2 c2 | "Em"B6 z2'
ANSWER = OPENING + '"Dm7"d3 c "Em7"B2 G2 | "Am"A6 z2'
FOUNTAIN = """
    "F"z2 A c f2 e f | "G"g3 d- d4 | "Em7"z2 G B e2 d e | "Am"c3 A- A4 |
    "Dm7"z2 F A d2 c d | "C/E"e3 g- g2 e2 | "F"c3 A c2 d2 | "Esus"e4 "E"z4"""
CLEARING = """
    "C"g8 | "G/B"d6 B2 | "Am"c4 e4 | "Em"B6 z2 |
    "F"A4 c4 | "C"e4 G4 | "Dm7"A4 d4 | "Em"B6 z2"""

vibraphone = Melody(gm.VIBRAPHONE, legato=1)
flute = Melody(gm.FLUTE, level=-1)
shadow = SecondVoice(gm.VIBRAPHONE, pan=0.35)
kalimba = Chords(gm.KALIMBA, "13241323|13241432", centre=60, ring=True)
pad = Pad(gm.WARM_PAD, centre=57)
bass = Bass(gm.FRETLESS_BASS, "1--1--5-|1--1-->-", level=-6)
drums = Drums(shaker="o.xo.ox.", conga="x..o....|x..o..o.", level=-15)


def clips():
    song = Song("Am", tempo=96)
    song.play(INTRO, kalimba, bass)
    song.play(QUESTION, vibraphone, kalimba, bass)
    song.play(ANSWER, vibraphone, kalimba, pad, bass, drums)
    song.play(FOUNTAIN, flute, kalimba, pad, bass, drums)
    song.play(CLEARING, vibraphone, shadow, pad, bass)
    song.play(QUESTION, flute, kalimba, bass, drums)
    song.play(FOUNTAIN, vibraphone, kalimba, pad, bass, drums)
    song.play(ANSWER, flute, shadow, kalimba, pad, bass)
    song.close('"Am"a8', vibraphone, kalimba, pad, bass)
    yield "Marble-Garden-by-flOnk", song.music()
