#!/usr/bin/env python3
"""Synthesizes Rovane's sound effects and background loop into data/Sound/.

    python3 tools/make_sound.py           write every WAV file
    python3 tools/make_sound.py --check   measure the files and check they match this tool

Standard library only. Every random source has a fixed seed, so a run writes the same bytes.
"""
import argparse
import math
import random
import struct
import sys
import wave
from pathlib import Path

SAMPLE_RATE = 22050
SAMPLE_WIDTH_BYTES = 2
FULL_SCALE = 32767
SOUND_DIR = Path(__file__).resolve().parent.parent / "data" / "Sound"

TAU = 2.0 * math.pi
# Partials above this would fold back as inharmonic aliases.
PARTIAL_LIMIT_HZ = 0.45 * SAMPLE_RATE
SUSTAIN = math.inf  # decay time constant of a partial that does not fade

EFFECT_PEAK_DB = -3.0
MUSIC_PEAK_DB = -6.0
CLICK_ATTACK_S = 0.002
SOFT_ATTACK_S = 0.005
STRIKE_ATTACK_S = 0.003
STRIKE_RELEASE_S = 0.02

# --- signal building blocks -------------------------------------------------------------------


def samples(seconds):
    return int(round(seconds * SAMPLE_RATE))


def silence(seconds):
    return [0.0] * samples(seconds)


def db_to_gain(db):
    return 10.0 ** (db / 20.0)


def gain_to_db(gain):
    return 20.0 * math.log10(gain) if gain > 0 else -math.inf


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


NOTE_CLASSES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
OCTAVE = 12


def note_number(name):
    """MIDI number of a natural note such as 'G5' (79): the game's tunes stay in C major."""
    return OCTAVE * (int(name[1:]) + 1) + NOTE_CLASSES[name[0]]


def partial_sum(freq, duration_s, partials):
    """Sine partials (frequency ratio, amplitude, decay time constant s), each fading on its own."""
    out = silence(duration_s)
    for ratio, amplitude, decay_s in partials:
        if freq * ratio >= PARTIAL_LIMIT_HZ:
            continue
        step = TAU * freq * ratio / SAMPLE_RATE
        fall = math.exp(-1.0 / (decay_s * SAMPLE_RATE))
        level = amplitude
        for i in range(len(out)):
            out[i] += level * math.sin(step * i)
            level *= fall
    return out


def struck(freq, duration_s, partials):
    """A ringing note with a few-ms onset: a sine switched on at full level clicks."""
    return faded(partial_sum(freq, duration_s, partials), STRIKE_ATTACK_S, STRIKE_RELEASE_S)


def gliding_voice(freq_at, duration_s, harmonics):
    """Harmonics (number, amplitude) of a pitch that moves: freq_at(t) gives Hz at t seconds."""
    out = silence(duration_s)
    phase = 0.0
    for i in range(len(out)):
        freq = freq_at(i / SAMPLE_RATE)
        phase += TAU * freq / SAMPLE_RATE
        out[i] = sum(a * math.sin(k * phase) for k, a in harmonics if k * freq < PARTIAL_LIMIT_HZ)
    return out


def noise(duration_s, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(duration_s))]


def shaped(buf, level_at):
    """Multiplies by level_at(t), t in seconds from the buffer's start."""
    return [x * level_at(i / SAMPLE_RATE) for i, x in enumerate(buf)]


def decaying(decay_s):
    return lambda t: math.exp(-t / decay_s)


def hump(duration_s):
    return lambda t: math.sin(math.pi * min(t / duration_s, 1.0)) ** 2


def raised_cosine(fraction):
    return 0.5 - 0.5 * math.cos(math.pi * fraction)


def faded(buf, fade_in_s, fade_out_s):
    """Raised-cosine ramps at both ends: no step at the start, no cut-off at the end."""
    out = list(buf)
    fade_in, fade_out = samples(fade_in_s), samples(fade_out_s)
    for i in range(min(fade_in, len(out))):
        out[i] *= raised_cosine(i / fade_in)
    for i in range(min(fade_out, len(out))):
        out[-1 - i] *= raised_cosine(i / fade_out)
    return out


FILTER_MODES = ("low", "band", "high")


