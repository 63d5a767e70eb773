"""Marble catch: a tumbling rag for xylophone."""

import instruments as gm
from band import Bass, Chords, Drums, Melody
from song import Song

TUMBLE = """
    "C"g e c g- g e c G | "F"A c f a- a2 f2 | "G7"g d B g- g d B G | "C"c d e G- G2 z2 |
    "C"g e c g- g e c G | "A7"A ^c e a- a2 g2 | "D7"^f d A d "G7"=f d B d | "C"c2 G2 c2 z2"""
SCRAMBLE = """
    "E7"B e ^g e B2 d2 | "Am"c e a e c2 A2 | "D7"A d ^f d A2 c2 | "G"B d g d B2 G2 |
    "F"a2 f c- c A c f | "C/G"g2 e c- c G c e | "D7"d2 ^f2 a2 f2 | "G7"g z G A B c d f"""

xylophone = Melody(gm.XYLOPHONE)
clarinet = Melody(gm.CLARINET, legato=0.75)
piano = Chords(gm.PIANO, "..x...x.")
bass = Bass(gm.UPRIGHT_BASS, "1-..5-..|1-..5->-", level=-4)
drums = Drums(kick="x...x...", snare="..o...oo", hat="o.x.o.x.", level=-11)


def clips():
    song = Song("C", tempo=144, swing=0.18)
    song.play(TUMBLE, xylophone, piano, bass, drums)
    song.play(SCRAMBLE, clarinet, piano, bass, drums)
    song.play(TUMBLE, xylophone, clarinet, piano, bass, drums)
    yield "MiniGame2", song.music(loops=True)
