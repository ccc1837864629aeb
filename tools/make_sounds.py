#!/usr/bin/env python3
"""Synthesises the game's interface sounds, the trucks' engine notes and the background music into
assets/sounds/.

Everything is made from sine partials, noise and envelopes with a fixed seed, so running it again
gives the same files. Usage: tools/make_sounds.py [OUTPUT_FOLDER]
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

EFFECT_RATE = 22050
MUSIC_RATE = 11025  # the music is soft and low; half the rate keeps the loop small


def note(name):
    """Frequency of a note such as "C5" or "F#3" (A4 = 440 Hz)."""
    steps = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1,
             "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2.0 ** ((steps[pitch] + 12 * (octave - 4)) / 12.0)


def envelope(t, length, attack, release):
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def tone(buffer, rate, start, length, frequency, volume, partials=(1.0, 0.3, 0.1),
         attack=0.005, decay=4.0, wrap=False):
    """Adds a decaying tone with a few harmonics; wrap folds the tail round to the start (loops)."""
    first = int(start * rate)
    count = int(length * rate)
    for i in range(count):
        t = i / rate
        level = volume * envelope(t, length, attack, 0.02) * math.exp(-decay * t)
        sample = sum(a * math.sin(2 * math.pi * frequency * (k + 1) * t) for k, a in enumerate(partials))
        index = first + i
        if wrap:
            index %= len(buffer)
        elif index >= len(buffer):
            break
        buffer[index] += level * sample


def noise_sweep(buffer, rate, start, length, volume, seed):
    """Noise through a one-pole low-pass whose cut-off rises and falls: a short whoosh."""
    rng = random.Random(seed)
    first = int(start * rate)
    count = int(length * rate)
    smoothed = 0.0
    for i in range(count):
        t = i / rate
        cutoff = 0.02 + 0.25 * math.sin(math.pi * t / length)
        smoothed += cutoff * (rng.uniform(-1.0, 1.0) - smoothed)
        buffer[first + i] += volume * envelope(t, length, 0.03, 0.1) * smoothed * 3.0


def silence(seconds, rate):
    return [0.0] * int(seconds * rate)


def write_wav(path, samples, rate):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak) * 32767
    frames = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(frames)


def win():
    buffer = silence(1.3, EFFECT_RATE)
    for i, name in enumerate(["C5", "E5", "G5"]):
        tone(buffer, EFFECT_RATE, 0.12 * i, 0.4, note(name), 0.5, decay=5.0)
    for name in ["C6", "G5", "E5"]:
        tone(buffer, EFFECT_RATE, 0.36, 0.9, note(name), 0.35, decay=3.0)
    return buffer


def death():
    buffer = silence(1.4, EFFECT_RATE)
    for i, name in enumerate(["G4", "D#4", "C4"]):
        tone(buffer, EFFECT_RATE, 0.22 * i, 0.6, note(name), 0.5, partials=(1.0, 0.5, 0.25, 0.1), decay=3.0)
    tone(buffer, EFFECT_RATE, 0.66, 0.7, note("C3"), 0.6, partials=(1.0, 0.6, 0.3), decay=2.5)
    return buffer


def click(frequency, length, partials=(1.0, 0.2)):
    buffer = silence(length, EFFECT_RATE)
    tone(buffer, EFFECT_RATE, 0.0, length, frequency, 0.7, partials=partials, attack=0.001,
         decay=6.0 / length)
    return buffer


def two_tone(first, second, step, length):
    buffer = silence(step + length, EFFECT_RATE)
    tone(buffer, EFFECT_RATE, 0.0, length, first, 0.5, attack=0.002, decay=4.0 / length)
    tone(buffer, EFFECT_RATE, step, length, second, 0.5, attack=0.002, decay=4.0 / length)
    return buffer


def fail():
    buffer = silence(0.25, EFFECT_RATE)
    # Odd harmonics make a buzzy, square-like tone that reads as "no".
    tone(buffer, EFFECT_RATE, 0.0, 0.25, 110.0, 0.6, partials=(1.0, 0.0, 0.33, 0.0, 0.2, 0.0, 0.14),
         attack=0.003, decay=3.0)
    return buffer


def car_change():
    buffer = silence(0.35, EFFECT_RATE)
    noise_sweep(buffer, EFFECT_RATE, 0.0, 0.35, 0.8, seed=7)
    return buffer


def ambient(seconds=12.0, rate=22050, seed=11):
    """Outdoors: wind rising and falling through a slow low-pass, now and then a bird's two chirps.
    Starts and ends quietly in the same place, so that it loops without a click."""
    rng = random.Random(seed)
    count = int(seconds * rate)
    samples = [0.0] * count
    smoothed = 0.0
    for i in range(count):
        t = i / rate
        gust = 0.55 + 0.45 * math.sin(2 * math.pi * t / seconds) * math.sin(2 * math.pi * 3 * t / seconds)
        smoothed += (0.01 + 0.03 * gust) * (rng.uniform(-1.0, 1.0) - smoothed)
        samples[i] = 0.5 * smoothed * 4.0
    for start in (1.3, 4.1, 7.6, 9.9):
        pitch = rng.uniform(2600.0, 3400.0)
        tone(samples, rate, start, 0.09, pitch, 0.05, partials=(1.0, 0.2))
        tone(samples, rate, start + 0.14, 0.07, pitch * 1.12, 0.04, partials=(1.0, 0.2))
    fade = int(0.5 * rate)
    for i in range(fade):
        samples[i] *= i / fade
        samples[count - 1 - i] *= i / fade
    return samples


def music():
    """Four bars at 120 beats a minute (8 s) that loop without a seam: C, Am, F, G."""
    beat = 0.5
    buffer = silence(16 * beat, MUSIC_RATE)
    chords = [("C3", ["C4", "E4", "G4"]), ("A2", ["A3", "C4", "E4"]), ("F2", ["F3", "A3", "C4"]),
              ("G2", ["G3", "B3", "D4"])]
    melody = ["E5", "G5", "C5", "D5", "C5", "E5", "A4", "C5", "A4", "C5", "F5", "E5", "D5", "B4", "G4", "B4"]
    for bar, (bass, chord) in enumerate(chords):
        bar_start = bar * 4 * beat
        for b in range(4):
            tone(buffer, MUSIC_RATE, bar_start + b * beat, beat, note(bass), 0.35,
                 partials=(1.0, 0.5, 0.2), decay=3.0, wrap=True)
        for name in chord:
            tone(buffer, MUSIC_RATE, bar_start, 4 * beat, note(name), 0.12, partials=(1.0, 0.15),
                 attack=0.15, decay=0.4, wrap=True)
    for i, name in enumerate(melody):
        tone(buffer, MUSIC_RATE, i * beat, beat * 0.9, note(name), 0.22, partials=(1.0, 0.25, 0.05), decay=2.5,
             wrap=True)
    return buffer


def one_pole(samples, cutoff):
    """A low-pass over a loop, run twice round so that its end flows into its start."""
    out = [0.0] * len(samples)
    state = 0.0
    for _ in range(2):
        for i, x in enumerate(samples):
            state += cutoff * (x - state)
            out[i] = state
    return out


def engine(cylinders, idle_rpm, bark, decay, knock, uneven, turbo, breath, cycles, seed):
    """An engine's note at its lowest revs, one loop of whole engine cycles (the truck's sound plays it
    faster as the revs rise). Each firing is a damped ring of the exhaust at `bark` Hz with a knock of
    noise on top; `uneven` varies the cylinders' strength (a V8's burble), `turbo` adds a faint whine
    and `breath` the intake's hiss."""
    rng = random.Random(seed)
    firing = idle_rpm / 60.0 * cylinders / 2.0  # a four-stroke fires every cylinder each second turn
    period = round(EFFECT_RATE / firing)
    length = period * cylinders * cycles
    buffer = [0.0] * length
    strength = [1.0 + uneven * rng.uniform(-1.0, 1.0) for _ in range(cylinders)]
    ring = int(EFFECT_RATE * 5.0 / decay)
    for k in range(cylinders * cycles):
        start = k * period + rng.randint(-2, 2)
        amplitude = strength[k % cylinders]
        for i in range(ring):
            t = i / EFFECT_RATE
            level = amplitude * math.exp(-decay * t)
            sample = math.sin(2 * math.pi * bark * t) + 0.45 * math.sin(2 * math.pi * 2.03 * bark * t + 0.7)
            sample += knock * math.exp(-6.0 * decay * t) * rng.uniform(-1.0, 1.0)
            buffer[(start + i) % length] += level * sample
    for i in range(length):
        buffer[i] += 0.5 * math.sin(2 * math.pi * i / period)  # the firing pulse's own thump
    hiss = one_pole([rng.uniform(-1.0, 1.0) for _ in range(length)], 0.08)
    whine = round(turbo * length / EFFECT_RATE)  # whole periods, so the loop is seamless
    for i in range(length):
        buffer[i] += breath * 4.0 * hiss[i] + 0.06 * (whine > 0) * math.sin(2 * math.pi * whine * i / length)
    return one_pole(buffer, 0.35)