def state_variable_filter(buf, cutoff_at, q, mode):
    """Trapezoidal state-variable filter: stays stable while the cutoff moves.

    cutoff_at(t) gives Hz at t seconds; mode is 'low', 'band' or 'high'.
    """
    damping = 1.0 / q
    low_state = band_state = 0.0
    out = []
    output = FILTER_MODES.index(mode)
    for i, x in enumerate(buf):
        g = math.tan(math.pi * cutoff_at(i / SAMPLE_RATE) / SAMPLE_RATE)
        band = (band_state + g * (x - low_state)) / (1.0 + g * (g + damping))
        low = low_state + g * band
        band_state, low_state = 2.0 * band - band_state, 2.0 * low - low_state
        out.append((low, band, x - damping * band - low)[output])
    return out


def constant(value):
    return lambda _t: value


def unit(buf):
    """Scaled to a peak of 1 so parts are mixed by their gains alone."""
    peak = max(abs(x) for x in buf)
    return [x / peak for x in buf] if peak > 0 else list(buf)


def normalized(buf, peak_db):
    return [x * db_to_gain(peak_db) for x in unit(buf)]


def mix(dest, src, at_s=0.0, gain=1.0):
    start = samples(at_s)
    for i in range(start, min(len(dest), start + len(src))):
        dest[i] += gain * src[i - start]


def finished_effect(buf, attack_s, tail_s):
    return normalized(faded(buf, attack_s, tail_s), EFFECT_PEAK_DB)


# --- effects ----------------------------------------------------------------------------------

WOOD_PARTIALS = ((1.0, 1.0, 0.010), (2.32, 0.4, 0.005), (4.07, 0.15, 0.003))
BELL_PARTIALS = ((1.0, 1.0, 0.20), (2.0, 0.35, 0.10), (3.0, 0.12, 0.05), (4.2, 0.06, 0.03))
ANVIL_PARTIALS = ((1.0, 1.0, 0.080), (1.47, 0.25, 0.05), (2.76, 0.55, 0.045), (5.40, 0.25, 0.02))
COIN_PARTIALS = ((1.0, 1.0, 0.060), (1.53, 0.5, 0.045), (2.21, 0.3, 0.030), (3.1, 0.1, 0.020))
BUZZ_HARMONICS = ((1, 1.0), (2, 0.35), (3, 0.3), (4, 0.12), (5, 0.12), (7, 0.05))
BRASS_HARMONICS = ((1, 1.0), (2, 0.5), (3, 0.3), (4, 0.18), (5, 0.1), (6, 0.05))
SOFT_HARMONICS = ((1, 1.0), (2, 0.3), (3, 0.12))
PING_PARTIALS = ((1.0, 1.0, 0.03), (2.0, 0.2, 0.015))


def strike_noise(duration_s, decay_s, centre_hz, rng):
    """The short noisy hit that starts a struck object."""
    burst = shaped(noise(duration_s, rng), decaying(decay_s))
    return unit(state_variable_filter(burst, constant(centre_hz), 1.2, "band"))


def ui_click(duration):
    out = unit(partial_sum(1250.0, duration, WOOD_PARTIALS))
    mix(out, strike_noise(duration, 0.002, 3200.0, random.Random(101)), gain=0.35)
    return finished_effect(out, CLICK_ATTACK_S, 0.012)


def error_buzz(duration):
    buzz_s = 0.44 * duration
    out = silence(duration)
    for at_s, freq in ((0.0, 185.0), (0.52 * duration, 147.0)):  # two falling buzzes: "no"
        tone = shaped(gliding_voice(constant(freq), buzz_s, BUZZ_HARMONICS), decaying(0.09))
        mix(out, faded(tone, 0.008, 0.03), at_s)
    softened = state_variable_filter(out, constant(1400.0), 0.7, "low")
    return finished_effect(softened, SOFT_ATTACK_S, 0.01)


def change(duration):
    blip_s = 0.6 * duration
    blip = gliding_voice(lambda t: 700.0 * 2.0 ** (t / blip_s), blip_s, ((1, 1.0), (2, 0.15)))
    out = silence(duration)
    mix(out, shaped(blip, decaying(0.03)), gain=0.8)
    swish = state_variable_filter(noise(duration, random.Random(102)),
                                  lambda t: 1200.0 + 5000.0 * t / duration, 2.0, "band")
    mix(out, unit(shaped(swish, hump(duration))), gain=0.2)
    return finished_effect(out, SOFT_ATTACK_S, 0.02)


