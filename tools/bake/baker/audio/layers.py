"""The layers of a clip. Each renders one voice to a mono file, at whatever level it comes out."""

from dataclasses import dataclass
from pathlib import Path
from typing import NamedTuple

from ..recipe import BakeError, run
from . import midi, synth
from .meter import RATE

SOUND_FONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
RAW_FORMAT = ("-t", "f32", "-r", RATE)
DRUM_KIT = -1


class Note(NamedTuple):
    """Times are seconds; pitch and velocity are MIDI numbers."""

    start: float
    length: float
    pitch: int
    velocity: int = 96


@dataclass(frozen=True, kw_only=True)
class Layer:
    level: float = 0  # Decibels, as heard, against the clip's other layers.
    pan: float = 0  # From -1, left, to 1, right. Only music is in stereo.


@dataclass(frozen=True)
class Sampled(Layer):
    """Notes on a General MIDI program, or the DRUM_KIT, of the sound font."""

    program: int
    notes: tuple
    bend: float = 0  # Semitones gained by the end.

    def render(self, file):
        if not SOUND_FONT.exists():
            raise BakeError(f"the sound font {SOUND_FONT} is not installed")
        score, stereo = file.with_suffix(".mid"), file.with_suffix(".f32")
        midi.write(score, max(0, self.program), self.notes, self.program == DRUM_KIT, self.bend)
        dry = ("--reverb=0", "--chorus=0", "--gain=0.4", f"--sample-rate={RATE}")
        lazily = ("-o", "synth.dynamic-sample-loading=1")
        run("fluidsynth", "-niq", *dry, *lazily, "-T", "raw", "-O", "float", "-F", stereo, SOUND_FONT, score)
        run("sox", *RAW_FORMAT, "-c", 2, stereo, file, "remix", "-")
        stereo.unlink()


@dataclass(frozen=True)
class Synthesised(Layer):
    tones: tuple

    def render(self, file):
        run("sox", *RAW_FORMAT, "-c", 1, "-", file, feed=synth.play(self.tones).tobytes())


@dataclass(frozen=True)
class Spoken(Layer):
    """Phonemes in the speech synthesiser's spelling, then a chain of sox effects."""

    phonemes: str
    voice: str
    pitch: int  # 0 to 99.
    words_per_minute: int
    effects: str = ""

    def render(self, file):
        speech = file.with_suffix(".speech.wav")
        manner = ("-v", self.voice, "-p", self.pitch, "-s", self.words_per_minute, "-a", 60)
        run("espeak-ng", *manner, "-w", speech, f"[[{self.phonemes}]]")
        from_first_breath = ("silence", 1, "1s", "0.3%")
        clear_consonants = ("compand", "0.002,0.03", "-75,-75,-50,-34,-12,-16,0,-12", 0, -40, 0.005)
        polish = ("rate", RATE, *from_first_breath, *clear_consonants)
        run("sox", speech, "-e", "float", file, *polish, *self.effects.split())
