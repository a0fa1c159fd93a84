#!/usr/bin/env python3
"""Writes the game's eight short wave files (16-bit PCM, mono, 22050 Hz) into this folder.

Standard library only; run it again after changing a sound: python3 Sounds/make_sounds.py
"""

import math
import os
import random
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))

# Equal-tempered pitches by name, A4 = 440 Hz.
NOTE_STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def pitch(name):
    """'A4', 'C#5', 'Bb3' -> frequency in Hz."""
    step = NOTE_STEPS[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        step, rest = step + 1, rest[1:]
    elif rest[0] == "b":
        step, rest = step - 1, rest[1:]
    return 440.0 * 2 ** ((step + 12 * (int(rest) - 4)) / 12)


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def envelope(i, count, attack, release):
    """Linear attack, exponential-ish release, so notes start and stop without clicks."""
    t = i / RATE
    length = count / RATE
    gain = min(1.0, t / attack) if attack > 0 else 1.0
    left = length - t
    if left < release:
        gain *= max(0.0, left / release)
    return gain


def tone(frequency, seconds, volume=0.5, attack=0.005, release=0.05, decay=0.0, harmonics=(1.0,)):
    """A note with a few harmonics and an optional exponential decay (decay per second)."""
    count = int(RATE * seconds)
    samples = []
    for i in range(count):
        t = i / RATE
        value = sum(weight * math.sin(2 * math.pi * frequency * (n + 1) * t)
                    for n, weight in enumerate(harmonics))
        value /= sum(harmonics)
        samples.append(volume * value * envelope(i, count, attack, release) * math.exp(-decay * t))
    return samples


def sweep(start, end, seconds, volume=0.5):
    """A tone gliding from one frequency to another."""
    count = int(RATE * seconds)
    phase = 0.0
    samples = []
    for i in range(count):
        frequency = start + (end - start) * i / count
        phase += 2 * math.pi * frequency / RATE
        samples.append(volume * math.sin(phase) * envelope(i, count, 0.01, 0.08))
    return samples


def mix(*tracks):
    length = max(len(track) for track in tracks)
    return [sum(track[i] for track in tracks if i < len(track)) for i in range(length)]


def sequence(notes, volume=0.4, gap=0.0, **style):
    """Notes one after the other: (name or None for a rest, seconds)."""
    samples = []
    for name, seconds in notes:
        if name is None:
            samples += silence(seconds)
        else:
            samples += tone(pitch(name), seconds, volume, **style)
        samples += silence(gap)
    return samples


def click():
    # A short tick: a quickly dying high tone over a pinch of noise.
    noise = random.Random(7)
    count = int(RATE * 0.04)
    return [0.6 * math.exp(-i / (RATE * 0.006)) *
            (0.7 * math.sin(2 * math.pi * 2400 * i / RATE) + 0.3 * noise.uniform(-1, 1))
            for i in range(count)]


def start_sound():
    # The game window opening: a quick rising glide.
    return sweep(330, 880, 0.35, 0.45)


def welcome():
    # A bell-like three-note chime.
    bell = dict(attack=0.004, release=0.15, decay=3.0, harmonics=(1.0, 0.5, 0.25, 0.12))
    return mix(tone(pitch("C5"), 0.8, 0.35, **bell),
               silence(0.12) + tone(pitch("E5"), 0.68, 0.3, **bell),
               silence(0.24) + tone(pitch("G5"), 0.56, 0.3, **bell))


def bomb():
    # A noise burst, filtered darker as it fades, over a falling rumble.
    noise = random.Random(1)
    count = int(RATE * 1.0)
    samples = []
    smooth = 0.0
    for i in range(count):
        t = i / RATE
        cutoff = 0.5 * math.exp(-t * 3.0) + 0.03     # one-pole low-pass, closing over time
        smooth += cutoff * (noise.uniform(-1, 1) - smooth)
        rumble = 0.4 * math.sin(2 * math.pi * (70 - 30 * t) * t)
        samples.append((0.9 * smooth + rumble) * math.exp(-t * 3.5) * min(1.0, t / 0.003))
    return samples


def thanks():
    # A short cheerful jingle.
    notes = [("G4", 0.12), ("C5", 0.12), ("E5", 0.12), ("G5", 0.25), ("E5", 0.12), ("G5", 0.3)]
    return sequence(notes, 0.35, gap=0.01, release=0.04, harmonics=(1.0, 0.3, 0.1))


def splash():
    # Two soft notes for the splash window.
    return sequence([("E5", 0.18), ("B5", 0.35)], 0.3, release=0.1, decay=1.5, harmonics=(1.0, 0.4))


def corvale():
    # A small signature: a falling then rising triad.
    notes = [("A5", 0.14), ("E5", 0.14), ("C5", 0.14), ("E5", 0.14), ("A5", 0.3)]
    return sequence(notes, 0.3, gap=0.01, release=0.05, harmonics=(1.0, 0.2, 0.2))


def music():
    # About six seconds of a light tune with a bass line, for the credits.
    melody = [("E5", 0.25), ("G5", 0.25), ("A5", 0.5), ("G5", 0.25), ("E5", 0.25), ("D5", 0.5),
              ("C5", 0.25), ("D5", 0.25), ("E5", 0.25), ("G5", 0.25), ("E5", 0.75), (None, 0.25),
              ("A5", 0.25), ("G5", 0.25), ("E5", 0.5), ("D5", 0.25), ("E5", 0.25), ("C5", 1.0)]
    bass = [("C3", 1.0), ("A2", 1.0), ("F2", 1.0), ("G2", 1.0), ("A2", 1.0), ("C3", 1.0)]
    lead = sequence(melody, 0.28, release=0.06, decay=1.0, harmonics=(1.0, 0.35, 0.15))
    low = sequence(bass, 0.22, release=0.2, decay=0.6, harmonics=(1.0, 0.5))
    return mix(lead, low)


def write(name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.95 / peak)
    frames = b"".join(struct.pack("<h", int(round(s * scale * 32767))) for s in samples)
    with wave.open(os.path.join(HERE, name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


SOUNDS = {
    "Click.wav": click,
    "Sound.wav": start_sound,
    "Welcome.wav": welcome,
    "Bomb.wav": bomb,
    "Thanks.wav": thanks,
    "Splash.wav": splash,
    "Corvale.wav": corvale,
    "Music.wav": music,
}

if __name__ == "__main__":
    for file_name, make in SOUNDS.items():
        write(file_name, make())
        print(file_name)
