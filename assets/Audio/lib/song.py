"""Puts sections and players together into a piece of music."""

import random
from collections import defaultdict

from baker.audio.clips import Music
from baker.audio.layers import Note, Sampled

from notation import Section


class Song:
    """`tempo` is in quarter notes a minute, and `swing` delays off-beats by that share of an eighth."""

    def __init__(self, key, tempo, eighths_in_bar=8, swing=0):
        self.key = key
        self.tempo = tempo
        self.eighths_in_bar = eighths_in_bar
        self.swing = swing
        self.strokes = defaultdict(list)
        self.length = 0

    def play(self, bars, *players):
        """Adds some bars of a lead sheet, as those players play them."""
        section = Section(self.key, self.eighths_in_bar, bars)
        for player in players:
            self._add(player, player.strokes(section))
        self.length += section.length

    def close(self, bar, *players):
        """Adds the last bar, in which each player's first stroke is held to the end."""
        section = Section(self.key, self.eighths_in_bar, bar)
        for player in players:
            strokes = list(player.strokes(section))
            first = min(stroke.start for stroke in strokes)
            self._add(player, (stroke._replace(end=section.length) for stroke in strokes if stroke.start < first + 0.2))
        self.length += section.length

    def music(self, loops=False):
        layers = tuple(self._layer(player, strokes) for player, strokes in self.strokes.items())
        return Music(layers, self._seconds(self.length), loops)

    def _add(self, player, strokes):
        for stroke in strokes:
            self.strokes[player].append(stroke._replace(start=self.length + stroke.start, end=self.length + stroke.end))

    def _layer(self, player, strokes):
        """No two strokes of a real player are quite alike, in time or in weight."""
        dice = random.Random(player.program)
        notes = []
        for stroke in strokes:
            start = self._seconds(stroke.start) + dice.uniform(0, 0.008)
            velocity = round(stroke.velocity + dice.uniform(-4, 4))
            notes.append(Note(start, self._seconds(stroke.end) - start, stroke.pitch, velocity))
        return Sampled(player.program, tuple(notes), level=player.level, pan=player.pan)

    def _seconds(self, eighths):
        swung = eighths + self.swing * (1 - abs(eighths % 2 - 1))
        return swung * 30 / self.tempo