def forging(duration):
    out = unit(partial_sum(1480.0, duration, ANVIL_PARTIALS))
    mix(out, strike_noise(0.03, 0.004, 4500.0, random.Random(103)), gain=0.4)
    return finished_effect(out, CLICK_ATTACK_S, 0.05)


def add_sparkle(out, span_s, count, notes, rng, gain):
    """Short high pings scattered over span_s = (start, end)."""
    for _ in range(count):
        at_s = rng.uniform(*span_s)
        ping = struck(midi_hz(note_number(rng.choice(notes))), 0.12, PING_PARTIALS)
        mix(out, ping, at_s, gain * rng.uniform(0.5, 1.0))


def bell(name, duration_s):
    return struck(midi_hz(note_number(name)), duration_s, BELL_PARTIALS)


def get_diamond(duration):
    spacing = 0.055
    out = silence(duration)
    for i, name in enumerate(("C6", "E6", "G6", "C7")):
        mix(out, bell(name, duration - i * spacing), i * spacing)
    add_sparkle(out, (0.15, 0.32), 5, ("E7", "G7", "C8"), random.Random(104), 0.25)
    return finished_effect(out, CLICK_ATTACK_S, 0.06)


def get_gold(duration):
    rng = random.Random(105)
    out = silence(duration)
    for at_s, gain in ((0.0, 1.0), (0.045, 0.8), (0.09, 0.9), (0.15, 0.6), (0.2, 0.45)):
        coin = unit(struck(rng.uniform(1900.0, 2700.0), duration - at_s, COIN_PARTIALS))
        mix(coin, strike_noise(0.02, 0.002, 5000.0, rng), gain=0.25)
        mix(out, coin, at_s, gain)
    return finished_effect(out, CLICK_ATTACK_S, 0.05)


def merge(duration):
    pop = gliding_voice(lambda t: 300.0 * 3.0 ** (t / 0.06), 0.07, ((1, 1.0), (2, 0.2)))
    out = silence(duration)
    mix(out, faded(shaped(pop, decaying(0.02)), 0.002, 0.01))
    for at_s, name, gain in ((0.05, "G5", 0.6), (0.10, "C6", 0.7), (0.10, "E6", 0.3)):
        mix(out, bell(name, duration - at_s), at_s, gain)
    return finished_effect(out, CLICK_ATTACK_S, 0.07)


def vibrato(freq, rate_hz, depth, onset_s):
    """Pitch wobble that eases in after onset_s, as a held brass note does."""
    return lambda t: freq * (1.0 + depth * min(t / onset_s, 1.0) * math.sin(TAU * rate_hz * t))


def new_equipment(duration):
    out = silence(duration)
    step_s, note_s, release_s = 0.11, 0.10, 0.2
    for i, name in enumerate(("C5", "E5", "G5")):
        tone = gliding_voice(constant(midi_hz(note_number(name))), note_s, BRASS_HARMONICS)
        mix(out, faded(tone, 0.012, 0.04), i * step_s)
    held_at = 3 * step_s + 0.01
    held_s = duration - held_at - 0.04
    held = gliding_voice(vibrato(midi_hz(note_number("C6")), 5.5, 0.004, 0.15), held_s,
                         BRASS_HARMONICS)
    mix(out, faded(held, 0.012, release_s), held_at)
    for name in ("C5", "E5", "G5"):  # the chord under the held note
        tone = gliding_voice(constant(midi_hz(note_number(name))), held_s, SOFT_HARMONICS)
        mix(out, faded(tone, 0.03, release_s), held_at, 0.3)
    mellow = state_variable_filter(out, constant(3500.0), 0.7, "low")
    return finished_effect(mellow, SOFT_ATTACK_S, 0.03)


def creak(duration_s, rng):
    """A hinge: a train of clicks that speeds up, rung through two wooden resonances."""
    pulses = silence(duration_s)
    t = 0.0
    while t < duration_s:
        pulses[min(samples(t), len(pulses) - 1)] += 1.0
        rate_hz = 35.0 + 55.0 * t / duration_s
        t += rng.uniform(0.85, 1.15) / rate_hz
    body = state_variable_filter(pulses, constant(950.0), 5.0, "band")
    mix(body, state_variable_filter(pulses, constant(2100.0), 6.0, "band"), gain=0.5)
    return unit(shaped(body, hump(duration_s)))


