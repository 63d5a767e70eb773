"""Brick pong: an organ riff that bounces from wall to wall."""

import instruments as gm
from band import Bass, Chords, Drums, Melody
from song import Song

RALLY = """
    "Dm7"d z A z c d z A | "G7"=B z G z F G z2 | "Dm7"d z A z c d z f | "G7"g2 f d- d2 z2 |
    "Bb"f z d z B d z f | "C"g z e z c e z g | "Dm7"a2 f d "A7"e2 ^c A | "Dm"d2 z6"""
BREAKTHROUGH = """
    "Gm7"g3 f- f2 d2 | "Dm7"f3 d- d2 A2 | "Gm7"B2 d2 g2 f2 | "F"a4 z4 |
    "Bb"b3 f- f2 d2 | "F"a3 f- f2 c2 | "Em7b5"d2 B2 G2 B2 | "A7"A z ^c z e z g z"""

organ = Melody(gm.DRAWBAR_ORGAN, level=-1, legato=0.8)
vibraphone = Melody(gm.VIBRAPHONE)
guitar = Chords(gm.JAZZ_GUITAR, ".x.x.x.x", level=-8)
bass = Bass(gm.ELECTRIC_BASS, "1.8.11.5|1.8.1.5>", level=-3)
drums = Drums(kick="x..xx...", snare="..x...x.", hat="xoxoxoxo", level=-8)


def clips():
    song = Song("Dm", tempo=132)
    song.play(RALLY, organ, guitar, bass, drums)
    song.play(BREAKTHROUGH, vibraphone, guitar, bass, drums)
    song.play(RALLY, organ, vibraphone, guitar, bass, drums)
    yield "MiniGame3", song.music(loops=True)
