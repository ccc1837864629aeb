#!/usr/bin/env python3
"""Synthesises the truck horn (a loop of two detuned reed tones) and the air-brake hiss into
assets/sounds/. Fixed seed, so running it again gives the same files.
Usage: tools/make_horn_sounds.py [OUTPUT_FOLDER]
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def write(path, samples):
    with wave.open(str(path), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))


def horn():
    # Whole periods of both tones fit the loop, so it repeats without a click.
    length = 1.0
    samples = []
    for i in range(int(RATE * length)):
        t = i / RATE
        s = 0.0
        for freq in (311.0, 370.0):
            phase = (t * freq) % 1.0
            s += 0.3 * (1.0 if phase < 0.42 else -1.0) + 0.15 * math.sin(2 * math.pi * freq * 2 * t)
        samples.append(0.55 * s)
    return samples


def air_brake():
    rng = random.Random(11)
    length = 0.7
    samples, low = [], 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        envelope = min(1.0, t / 0.02) * math.exp(-3.5 * t)
        low += 0.35 * (rng.uniform(-1, 1) - low)
        samples.append(0.7 * envelope * (rng.uniform(-1, 1) - 0.6 * low))
    return samples


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets/sounds"
    out.mkdir(parents=True, exist_ok=True)
    write(out / "horn.wav", horn())
    write(out / "air_brake.wav", air_brake())


if __name__ == "__main__":
    main()