def open_chest(duration):
    lid_s, whoosh_s = 0.32, 0.45
    rng = random.Random(106)
    out = silence(duration)
    mix(out, creak(lid_s, rng), gain=0.6)
    whoosh = state_variable_filter(noise(whoosh_s, rng),
                                   lambda t: 300.0 + 2200.0 * t / whoosh_s, 0.9, "band")
    mix(out, unit(shaped(whoosh, hump(whoosh_s))), 0.05, 0.35)
    for i, name in enumerate(("C6", "E6", "G6")):
        at_s = 0.30 + 0.03 * i
        mix(out, bell(name, duration - at_s), at_s, 0.4)
    add_sparkle(out, (0.34, 0.62), 7, ("C7", "D7", "E7", "G7", "A7"), rng, 0.3)
    return finished_effect(out, SOFT_ATTACK_S, 0.08)


def upgrade(duration):
    rise_s, chime_at = 0.76 * duration, 0.72 * duration
    two_octaves, wobble_hz = 4.0, 12.0
    sweep = gliding_voice(lambda t: 262.0 * two_octaves ** (min(t, rise_s) / rise_s), duration,
                          SOFT_HARMONICS)
    swell = shaped(sweep, lambda t: (0.6 + 0.4 * t / duration)
                   * (1.0 - 0.3 * math.sin(TAU * wobble_hz * t)))
    out = silence(duration)
    mix(out, swell, gain=0.6)
    for name, gain in (("C6", 0.6), ("G6", 0.5), ("C7", 0.25)):
        mix(out, bell(name, duration - chime_at), chime_at, gain)
    return finished_effect(out, 0.01, 0.1)


# --- background loop --------------------------------------------------------------------------

BGM_TEMPO_BPM = 105
BGM_BEATS_PER_BAR = 4
BGM_BEAT_S = 60.0 / BGM_TEMPO_BPM
BGM_BAR_S = BGM_BEATS_PER_BAR * BGM_BEAT_S
# Two turns of I-vi-IV-V, then IV-V-iii-vi-ii-V leading back to I: 14 bars of 105 BPM = 32 s.
BGM_PROGRESSION = ("C", "Am", "F", "G", "C", "Am", "F", "G", "F", "G", "Em", "Am", "Dm", "G")
CHORDS = {"C": ("C4", "E4", "G4"), "Dm": ("D4", "F4", "A4"), "Em": ("E4", "G4", "B4"),
          "F": ("F4", "A4", "C5"), "G": ("G4", "B4", "D5"), "Am": ("A4", "C5", "E5")}
# Chord tones folded into the octave above G3 move by steps from chord to chord.
PAD_LOWEST = note_number("G3")
BASS_LOWEST = note_number("E2")
FIFTH = 7
# Per bar: (beat, interval above the root, length in beats, gain); a note ends as the next starts.
BASS_PATTERN = ((0, 0, 2.0, 1.0), (2, 0, 1.5, 0.8), (3.5, FIFTH, 0.5, 0.5))
# One bar per row: (beat, length in beats, note).
BGM_MELODY = (
    ((0, 1, "G5"), (1, 0.5, "E5"), (1.5, 0.5, "G5"), (2, 2, "C6")),
    ((0, 1.5, "A5"), (1.5, 0.5, "G5"), (2, 2, "E5")),
    ((0, 1, "F5"), (1, 1, "A5"), (2, 1.5, "C6"), (3.5, 0.5, "A5")),
    ((0, 1.5, "G5"), (1.5, 0.5, "F5"), (2, 1, "D5"), (3, 1, "B4")),
    ((0, 1, "C5"), (1, 1, "E5"), (2, 1, "G5"), (3, 1, "C6")),
    ((0, 1.5, "C6"), (1.5, 0.5, "B5"), (2, 2, "A5")),
    ((0, 1, "A5"), (1, 0.5, "G5"), (1.5, 0.5, "F5"), (2, 1, "A5"), (3, 1, "C6")),
    ((0, 1, "B5"), (1, 0.5, "A5"), (1.5, 0.5, "G5"), (2, 2, "D5")),
    ((0, 2, "C6"), (2, 1, "A5"), (3, 1, "F5")),
    ((0, 2, "B5"), (2, 1, "G5"), (3, 1, "D5")),
    ((0, 1, "E5"), (1, 1, "G5"), (2, 2, "B5")),
    ((0, 1.5, "C6"), (1.5, 0.5, "B5"), (2, 1, "A5"), (3, 1, "E5")),
    ((0, 1, "F5"), (1, 1, "A5"), (2, 1, "D6"), (3, 1, "C6")),
    ((0, 1, "B5"), (1, 1, "G5"), (2, 1, "F5"), (3, 1, "D5")),
)
DETUNE = 2.0 ** (4.0 / 1200.0)  # +-4 cents: two slightly apart sines make the pad breathe
PAD_PARTIALS = ((1.0 / DETUNE, 0.5, SUSTAIN), (DETUNE, 0.5, SUSTAIN), (2.0, 0.12, SUSTAIN),
                (3.0, 0.04, SUSTAIN))
