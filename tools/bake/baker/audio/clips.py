"""What an audio script yields: a Sound or a piece of Music, mixed from layers and levelled."""

import tempfile
from dataclasses import dataclass
from pathlib import Path

from ..recipe import run
from . import meter

MIXING_LEVEL = -34  # Far enough down that no sum of layers clips.
SOUND_LEVEL = -21
MUSIC_LEVEL = -21
HIGHEST_PEAK = -2  # Encoding may add a little.


@dataclass(frozen=True)
class Sound:
    """A mono effect that starts at once and has faded away after `length` seconds."""

    layers: tuple
    length: float
    level: float = 0  # Decibels against other sounds.
    reverb: int = 0  # Per cent.

    def record(self, ogg):
        with tempfile.TemporaryDirectory() as folder:
            stems, gains = render_stems(self.layers, Path(folder), meter.loudest_moment)
            mix = Path(folder) / "mix.wav"
            room = ("reverb", self.reverb, 60, 45, 0, 0, -6) if self.reverb else ()
            prompt_start = ("silence", 1, "1s", "-62d")
            shape = ("pad", 0, self.length, *room, *prompt_start, "fade", "h", 0, self.length, self.length / 3)
            no_rumble_or_sting = ("highpass", 45, "treble", -7, 6000)
            merge(stems, mix, [gains], *no_rumble_or_sting, *shape)
            return master(mix, ogg, SOUND_LEVEL + self.level - meter.loudest_moment(mix))


@dataclass(frozen=True)
class Music:
    """A stereo piece whose last bar ends after `length` seconds.

    It then rings out, or, if it `loops`, what still rings is laid over its start.
    """

    layers: tuple
    length: float
    loops: bool = False

    RING_OUT = 3
    HALL = ("reverb", 55, 55, 85, 100, 15, -5)

    def record(self, ogg):
        with tempfile.TemporaryDirectory() as folder:
            stems, gains = render_stems(self.layers, Path(folder), meter.sustained)
            left = [gain * (1 - layer.pan) for gain, layer in zip(gains, self.layers)]
            right = [gain * (1 + layer.pan) for gain, layer in zip(gains, self.layers)]
            mix = Path(folder) / "mix.wav"
            ending = ("fade", "h", 0, self.length + self.RING_OUT, self.RING_OUT)
            merge(stems, mix, [left, right], "highpass", 32, "pad", 0, self.RING_OUT, *self.HALL, *ending)
            if self.loops:
                mix = self._wrap_round(mix)
            return master(mix, ogg, MUSIC_LEVEL - meter.sustained(mix))

    def _wrap_round(self, mix):
        tail, loop = mix.with_stem("tail"), mix.with_stem("loop")
        run("sox", mix, tail, "trim", self.length)
        run("sox", "--combine", "mix", "-v", 1, mix, "-v", 1, tail, loop, "trim", 0, self.length)
        return loop


def render_stems(layers, folder, loudness):
    """Returns each layer's file, and the gain that brings it to the level it asks for."""
    stems = [folder / f"stem{number}.wav" for number in range(len(layers))]
    for layer, stem in zip(layers, stems):
        layer.render(stem)
    return stems, [10 ** ((MIXING_LEVEL + layer.level - loudness(stem)) / 20) for layer, stem in zip(layers, stems)]


def merge(stems, mix, channels, *effects):
    """Mixes the stems, by a list of gains for each channel."""
    recipes = (",".join(f"{number}v{gain:.6f}" for number, gain in enumerate(gains, 1)) for gains in channels)
    combine = ("--combine", "merge") if len(stems) > 1 else ()
    run("sox", *combine, *stems, mix, "remix", "-m", *recipes, *effects)


def master(mix, ogg, gain):
    """Encodes the mix, as much louder as its peaks allow, and returns its length."""
    levelled = mix.with_stem("levelled")
    run("sox", "--no-dither", mix, "-b", 16, levelled, "gain", min(gain, HIGHEST_PEAK - meter.peak(mix)))
    run("oggenc", "--quiet", "--quality=4", "--serial=1", "-o", ogg, levelled)
    return meter.seconds(levelled)
