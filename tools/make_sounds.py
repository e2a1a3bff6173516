#!/usr/bin/env python3
"""Synthesises the game's sound effects into content/audio/ as mono 22050 Hz 16-bit WAV files.

Every sound is made from a few tones and seeded noise, so a run always writes the same bytes.
Usage: tools/make_sounds.py [output folder]   (default: content/audio next to this script)
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def tone(seconds, start_hz, end_hz=None, shape="sine", attack=0.005, decay=None, gain=0.6):
    """A tone sweeping from start_hz to end_hz with a short attack and an exponential decay."""
    end_hz = start_hz if end_hz is None else end_hz
    decay = seconds / 4 if decay is None else decay
    count = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(count):
        t = i / RATE
        hz = start_hz + (end_hz - start_hz) * (i / max(count - 1, 1))
        phase += 2 * math.pi * hz / RATE
        if shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase)
        envelope = min(t / attack, 1.0) * math.exp(-t / decay)
        out.append(v * envelope * gain)
    return out


def noise(seconds, seed, decay=None, gain=0.6, smooth=0.0):
    """Seeded white noise, low-passed by smooth (0 none .. 0.99 heavy), decaying."""
    rng = random.Random(seed)
    decay = seconds / 4 if decay is None else decay
    out, last = [], 0.0
    for i in range(int(seconds * RATE)):
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(last * math.exp(-(i / RATE) / decay) * gain)
    return out


def mix(*parts):
    """Adds (offset seconds, samples) parts together."""
    length = max(int(offset * RATE) + len(samples) for offset, samples in parts)
    out = [0.0] * length
    for offset, samples in parts:
        start = int(offset * RATE)
        for i, v in enumerate(samples):
            out[start + i] += v
    return out


def notes(frequencies, step, length, shape="triangle", gain=0.5):
    return mix(*[(i * step, tone(length, hz, shape=shape, gain=gain)) for i, hz in enumerate(frequencies)])


SOUNDS = {
    "UIButtonClick": lambda: tone(0.06, 1400, 900, "square", decay=0.015, gain=0.35),
    "Counter": lambda: tone(0.05, 2000, decay=0.012, gain=0.4),
    "Tap": lambda: tone(0.05, 700, 500, decay=0.01),
    "Jump": lambda: tone(0.25, 300, 900, "triangle", decay=0.12),
    "InsertSlot": lambda: mix((0, tone(0.08, 600, 400, "square", decay=0.02, gain=0.3)), (0.05, tone(0.08, 900, decay=0.03))),
    "Merge": lambda: mix((0, tone(0.2, 500, 700)), (0.06, tone(0.2, 750, 1000))),
    "PositiveEffect": lambda: notes([784, 988, 1175, 1568], 0.06, 0.15),
    "LevelComplete": lambda: notes([523, 659, 784, 1047, 1319], 0.1, 0.3),
    "LevelFailure": lambda: notes([392, 349, 311, 262], 0.14, 0.3, shape="square", gain=0.25),
    "LevelStart": lambda: notes([440, 660, 880], 0.08, 0.2),
    "ShiftSlot": lambda: tone(0.1, 500, 700, "triangle", decay=0.04),
    "StarBlast": lambda: mix((0, noise(0.3, 12, decay=0.08, gain=0.4)), (0, tone(0.3, 1800, 2600, decay=0.1, gain=0.3))),
    "UIToggle": lambda: mix((0, tone(0.04, 1000, decay=0.01, gain=0.4)), (0.04, tone(0.05, 1300, decay=0.012, gain=0.4))),
    "Whoosh": lambda: noise(0.3, 14, decay=0.12, gain=0.5, smooth=0.85),
    "DropItems": lambda: mix(*[(i * 0.05, tone(0.06, 500 + 150 * i, decay=0.015)) for i in range(4)]),
    "BrickSetBoxWon": lambda: notes([659, 784, 988, 1319], 0.07, 0.25),
    "ObjectiveAreaReveal": lambda: tone(0.4, 400, 1200, "triangle", attack=0.1, decay=0.2, gain=0.4),
    "ObjectiveAreaSlide": lambda: noise(0.45, 18, decay=0.25, gain=0.4, smooth=0.93),
    "ReceiveCurrency": lambda: mix((0, tone(0.12, 1568, decay=0.04)), (0.07, tone(0.2, 2093, decay=0.06))),
    "ObjectiveItemRevealed": lambda: notes([880, 1319], 0.08, 0.2),
    "Digging1": lambda: noise(0.5, 21, decay=2.0, gain=0.35, smooth=0.6),
    "Digging2": lambda: noise(0.5, 22, decay=2.0, gain=0.35, smooth=0.75),
    "BallDuplicate": lambda: tone(0.1, 900, 1500, decay=0.04, gain=0.4),
    "BallDestroy": lambda: mix((0, tone(0.15, 500, 150, "square", decay=0.04, gain=0.25)), (0, noise(0.1, 24, decay=0.03, gain=0.3))),
    "BombExplosion": lambda: mix((0, noise(0.6, 25, decay=0.18, gain=0.7, smooth=0.8)), (0, tone(0.5, 90, 40, decay=0.15, gain=0.5))),
    "BallHitGate": lambda: tone(0.08, 300, 200, "square", decay=0.02, gain=0.3),
    "Obstacle": lambda: mix((0, tone(0.12, 1200, 600, "square", decay=0.03, gain=0.25)), (0, noise(0.08, 27, decay=0.02, gain=0.3))),
    "VideoTutorialShown": lambda: notes([698, 880, 1047], 0.09, 0.25),
    "RingEasterEgg": lambda: mix((0, tone(0.6, 1319, decay=0.2, gain=0.35)), (0, tone(0.6, 1976, decay=0.15, gain=0.25))),
}


def write(path, samples):
    peak = max(1e-9, max(abs(v) for v in samples))
    scale = 0.9 / peak  # every sound peaks at the same level
    frames = b"".join(struct.pack("<h", int(round(v * scale * 32767))) for v in samples)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "content" / "audio"
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDS.items():
        write(folder / f"{name}.wav", make())
    print(f"wrote {len(SOUNDS)} sounds to {folder}")


if __name__ == "__main__":
    main()
