"""Writes the notes of one instrument as a MIDI file."""

import struct

TICKS_PER_SECOND = 1000
TICKS_PER_BEAT = TICKS_PER_SECOND // 2  # A file that names no tempo plays two beats a second.
DRUM_CHANNEL = 9
BEND_RANGE = 24
BEND_STEPS = 40

NOTE_OFF, NOTE_ON, CONTROL, PROGRAM, BEND = 0x80, 0x90, 0xB0, 0xC0, 0xE0
END_OF_TRACK = b"\x00\xff\x2f\x00"


def write(file, program, notes, is_drums, bend):
    channel = DRUM_CHANNEL if is_drums else 0
    events = [(0, PROGRAM, program), *bend_events(notes, bend), *note_events(notes)]
    track = bytearray()
    now = 0
    for time, kind, *values in sorted(events, key=lambda event: round(event[0] * TICKS_PER_SECOND)):
        tick = round(time * TICKS_PER_SECOND)
        track += variable_length(tick - now) + bytes([kind | channel, *values])
        now = tick
    track += END_OF_TRACK
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_BEAT)
    file.write_bytes(header + struct.pack(">4sI", b"MTrk", len(track)) + track)


def note_events(notes):
    """A note that still rings when its key is struck again is let go first, or it would end both."""
    next_strike = {}
    events = []
    for note in sorted(notes, reverse=True):
        end = min(note.start + note.length, next_strike.get(note.pitch, float("inf")))
        next_strike[note.pitch] = note.start
        events += [(end, NOTE_OFF, note.pitch, 0), (note.start, NOTE_ON, note.pitch, note.velocity)]
    return reversed(events)


def bend_events(notes, semitones):
    """Slides the pitch evenly from the first note's start to the last one's end."""
    if not semitones:
        return
    for control, value in ((101, 0), (100, 0), (6, BEND_RANGE)):
        yield 0, CONTROL, control, value
    start, end = min(note.start for note in notes), max(note.start + note.length for note in notes)
    for step in range(BEND_STEPS + 1):
        share = step / BEND_STEPS
        wheel = 0x2000 + round(0x1FFF * share * semitones / BEND_RANGE)
        yield start + share * (end - start), BEND, wheel & 0x7F, wheel >> 7


def variable_length(number):
    septets = [number & 0x7F]
    while number := number >> 7:
        septets.append(number & 0x7F | 0x80)
    return bytes(reversed(septets))