PLUCK_PARTIALS = ((1.0, 1.0, 0.45), (2.0, 0.45, 0.22), (3.0, 0.2, 0.12), (4.0, 0.1, 0.07),
                  (5.0, 0.04, 0.05))
BASS_PARTIALS = ((1.0, 1.0, 0.5), (2.0, 0.35, 0.25), (3.0, 0.1, 0.12))
PAD_ATTACK_S, PAD_RELEASE_S = 0.4, 0.7
PLUCK_RING_S = 0.35
ECHO_BEATS, ECHO_FEEDBACK, ECHO_MIX = 0.75, 0.3, 0.35
STEM_GAINS = {"pad": 0.35, "bass": 0.5, "melody": 0.8, "drums": 0.35}


def folded(name, lowest):
    return lowest + (note_number(name) - lowest) % OCTAVE


def mix_wrapped(dest, src, start, gain=1.0):
    """Mixes at sample start, wrapping past the end: tails ring on into the loop's start."""
    for i, x in enumerate(src):
        dest[(start + i) % len(dest)] += gain * x


def loop_processed(buf, process):
    """Runs a stateful process over the loop twice and keeps the second turn, whose state
    already carries the end of the loop: the start then continues the end seamlessly."""
    return process(buf + buf)[len(buf):]


def echo(buf):
    delay = samples(ECHO_BEATS * BGM_BEAT_S)
    wet = [0.0] * len(buf)
    for i in range(delay, len(buf)):
        wet[i] = buf[i - delay] + ECHO_FEEDBACK * wet[i - delay]
    return [x + ECHO_MIX * w for x, w in zip(buf, wet)]


def beat_index(bar, beat):
    return samples((bar * BGM_BEATS_PER_BAR + beat) * BGM_BEAT_S)


def pad_stem(total):
    stem = [0.0] * total
    for bar, chord in enumerate(BGM_PROGRESSION):
        for name in CHORDS[chord]:
            tone = partial_sum(midi_hz(folded(name, PAD_LOWEST)), BGM_BAR_S + PAD_RELEASE_S,
                               PAD_PARTIALS)
            mix_wrapped(stem, faded(tone, PAD_ATTACK_S, PAD_RELEASE_S), beat_index(bar, 0))
    return loop_processed(stem, lambda b: state_variable_filter(b, constant(1800.0), 0.7, "low"))


def bass_stem(total):
    stem = [0.0] * total
    for bar, chord in enumerate(BGM_PROGRESSION):
        root = folded(CHORDS[chord][0], BASS_LOWEST)
        for beat, interval, length, gain in BASS_PATTERN:
            tone = partial_sum(midi_hz(root + interval), length * BGM_BEAT_S, BASS_PARTIALS)
            mix_wrapped(stem, faded(tone, 0.006, 0.08), beat_index(bar, beat), gain)
    return stem


def melody_stem(total):
    stem = [0.0] * total
    for bar, notes in enumerate(BGM_MELODY):
        for beat, length, name in notes:
            tone = partial_sum(midi_hz(note_number(name)), length * BGM_BEAT_S + PLUCK_RING_S,
                               PLUCK_PARTIALS)
            mix_wrapped(stem, faded(tone, 0.004, 0.12), beat_index(bar, beat))
    return loop_processed(stem, echo)