# Each truck's engine (tools/trucks/fleet gives every truck one of these and its pitch range).
ENGINES = {
    "pickup_v8": dict(cylinders=8, idle_rpm=700, bark=95, decay=60, knock=0.5, uneven=0.35, turbo=2600,
                      breath=0.12, cycles=6, seed=1),
    "tractor": dict(cylinders=4, idle_rpm=800, bark=70, decay=45, knock=1.2, uneven=0.15, turbo=0, breath=0.05,
                    cycles=8, seed=2),
    "medium_diesel": dict(cylinders=6, idle_rpm=700, bark=80, decay=50, knock=0.8, uneven=0.1, turbo=0,
                          breath=0.08, cycles=6, seed=3),
    "diesel_six": dict(cylinders=6, idle_rpm=600, bark=62, decay=40, knock=0.6, uneven=0.08, turbo=3100,
                       breath=0.1, cycles=5, seed=4),
    "euro_six": dict(cylinders=6, idle_rpm=620, bark=68, decay=48, knock=0.35, uneven=0.05, turbo=3600,
                     breath=0.14, cycles=5, seed=8),
    "military": dict(cylinders=6, idle_rpm=650, bark=75, decay=35, knock=1.0, uneven=0.25, turbo=1900,
                     breath=0.15, cycles=5, seed=5),
    "v8_diesel": dict(cylinders=8, idle_rpm=550, bark=55, decay=38, knock=0.5, uneven=0.3, turbo=2800,
                      breath=0.1, cycles=4, seed=6),
    "mining_v12": dict(cylinders=12, idle_rpm=700, bark=42, decay=30, knock=0.4, uneven=0.12, turbo=1500,
                       breath=0.2, cycles=4, seed=7),
}


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    effects = {
        "win": win(),
        "death": death(),
        "button_click": click(1400.0, 0.05),
        "button_click2": two_tone(880.0, 1320.0, 0.05, 0.07),
        "button_click3": click(2093.0, 0.3, partials=(1.0, 0.4, 0.15)),
        "button_click_fail": fail(),
        "car_change": car_change(),
        "checkpoint": two_tone(note("E5"), note("A5"), 0.12, 0.3),
        "pause": click(440.0, 0.15, partials=(1.0, 0.3)),
    }
    for name, samples in effects.items():
        write_wav(folder / (name + ".wav"), samples, EFFECT_RATE)
    for name, figures in ENGINES.items():
        write_wav(folder / f"engine_{name}.wav", engine(**figures), EFFECT_RATE)
    write_wav(folder / "music.wav", music(), MUSIC_RATE)
    write_wav(folder / "ambient.wav", ambient(rate=MUSIC_RATE), MUSIC_RATE)


if __name__ == "__main__":
    main()
