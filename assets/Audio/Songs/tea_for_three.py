"""A cafe waltz for accordion and music box, with a turn through the minor."""

import instruments as gm
from band import Bass, Chords, Melody, Pad, SecondVoice
from song import Song

INTRO = '"F"z6 | z6 | "C7"z6 | z6'
WALTZ = """
    "F"c2 A B c2 | f4 c2 | "Gm"d2 B c d2 | g4 d2 |
    "C7"e2 c d e2 | B2 G A B2 | "F"A2 c2 F2 | "C7"G4 z2 |
    "F"c2 A B c2 | "F7"f4 _e2 | "Bb"d2 B c d2 | "Bbm"f4 _d2 |
    "F/C"c2 f2 A2 | "C7"G2 B2 e2 | "F"f6 | z6"""
GOSSIP = """
    "Dm"A3 d f2 | "A7"e4 ^c2 | A3 ^c e2 | "Dm"d4 A2 |
    "Gm"B3 d g2 | "Dm"f4 d2 | "E7"=B2 e2 d2 | "A7"^c4 z2 |
    "Dm"A3 d f2 | "D7"a4 ^f2 | "Gm"g3 d B2 | G4 A B |
    "F/C"c2 A2 F2 | "G7"=B2 d2 f2 | "C"e2 d2 c2 | "C7"B4 z2"""

accordion = Melody(gm.ACCORDION, level=-1, legato=0.9)
music_box = Melody(gm.MUSIC_BOX, legato=1)
clarinet = Melody(gm.CLARINET)
shadow = SecondVoice(gm.CLARINET)
guitar = Chords(gm.NYLON_GUITAR, "..x.x.", level=-7)
pizzicato = Chords(gm.PIZZICATO, "..x.x.", level=-8)
strings = Pad(gm.STRINGS, level=-12)
bass = Bass(gm.UPRIGHT_BASS, "1--...|5--...")


def clips():
    song = Song("F", tempo=126, eighths_in_bar=6)
    song.play(INTRO, guitar, bass)
    song.play(WALTZ, accordion, guitar, bass)
    song.play(GOSSIP, clarinet, guitar, strings, bass)
    song.play(WALTZ, music_box, pizzicato, bass)
    song.play(GOSSIP, accordion, pizzicato, strings, bass)
    song.play(WALTZ, accordion, shadow, guitar, strings, bass)
    song.close('"F"f6', music_box, strings, bass)
    yield "Tea-for-Three-by-flOnk", song.music()
