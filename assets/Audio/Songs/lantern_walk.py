"""An evening air in six-eight, for pipes and a picked guitar."""

import instruments as gm
from band import Bass, Chords, Drums, Melody, Pad, SecondVoice
from song import Song

INTRO = '"Em"z6 | "C"z6 | "Em"z6 | "D"z6'
AIR = """
    "Em"E2 G B2 A | "C"G2 E G3 | "G"D2 G B2 d | "D"A5 z |
    "Em"E2 G B2 e | "C"e2 d c2 G | "Am"A2 c "D"A2 F | "Em"E5 z"""
VARIATION = """
    "Em"e2 B G A B | "C"c2 G E3 | "G"d2 B G A B | "D"A2 F D3 |
    "C"E G c e2 c | "G"d2 B G2 B | "Am"A B c "Bm"B2 F | "Em"E5 z"""
HILLTOP = """
    "G"d3 g2 d | "C"e3 c2 e | "G"d2 B G2 B | "D"A3 z B c |
    "G"d3 g2 f | "Em"e3 B2 d | "Am"c2 B A2 c | "B7"B5 z"""

pipes = Melody(gm.PAN_FLUTE)
oboe = Melody(gm.OBOE, level=-2)
harp = Melody(gm.HARP, legato=1)
cello = SecondVoice(gm.CELLO, octave=-1, level=-9, pan=0.3)
guitar = Chords(gm.STEEL_GUITAR, "123432|132423", centre=55, ring=True, level=-7)
strings = Pad(gm.STRINGS, centre=57)
bass = Bass(gm.UPRIGHT_BASS, "1--5--|1---->", level=-6)
drums = Drums(conga="x....o", shaker="..ox.o", level=-16)


def clips():
    song = Song("Em", tempo=90, eighths_in_bar=6)
    song.play(INTRO, guitar, bass)
    song.play(AIR, pipes, guitar, bass)
    song.play(VARIATION, pipes, guitar, bass, drums)
    song.play(HILLTOP, oboe, guitar, strings, bass, drums)
    song.play(AIR, harp, strings, bass)
    song.play(VARIATION, harp, guitar, bass)
    song.play(HILLTOP, pipes, cello, guitar, strings, bass, drums)
    song.play(VARIATION, oboe, guitar, strings, bass, drums)
    song.play(AIR, pipes, cello, guitar, bass)
    song.close('"E"e6', harp, guitar, strings, bass)
    yield "Lantern-Walk-by-flOnk", song.music()
