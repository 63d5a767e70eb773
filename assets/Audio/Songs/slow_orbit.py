"""The quietest of the songs: soft keys, and chords that never quite land."""

import instruments as gm
from band import Bass, Chords, Drums, Melody, Pad, SecondVoice
from song import Song

INTRO = '"Fmaj7"z8 | "G/F"z8'
NEAR_SIDE = """
    "Fmaj7"z2 A c e4 | "G/F"d3 B G4 | "Em7"z2 G B d4 | "Am7"c3 B A4 |
    "Dm7"z2 F A c2 d2 | "Em7"e3 g d4 | "Fmaj7"e2 c2 A2 c2 | "Gsus"d6 z2"""
FAR_SIDE = """
    "Bbmaj7"d3 f a4 | "Am7"g3 e c4 | "Abmaj7"c3 _e g4 | "Gsus"d4 "G"B4 |
    "Fmaj7"A3 c e2 g2 | "C/E"g3 e c4 | "Dm7"d2 f2 e2 c2 | "Gsus"d4 "G"z4"""

piano = Melody(gm.PIANO, legato=1)
celesta = Melody(gm.CELESTA, level=-1, legato=1)
voices = SecondVoice(gm.CHOIR, level=-9)
keys = Chords(gm.ELECTRIC_PIANO, "1234-32-", centre=57, ring=True)
pad = Pad(gm.WARM_PAD, level=-9)
bass = Bass(gm.FRETLESS_BASS, "1------5", level=-6)
pulse = Drums(kick="o..o....", rim="....o...", hat="..o...o.", level=-16)


def clips():
    song = Song("C", tempo=74)
    song.play(INTRO, keys, pad, bass)
    song.play(NEAR_SIDE, piano, keys, bass)
    song.play(FAR_SIDE, piano, keys, pad, bass)
    song.play(NEAR_SIDE, celesta, keys, pad, bass, pulse)
    song.play(FAR_SIDE, celesta, voices, keys, bass, pulse)
    song.play(NEAR_SIDE, piano, voices, keys, pad, bass)
    song.close('"Cmaj7"e8', piano, keys, pad, bass)
    yield "Slow-Orbit-by-flOnk", song.music()
