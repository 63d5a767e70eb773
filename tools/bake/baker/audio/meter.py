"""How loud a recording is to the ear. Levels are in decibels below full scale."""

import math
from array import array
from operator import mul

from ..recipe import BakeError, run

RATE = 44100

# The ear's weighting of pitch, as broadcast loudness meters have it.
EAR = ("highpass", 38, "0.5q", "treble", 4, 1500)
# Keeping one sample in four, unfiltered, keeps the power and saves time.
STRIDE = 4
BLOCK_SECONDS = 0.025
BLOCKS_IN_A_MOMENT = 8


def samples(file, *effects):
    """The recording's channels, averaged."""
    return array("f", run("sox", file, "-t", "f32", "-", "remix", "-", *effects))


def peak(file):
    both_channels = array("f", run("sox", file, "-t", "f32", "-"))
    return 20 * math.log10(max(max(both_channels), -min(both_channels)))


def seconds(file):
    return float(run("sox", "--info", "-D", file))


def loudest_moment(file):
    """The level of the loudest fifth of a second, which is how a short sound is judged."""
    return decibels(max(moments(file)))


def sustained(file):
    """The mean level, leaving out the rests, which is how music is judged."""
    powers = moments(file)
    floor = mean(powers) / 10
    return decibels(mean([power for power in powers if power >= floor]))


def moments(file):
    headroom = 0.5
    heard = samples(file, "vol", headroom, *EAR)[::STRIDE]
    size = round(RATE / STRIDE * BLOCK_SECONDS)
    blocks = [heard[start : start + size] for start in range(0, len(heard), size)]
    powers = [sum(map(mul, block, block)) / size / headroom**2 for block in blocks]
    if max(powers, default=0) < 1e-10:
        raise BakeError("a layer is silent")
    return [sum(powers[start : start + BLOCKS_IN_A_MOMENT]) / BLOCKS_IN_A_MOMENT for start in range(len(powers))]


def mean(values):
    return sum(values) / len(values)


def decibels(power):
    return 10 * math.log10(power)
