"""Reads a lead sheet: a melody with chord names, in the everyday subset of ABC notation.

    "C"E2 G2 c3 B | "Am"A6- A/G/F |

C is middle C and c the octave above; a comma lowers and an apostrophe raises by an octave. Lengths
count eighth notes, and / halves. ^ _ = are sharp, flat and natural, to the end of the bar. z is a
rest, - ties a note to the next, and a chord lasts until another is named.
"""

import re
from typing import NamedTuple

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
SHARPS, FLATS = "FCGDA", "BEADG"
SIGNATURES = {"Bb": -2, "F": -1, "Dm": -1, "C": 0, "Am": 0, "G": 1, "Em": 1, "D": 2}
ACCIDENTALS = {"^": 1, "_": -1, "=": 0}
QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "sus": (0, 5, 7),
    "7": (0, 4, 7, 10),
    "maj7": (0, 4, 7, 11),
    "m7": (0, 3, 7, 10),
    "m7b5": (0, 3, 6, 10),
}

TOKEN = re.compile(r'\s*(?:"(?P<chord>[^"]+)"|(?P<sign>[_^=]?)(?P<letter>[A-Ga-gz])(?P<octave>[,\']*)'
                   r"(?P<count>\d*)(?P<half>/?)(?P<tie>-?))")


class Chord(NamedTuple):
    """Pitch classes, 0 for C. The tones begin with the root; the bass differs in a chord such as C/E."""

    tones: tuple
    bass: int

    @staticmethod
    def named(name):
        root, quality, bass = re.fullmatch(r"([A-G][#b]?)([^/]*)(?:/([A-G][#b]?))?", name).groups()
        return Chord(tuple((pitch_class(root) + step) % 12 for step in QUALITIES[quality]), pitch_class(bass or root))


class Span(NamedTuple):
    """A pitch or a chord, from its start to its end, in eighth notes."""

    start: float
    end: float
    value: object


def pitch_class(name):
    return (SEMITONES[name[0]] + name.count("#") - name[1:].count("b")) % 12


class Section:
    """Some bars of a lead sheet, as spans of `melody` and of `chords`."""

    def __init__(self, key, bar_length, text):
        self.bar_length = bar_length
        self.length = 0
        self.melody = []
        self._changes = []
        self._is_tied = False
        count = SIGNATURES[key]
        signature = dict.fromkeys(SHARPS[:count], 1) if count > 0 else dict.fromkeys(FLATS[:-count], -1)
        for bar in filter(str.strip, text.split("|")):
            self._read_bar(bar.strip(), dict(signature))
        ends = [start for start, _ in self._changes[1:]] + [self.length]
        self.chords = [Span(start, end, chord) for (start, chord), end in zip(self._changes, ends)]

    def chord_at(self, time):
        return next(span for span in self.chords if time < span.end)

    def _read_bar(self, bar, accidentals):
        if TOKEN.sub("", bar):
            raise ValueError(f"cannot read the bar {bar}")
        bar_end = self.length + self.bar_length
        for token in TOKEN.finditer(bar):
            if token["chord"]:
                self._changes.append((self.length, Chord.named(token["chord"])))
            else:
                self._read_note(token, accidentals)
        if self.length != bar_end:
            raise ValueError(f"the bar {bar} is not {self.bar_length} eighths long")

    def _read_note(self, token, accidentals):
        start = self.length
        self.length += int(token["count"] or 1) / (2 if token["half"] else 1)
        if self._is_tied:
            self.melody[-1] = self.melody[-1]._replace(end=self.length)
        elif token["letter"] != "z":
            letter = token["letter"].upper()
            if token["sign"]:
                accidentals[letter] = ACCIDENTALS[token["sign"]]
            octave = token["letter"].islower() + token["octave"].count("'") - token["octave"].count(",")
            pitch = 60 + 12 * octave + SEMITONES[letter] + accidentals.get(letter, 0)
            self.melody.append(Span(start, self.length, pitch))
        self._is_tied = bool(token["tie"])