def drum_sounds(rng):
    kick = gliding_voice(lambda t: 45.0 + 70.0 * math.exp(-t / 0.03), 0.25, ((1, 1.0),))
    snap = state_variable_filter(noise(0.12, rng), constant(1800.0), 1.0, "band")
    hat = state_variable_filter(noise(0.06, rng), constant(6000.0), 0.7, "high")
    return {
        "kick": faded(unit(shaped(kick, decaying(0.08))), 0.002, 0.02),
        "snap": faded(unit(shaped(snap, decaying(0.03))), 0.002, 0.02),
        "hat": faded(unit(shaped(hat, decaying(0.012))), 0.001, 0.01),
    }


# Per bar: (beat, sound, gain). Kick on 1 and 3, a soft snap on 2 and 4, hats on the offbeats.
DRUM_PATTERN = ((0, "kick", 1.0), (2, "kick", 0.8), (1, "snap", 0.4), (3, "snap", 0.4),
                (0.5, "hat", 0.25), (1.5, "hat", 0.2), (2.5, "hat", 0.25), (3.5, "hat", 0.2))


def drum_stem(total):
    sounds = drum_sounds(random.Random(107))
    stem = [0.0] * total
    for bar in range(len(BGM_PROGRESSION)):
        for beat, sound, gain in DRUM_PATTERN:
            mix_wrapped(stem, sounds[sound], beat_index(bar, beat), gain)
    return stem


def bgm():
    total = beat_index(len(BGM_PROGRESSION), 0)
    stems = {"pad": pad_stem(total), "bass": bass_stem(total), "melody": melody_stem(total),
             "drums": drum_stem(total)}
    out = [0.0] * total
    for name, stem in stems.items():
        mix(out, unit(stem), gain=STEM_GAINS[name])
    return normalized(out, MUSIC_PEAK_DB)


# --- files ------------------------------------------------------------------------------------

# name: (render, intended length s); each render takes its length.
EFFECTS = {
    "UIClick.wav": (ui_click, 0.060),
    "Error.wav": (error_buzz, 0.250),
    "Change.wav": (change, 0.150),
    "Forging.wav": (forging, 0.300),
    "GetDiamond.wav": (get_diamond, 0.400),
    "GetGold.wav": (get_gold, 0.300),
    "Merge.wav": (merge, 0.350),
    "NewEquipment.wav": (new_equipment, 0.900),
    "OpenChest.wav": (open_chest, 0.700),
    "Upgrade.wav": (upgrade, 0.500),
}
BGM_FILE = "BGM.wav"
BGM_INTENDED_S = 32.0


def rendered(name):
    if name == BGM_FILE:
        return bgm()
    render, length_s = EFFECTS[name]
    return render(length_s)


def all_names():
    return [*EFFECTS, BGM_FILE]


def encoded(buf):
    frames = [int(round(x * FULL_SCALE)) for x in buf]
    if any(abs(v) > FULL_SCALE for v in frames):
        raise ValueError("sample beyond full scale")
    return struct.pack(f"<{len(frames)}h", *frames)


def write_wav(path, frames):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(SAMPLE_WIDTH_BYTES)
        out.setframerate(SAMPLE_RATE)
        out.writeframes(frames)


def make_all():
    SOUND_DIR.mkdir(parents=True, exist_ok=True)
    for name in all_names():
        write_wav(SOUND_DIR / name, encoded(rendered(name)))
        print(f"wrote {SOUND_DIR / name}")


# --- check ------------------------------------------------------------------------------------

LENGTH_TOLERANCE = 0.05  # fraction of the intended length
PEAK_TOLERANCE_DB = 0.5
EDGE_LIMIT = 0.01 * FULL_SCALE  # first/last sample of an effect: anything larger clicks
MIN_LOOP_S = 30.0
SEAM_WINDOW_S = 0.010
PREDICTOR_ORDER = 16
SEAM_MISMATCH_LIMIT = 4.0


def read_wav(path):
    with wave.open(str(path), "rb") as wav:
        layout = (wav.getnchannels(), wav.getsampwidth(), wav.getframerate())
        raw = wav.readframes(wav.getnframes())
    return layout, list(struct.unpack(f"<{len(raw) // SAMPLE_WIDTH_BYTES}h", raw)), raw


