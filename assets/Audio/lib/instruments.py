"""The sound font's instruments that the game uses, by General MIDI program, and its drums, by key."""

PIANO = 0
ELECTRIC_PIANO = 4
CELESTA = 8
GLOCKENSPIEL = 9
MUSIC_BOX = 10
VIBRAPHONE = 11
MARIMBA = 12
XYLOPHONE = 13
TUBULAR_BELLS = 14
DRAWBAR_ORGAN = 16
ACCORDION = 21
HARMONICA = 22
NYLON_GUITAR = 24
STEEL_GUITAR = 25
JAZZ_GUITAR = 26
MUTED_GUITAR = 28
UPRIGHT_BASS = 32
ELECTRIC_BASS = 33
FRETLESS_BASS = 35
SYNTH_BASS = 38
CELLO = 42
PIZZICATO = 45
HARP = 46
TIMPANI = 47
STRINGS = 49
CHOIR = 53
TRUMPET = 56
TUBA = 58
MUTED_TRUMPET = 59
BRASS = 61
OBOE = 68
BASSOON = 70
CLARINET = 71
FLUTE = 73
PAN_FLUTE = 75
OCARINA = 79
SQUARE_LEAD = 80
WARM_PAD = 89
KALIMBA = 108
AGOGO = 113
STEEL_DRUM = 114
WOODBLOCK = 115

DRUMS = {
    "kick": 36,
    "rim": 37,
    "snare": 38,
    "hat": 42,
    "ride": 51,
    "tambourine": 54,
    "bongo": 60,
    "conga": 64,
    "block": 76,
    "triangle": 81,
    "shaker": 82,
    "sleigh": 83,
}
