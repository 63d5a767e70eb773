"""The players that turn a lead sheet into an arrangement.

Accompanists follow a pattern, one character to a step and bars apart by |, where - holds the last
stroke and a dot is silence. Each player's `strokes(section)` yields Strokes, timed in eighth notes.
"""

from itertools import cycle
from typing import NamedTuple

from baker.audio.layers import DRUM_KIT

from instruments import DRUMS


class Stroke(NamedTuple):
    start: float
    end: float
    pitch: int
    velocity: float


class Player:
    """`level` is in decibels against the melody, and `pan` runs from -1, left, to 1, right."""

    def __init__(self, program, level, pan):
        self.program = program
        self.level = level
        self.pan = pan


class Melody(Player):
    """The tune, leaning a little on its high and long notes."""

    def __init__(self, program, octave=0, level=0, pan=0.1, legato=0.95):
        super().__init__(program, level, pan)
        self.shift = 12 * octave
        self.legato = legato

    def strokes(self, section):
        for start, end, pitch in section.melody:
            velocity = 74 + (pitch - 72) / 2 + 2 * min(end - start, 4)
            yield Stroke(start, start + (end - start) * self.legato, pitch + self.shift, velocity)


class SecondVoice(Player):
    """Joins the tune's longer notes with the nearest chord tone a third or more beneath."""

    def __init__(self, program, octave=0, level=-7, pan=-0.3):
        super().__init__(program, level, pan)
        self.shift = 12 * octave

    def strokes(self, section):
        for start, end, pitch in section.melody:
            chord = section.chord_at(start)
            fitting = [pitch - gap for gap in (3, 4, 8, 9, 5, 7) if (pitch - gap) % 12 in chord.value.tones]
            if end - start >= 2 and fitting:
                yield Stroke(start, min(end, chord.end) - 0.1, fitting[0] + self.shift, 72)


class Chords(Player):
    """x strikes the whole chord, and 1 to 6 pick its notes, counting up from around `centre`.

    Picked notes that `ring` go on until the chord changes.
    """

    def __init__(self, program, pattern, centre=60, ring=False, level=-6, pan=-0.3):
        super().__init__(program, level, pan)
        self.pattern = pattern
        self.centre = centre
        self.ring = ring

    def strokes(self, section):
        for start, end, sign, chord in follow_chords(self.pattern, section):
            voicing = self._voicing(chord.value)
            velocity = 62 + 8 * (start % 2 == 0)
            if sign == "x":
                for place, pitch in enumerate(voicing):
                    yield Stroke(start + 0.025 * place, end - 0.05, pitch, velocity)
            else:
                octave, place = divmod(int(sign) - 1, 3)
                yield Stroke(start, chord.end if self.ring else end, voicing[place] + 12 * octave, velocity)

    def _voicing(self, chord):
        """The inversion nearest the centre, so that the voices move by small steps."""
        tones = chord.tones[-3:]  # A seventh chord leaves its root to the bass.
        pitches = [pitch for pitch in range(self.centre - 12, self.centre + 13) if pitch % 12 in tones]
        inversions = [pitches[place : place + 3] for place in range(len(pitches) - 2)]
        return min(inversions, key=lambda inversion: abs(sum(inversion) / 3 - self.centre))


class Pad(Chords):
    """Holds each chord, quietly."""

    def __init__(self, program, centre=60, level=-11, pan=0.35):
        super().__init__(program, None, centre, level=level, pan=pan)

    def strokes(self, section):
        for start, end, chord in section.chords:
            for pitch in self._voicing(chord):
                yield Stroke(start, end, pitch, 64)


class Bass(Player):
    """1, 3, 5 and 8 are degrees of the chord, and > is the chord tone nearest the next bass note."""

    LOWEST = 34

    def __init__(self, program, pattern, level=-5):
        super().__init__(program, level, 0)
        self.pattern = pattern

    def strokes(self, section):
        for start, end, sign, chord in follow_chords(self.pattern, section):
            is_change = start == chord.start
            yield Stroke(start, end - 0.12, self._pitch("1" if is_change else sign, chord, section), 84 + 6 * is_change)

    def _pitch(self, sign, chord, section):
        bass = self._low(chord.value.bass)
        if sign == ">":
            goal = self._low(section.chord_at(chord.end % section.length).value.bass)
            steps = (pitch for pitch in range(goal - 5, goal + 8) if pitch % 12 in chord.value.tones)
            return min(steps, key=lambda pitch: abs(pitch - goal) + 9 * (pitch in (goal, bass)))
        if sign in "35":
            return bass + (chord.value.tones[int(sign) // 2] - bass) % 12
        return bass + 12 * (sign == "8")

    def _low(self, pitch_class):
        return self.LOWEST + (pitch_class - self.LOWEST) % 12


class Drums(Player):
    """A pattern for each drum, by name: x is a stroke and o a soft one."""

    def __init__(self, level=-12, **patterns):
        super().__init__(DRUM_KIT, level, 0)
        self.patterns = patterns

    def strokes(self, section):
        for drum, pattern in self.patterns.items():
            for start, end, sign in follow(pattern, section):
                yield Stroke(start, end, DRUMS[drum], {"x": 80, "o": 54}[sign])


def follow(pattern, section):
    """Yields the start, end and sign of each stroke of a pattern repeated through a section."""
    strokes = []
    for bar_start, bar in zip(range(0, int(section.length), section.bar_length), cycle(pattern.split("|"))):
        step = section.bar_length / len(bar)
        for place, sign in enumerate(bar):
            start = bar_start + place * step
            if sign == "-":
                strokes[-1][1] = start + step
            elif sign != ".":
                strokes.append([start, start + step, sign])
    return strokes


def follow_chords(pattern, section):
    """The same with each stroke's chord. A stroke held across a change is struck again."""
    for start, end, sign in follow(pattern, section):
        while start < end:
            chord = section.chord_at(start)
            yield start, min(end, chord.end), sign, chord
            start = chord.end