def predictor(values, order):
    """Linear-prediction coefficients a (a[0] = 1) that keep sum(a[k] * x[n - k]) small,
    by Levinson-Durbin."""
    r = [sum(values[i] * values[i + k] for i in range(len(values) - k)) for k in range(order + 1)]
    a, error = [1.0] + [0.0] * order, r[0]
    for i in range(1, order + 1):
        if error <= 0:
            break
        k = -sum(a[j] * r[i - j] for j in range(i)) / error
        a = [a[j] + k * a[i - j] for j in range(i)] + [k] + a[i + 1:]
        error *= 1.0 - k * k
    return a


def prediction_errors(a, values, start):
    return [sum(c * values[n - k] for k, c in enumerate(a)) for n in range(start, len(values))]


def join_mismatch(before, after):
    """How much worse the sample after a join is predicted from the samples before it than those
    samples predict one another: about 1 or less where the waveform goes on, far more at a cut."""
    window = [float(v) for v in before]
    a = predictor(window, PREDICTOR_ORDER)
    inside = prediction_errors(a, window, PREDICTOR_ORDER)
    typical = math.sqrt(sum(e * e for e in inside) / len(inside))
    across = abs(prediction_errors(a, window + [float(after)], len(window))[0])
    if typical == 0:
        return 0.0 if across == 0 else math.inf
    return across / typical


def seam_mismatch(values):
    """The loop's end must run on into its start, looked at both ways through the seam."""
    window = samples(SEAM_WINDOW_S)
    return max(join_mismatch(values[-window:], values[0]),
               join_mismatch(values[window - 1::-1], values[-1]))


def level_db(values):
    peak = max(abs(v) for v in values) / FULL_SCALE
    rms = math.sqrt(sum(v * v for v in values) / len(values)) / FULL_SCALE
    return gain_to_db(peak), gain_to_db(rms)


def common_problems(values, layout, length_s, peak_db):
    found = []
    if layout != (1, SAMPLE_WIDTH_BYTES, SAMPLE_RATE):
        found.append(f"format {layout}, not mono 16-bit {SAMPLE_RATE} Hz")
    duration = len(values) / SAMPLE_RATE
    if abs(duration - length_s) > LENGTH_TOLERANCE * length_s:
        found.append(f"length {duration:.3f} s, intended {length_s:.3f} s")
    if max(abs(v) for v in values) >= FULL_SCALE:
        found.append("clipped")
    if abs(level_db(values)[0] - peak_db) > PEAK_TOLERANCE_DB:
        found.append(f"peak not near {peak_db} dBFS")
    return found


def effect_problems(values):
    if max(abs(values[0]), abs(values[-1])) > EDGE_LIMIT:
        return ["starts or ends with a step"]
    return []


def loop_problems(values):
    found = []
    if len(values) / SAMPLE_RATE < MIN_LOOP_S:
        found.append(f"loop shorter than {MIN_LOOP_S} s")
    if seam_mismatch(values) > SEAM_MISMATCH_LIMIT:
        found.append(f"loop seam does not join (mismatch above {SEAM_MISMATCH_LIMIT})")
    return found


def check_file(name):
    """Prints one line of figures and findings; returns whether the file is fine."""
    path = SOUND_DIR / name
    if not path.exists():
        print(f"{name:18} missing")
        return False
    layout, values, raw = read_wav(path)
    if not values:
        print(f"{name:18} empty")
        return False
    is_loop = name == BGM_FILE
    length_s = BGM_INTENDED_S if is_loop else EFFECTS[name][1]
    found = common_problems(values, layout, length_s, MUSIC_PEAK_DB if is_loop else EFFECT_PEAK_DB)
    found += loop_problems(values) if is_loop else effect_problems(values)
    if raw != encoded(rendered(name)):
        found.append("differs from what this tool renders")
    peak_db, rms_db = level_db(values)
    seam = f"  seam mismatch {seam_mismatch(values):.2f}" if is_loop else ""
    print(f"{name:18} {len(values) / SAMPLE_RATE:7.3f} s  peak {peak_db:6.2f} dBFS"
          f"  rms {rms_db:6.2f} dBFS{seam}  {'; '.join(found) or 'ok'}")
    return not found


def check_all():
    results = [check_file(name) for name in all_names()]
    return 0 if all(results) else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="measure the files in data/Sound and check them instead of writing")
    if parser.parse_args().check:
        return check_all()
    make_all()
    return 0


if __name__ == "__main__":
    sys.exit(main())
