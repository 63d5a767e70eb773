"""A small synthesiser: gliding tones and coloured noise."""

import math
import random
from array import array
from functools import cache
from typing import NamedTuple

from .meter import RATE

TABLE_SIZE = 2048
HIGHEST_OVERTONE = 9000  # Hertz. Nothing above it keeps even square waves soft.
RELEASE = 0.004  # Seconds. The shortest ending that does not click.

# The strength of each wave's nth harmonic.
HARMONICS = {
    "sine": lambda n: n == 1,
    "triangle": lambda n: math.sin(n * math.pi / 2) / n**2,
    "square": lambda n: n % 2 / n,
    "pulse": lambda n: math.sin(n * math.pi / 4) / n,
    "saw": lambda n: 1 / n,
}


class Tone(NamedTuple):
    """One note of the synthesiser. Pitches are MIDI numbers and times are seconds.

    `wave` is one of HARMONICS, or "hiss" (noise around the pitch) or "grit" (stepped noise).
    """

    wave: str
    start: float
    length: float
    pitch: float
    glide: float = 0  # Semitones gained by the end.
    attack: float = 0.002
    decay: float = 1  # 0 holds the level to the end, 1 fades evenly, more dies away sooner.
    wobble: float = 0  # Semitones either way.
    wobble_rate: float = 12
    stair: float = 0  # When above 0, the pitch moves only this often.


def play(tones):
    """The tones mixed, as samples that peak at half of full scale."""
    mix = [0.0] * (round(max(tone.start + tone.length for tone in tones) * RATE) + 2)
    for tone in tones:
        times = [index / RATE for index in range(round(tone.length * RATE))]
        steps = [hertz(tone, time) / RATE for time in times]
        wave = NOISES[tone.wave](steps) if tone.wave in NOISES else oscillate(tone.wave, steps)
        for index, (time, value) in enumerate(zip(times, wave), round(tone.start * RATE)):
            mix[index] += value * envelope(tone, time)
    gain = 0.5 / max(map(abs, mix))
    return array("f", (value * gain for value in mix))


def hertz(tone, time):
    if tone.stair:
        time -= time % tone.stair
    pitch = tone.pitch + tone.glide * time / tone.length + tone.wobble * math.sin(math.tau * tone.wobble_rate * time)
    return 440 * 2 ** ((pitch - 69) / 12)


def envelope(tone, time):
    return min(1, time / tone.attack, (tone.length - time) / RELEASE) * (1 - time / tone.length) ** tone.decay


def oscillate(wave, steps):
    table = wave_table(wave, min(40, max(1, int(HIGHEST_OVERTONE / RATE / max(steps)))))
    phase = 0
    for step in steps:
        yield table[int(phase * TABLE_SIZE)]
        phase = (phase + step) % 1


@cache
def wave_table(wave, overtones):
    strengths = [(n, HARMONICS[wave](n)) for n in range(1, overtones + 1)]
    angles = (math.tau * index / TABLE_SIZE for index in range(TABLE_SIZE))
    return [sum(strength * math.sin(n * angle) for n, strength in strengths) for angle in angles]


def hiss(steps):
    dice = random.Random(len(steps))
    low = band = 0
    for step in steps:
        tuning = min(1.2, 2 * math.sin(math.pi * step))
        low += tuning * band
        band += tuning * (dice.uniform(-1, 1) - low - 0.6 * band)
        yield band / math.sqrt(tuning)


def grit(steps):
    dice = random.Random(len(steps))
    phase, held, smoothed = 0, 1, 0
    for step in steps:
        phase += 3 * step
        if phase >= 1:
            phase, held = phase % 1, dice.choice((-1, 1))
        smoothed += 0.5 * (held - smoothed)
        yield smoothed


NOISES = {"hiss": hiss, "grit": grit}
