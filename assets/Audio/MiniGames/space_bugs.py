"""Space bugs: a minor-key march on synthesisers."""

import instruments as gm
from band import Bass, Chords, Drums, Melody, Pad
from song import Song

INVASION = """
    "Am"A z A c e2 c A | "F"c z c A F2 A c | "G"d z d B G2 B d | "Am"e3 c A2 z2 |
    "Am"A z A c e2 a2 | "F"a2 f c- c2 A2 | "Dm"d2 f2 "E"e2 ^G2 | "Am"A4 z4"""
DOGFIGHT = """
    "Dm"f3 e d2 A2 | "Am"e3 d c2 A2 | "Bb"d3 c _B2 d2 | "E"e2 B2 ^G2 B2 |
    "Dm"f3 g a2 f2 | "Am"e3 c e2 a2 | "F"a2 f2 c2 f2 | "E7"e d B ^G E2 z2"""

square = Melody(gm.SQUARE_LEAD, level=-1, legato=0.8)
radar = Chords(gm.CELESTA, "1234", centre=67, level=-9)
pad = Pad(gm.WARM_PAD, level=-9)
bass = Bass(gm.SYNTH_BASS, "11811815", level=-4)
drums = Drums(kick="x.x.x.x.", snare="..o...o.", hat=".x.x.x.x", level=-8)


def clips():
    song = Song("Am", tempo=140)
    song.play(INVASION, square, pad, bass, drums)
    song.play(DOGFIGHT, square, radar, pad, bass, drums)
    song.play(INVASION, square, radar, bass, drums)
    yield "MiniGame1", song.music(loops=True)
