"""A clockwork workshop: bassoon and plucked strings on tiptoe."""

import instruments as gm
from band import Bass, Chords, Drums, Melody, Pad, SecondVoice
from song import Song

INTRO = '"G"z8 | z4 "D7"z4'
OPENING = """
    "G"G z z B d B G z | "C"c z z e g2 e z | "G"d z B z G A B G | "D"A2 D2 z4 |
    "G"G z z B d B G z | "C"c z z e "A7"g2 e ^c |"""
QUESTION = OPENING + '"D"d z A z "A7"^c z A z | "D"d2 z3 D E F'
ANSWER = OPENING + '"G/D"d B G B "D7"A c F A | "G"G2 z6'
PUZZLED = """
    "Em"B3 ^A B2 e2 | "B7"^d2 B2 F4 | "Em"G3 F G2 B2 | "Am"c2 A2 E4 |
    "C"e3 ^d e2 g2 | "G"d2 B2 G4 | "A7"A z ^c z e z ^c z | "D7"d2 c2 A2 F2"""
IT_WORKS = """
    "C"e4 g4 | "G/B"d6 B2 | "Am"c4 e4 | "G"B6 G2 |
    "F"A4 c4 | "C/E"G4 c4 | "Am7"e2 c2 A2 G2 | "D"A4 z4"""

bassoon = Melody(gm.BASSOON, octave=-1, legato=0.7)
marimba = Melody(gm.MARIMBA)
clarinet = Melody(gm.CLARINET, legato=0.85)
bells = SecondVoice(gm.CELESTA, octave=1, level=-9, pan=0.35)
pizzicato = Chords(gm.PIZZICATO, "..x...x.", centre=64, level=-7)
cogs = Chords(gm.MUTED_GUITAR, "13231323", level=-9, pan=0.35)
strings = Pad(gm.STRINGS)
bass = Bass(gm.UPRIGHT_BASS, "1-..5-..|1-..5.>.")
clock = Drums(block="o...o...", rim="..o...o.", level=-18)


def clips():
    song = Song("G", tempo=104, swing=0.08)
    song.play(INTRO, pizzicato, bass, clock)
    song.play(QUESTION, bassoon, pizzicato, bass, clock)
    song.play(ANSWER, marimba, pizzicato, bass, clock)
    song.play(PUZZLED, clarinet, cogs, bass)
    song.play(ANSWER, marimba, pizzicato, cogs, bass, clock)
    song.play(IT_WORKS, clarinet, bells, cogs, strings, bass)
    song.play(PUZZLED, bassoon, pizzicato, bass, clock)
    song.play(ANSWER, marimba, bassoon, pizzicato, cogs, bass, clock)
    song.close('"G"g8', marimba, pizzicato, bass)
    yield "Tinker-Time-by-flOnk", song.music()
