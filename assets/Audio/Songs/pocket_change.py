"""An easy groove for the arcade: steel drum and a square wave trade the tune."""

import instruments as gm
from band import Bass, Chords, Drums, Melody, Pad, SecondVoice
from song import Song

INTRO = '"Dm7"z8 | "G7"z8 | "Dm7"z8 | "G7"z8'
HOOK = """
    "Dm7"z D z F A2 G F | "G7"G2 D B,- B,2 z2 | "Dm7"z D z F A2 c A | "G7"G4 z4 |
    "Em7"z E z G B2 A G | "Am7"A2 E C- C2 z2 | "Dm7"D F z A "G7"G F D B, | "C"C4 z4"""
CHORUS = """
    "Fmaj7"a3 g- g2 e2 | "E7"^g3 e- e2 d2 | "Am7"c2 e2 a2 g2 | "C7"e4 z4 |
    "Fmaj7"a3 g- g2 e c | "Em7"g3 e- e2 B2 | "Dm7"d2 f2 a2 f2 | "Gsus"g4 "A7"z4"""
BREAK = """
    "Bb"f z f d z _B d2 | "F"c z c A z F A2 | "Bb"f z f d z _B d f | "C"g2 e2 z4 |
    "Bb"f z f d z _B d2 | "F"c z c A z F A c | "Em7b5"_B2 G2 d2 _B2 | "A7"A2 ^c2 e2 z2"""

square = Melody(gm.SQUARE_LEAD, octave=1, level=-3, legato=0.8)
steel_drum = Melody(gm.STEEL_DRUM)
vibraphone = Melody(gm.VIBRAPHONE, legato=1)
shadow = SecondVoice(gm.DRAWBAR_ORGAN, level=-10)
keys = Chords(gm.ELECTRIC_PIANO, "x-.x-.x.|.x-.x--.")
guitar = Chords(gm.MUTED_GUITAR, "..33..3...33.2.3", level=-12, pan=0.4)
strings = Pad(gm.STRINGS)
bass = Bass(gm.ELECTRIC_BASS, "1--1.85.|1-.1.5>-", level=-4)
drums = Drums(kick="x..ox...", rim="..x...x.", hat="xoxoxoxo", level=-10)


def clips():
    song = Song("C", tempo=110)
    song.play(INTRO, keys, bass, drums)
    song.play(HOOK, steel_drum, keys, bass, drums)
    song.play(HOOK, square, keys, guitar, bass, drums)
    song.play(CHORUS, vibraphone, keys, strings, bass, drums)
    song.play(BREAK, steel_drum, guitar, bass)
    song.play(CHORUS, vibraphone, shadow, keys, strings, bass, drums)
    song.play(HOOK, square, steel_drum, keys, guitar, bass, drums)
    song.close('"Cmaj7"g8', vibraphone, keys, bass)
    yield "Pocket-Change-by-flOnk", song.music()
