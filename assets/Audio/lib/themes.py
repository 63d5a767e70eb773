"""The audio themes. A sound is written once, as gestures, and each theme performs them its own way."""

import re

from baker.audio.clips import Sound
from baker.audio.layers import Note, Sampled, Spoken, Synthesised
from baker.audio.synth import Tone

import instruments as gm
from notation import SEMITONES


def pitch_of(name):
    """The MIDI number of a name such as C4 (middle C), F#5 or Bb3."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + {"": 0, "#": 1, "b": -1}[accidental]


class Theme:
    """The gestures. Times are seconds from the sound's start and levels are decibels."""

    def sound(self, length, *layers, level=0):
        is_short = length < 0.2  # A room would only blur a click.
        return Sound(layers, length, level, 0 if is_short else self.reverb)

    def play(self, voice, tune, step=0.06, hold=0.25, at=0, bend=0, level=0):
        """A run of notes, `step` apart, the last held for `hold`. C4+E4 is a chord and a dot lengthens."""
        words = tune.split()
        places = [place for place, word in enumerate(words) if word != "."]
        lengths = [(following - place) * step * 0.9 for place, following in zip(places, places[1:])] + [hold]
        notes = [
            Note(at + place * step, length, pitch_of(name))
            for place, length in zip(places, lengths)
            for name in words[place].split("+")
        ]
        return self.perform(voice, notes, bend, level)

    def slide(self, start, end, length, at=0, wobble=0, rate=12, buzz=False, level=0):
        """A tone that glides between two pitches: a bloop, a boing or, with `buzz`, a motor."""
        wave = self.buzzing_wave if buzz else self.smooth_wave
        shape = dict(wobble=wobble, wobble_rate=rate, decay=0.5 if buzz else 1, attack=0.004)
        return self._sweep(wave, start, end, length, at, level, **shape)

    def puff(self, start, end, length, at=0, swell=0.002, level=0):
        """Noise that sweeps between two pitches: a crack, or, with `swell`, a whoosh."""
        return self._sweep(self.noise, start, end, length, at, level, attack=swell, decay=2)

    def rattle(self, pitch, times, length=0.025, level=0):
        """Short bursts of noise at the given times."""
        bursts = (Tone(self.noise, time, length, pitch_of(pitch) + place * 5 % 7) for place, time in enumerate(times))
        return Synthesised(tuple(bursts), level=level)

    def say(self, phonemes, pitch=60, pace=150, effects=""):
        return Spoken(phonemes, self.speaker, pitch, pace, f"{effects} {self.speech_effects}")

    def _sweep(self, wave, start, end, length, at, level, **shape):
        tone = Tone(wave, at, length, pitch_of(start), pitch_of(end) - pitch_of(start), stair=self.stair, **shape)
        return Synthesised((tone,), level=level)


class Toybox(Theme):
    """Mallets, bells and a little brass band, in a small room."""

    name = "toybox"
    reverb = 30
    smooth_wave, buzzing_wave, noise, stair = "sine", "saw", "hiss", 0
    speaker, speech_effects = "en+f3", "pitch 200"
    voices = {
        "knock": gm.WOODBLOCK,
        "mallet": gm.MARIMBA,
        "clack": gm.XYLOPHONE,
        "pluck": gm.PIZZICATO,
        "thumb": gm.KALIMBA,
        "harp": gm.HARP,
        "bell": gm.CELESTA,
        "glass": gm.GLOCKENSPIEL,
        "vibes": gm.VIBRAPHONE,
        "gong": gm.TUBULAR_BELLS,
        "metal": gm.AGOGO,
        "pan": gm.STEEL_DRUM,
        "drum": gm.TIMPANI,
        "trumpet": gm.TRUMPET,
        "brass": gm.BRASS,
        "horn": gm.MUTED_TRUMPET,
        "reed": gm.BASSOON,
        "ghost": gm.OCARINA,
    }

    def perform(self, voice, notes, bend, level):
        return Sampled(self.voices[voice], tuple(notes), bend, level=level)


class Arcade(Theme):
    """The bleeps of an old coin machine: bare waves, stepped slides and a robot's voice."""

    name = "arcade"
    reverb = 0
    smooth_wave, buzzing_wave, noise, stair = "square", "pulse", "grit", 1 / 60
    speaker, speech_effects = "en+m3", "pitch -100 tremolo 70 75 echo 0.8 0.7 9 0.6"
    # Each voice's wave, the longest that it rings, and its shape.
    voices = {
        "knock": ("square", 0.035, dict(decay=2)),
        "mallet": ("square", 0.16, dict(decay=1.5)),
        "clack": ("pulse", 0.08, dict(decay=1.5)),
        "pluck": ("pulse", 0.14, dict(decay=2)),
        "thumb": ("triangle", 0.2, dict(decay=1)),
        "harp": ("triangle", 0.5, dict(decay=1)),
        "bell": ("square", 0.5, dict(decay=2)),
        "glass": ("pulse", 0.4, dict(decay=2.5)),
        "vibes": ("triangle", 0.8, dict(wobble=0.3, wobble_rate=8)),
        "gong": ("square", 0.7, dict(decay=2, wobble=0.6, wobble_rate=45)),
        "metal": ("pulse", 0.12, dict(decay=2, wobble=5, wobble_rate=170)),
        "pan": ("saw", 0.3, dict(decay=2)),
        "drum": ("triangle", 0.25, dict(glide=-10)),
        "trumpet": ("pulse", 2, dict(decay=0.5, wobble=0.15, wobble_rate=7)),
        "brass": ("square", 2, dict(decay=0.6)),
        "horn": ("pulse", 1, dict(decay=0.2)),
        "reed": ("saw", 1, dict(decay=0.3)),
        "ghost": ("triangle", 1, dict(decay=0.6, wobble=0.8, wobble_rate=9)),
    }

    def perform(self, voice, notes, bend, level):
        wave, longest, shape = self.voices[voice]
        shape = {"glide": bend, "stair": self.stair if bend else 0, **shape}
        tones = (Tone(wave, note.start, min(note.length, longest), note.pitch, **shape) for note in notes)
        return Synthesised(tuple(tones), level=level)


THEMES = (Toybox(), Arcade())
