"""Levels of interleaved stereo float samples, as the makers aim for them and the checker holds them to."""

import array
import math
import re
import subprocess
import sys

import vorbis

# What make-sounds scales every effect to, and check-audio holds them to: the RMS of the loudest tenth of a second.
EFFECT_TARGET_DB = -16.0


def db(value):
    return 20 * math.log10(value) if value > 0 else -math.inf


def peak_db(samples):
    return db(max(max(samples), -min(samples))) if samples else -math.inf


def rms_db(samples):
    return db(math.sqrt(math.fsum(x * x for x in samples) / len(samples))) if samples else -math.inf


def window_rms_db(samples, seconds, hop_seconds):
    """RMS of each stretch of `seconds`, one every `hop_seconds`, over both channels."""
    size = 2 * max(1, round(seconds * vorbis.RATE))
    hop = 2 * max(1, round(hop_seconds * vorbis.RATE))
    squares = array.array("d", (x * x for x in samples))
    levels = []
    for start in range(0, max(1, len(squares) - size + 1), hop):
        levels.append(db(math.sqrt(math.fsum(squares[start:start + size]) / size)))
    return levels


def loudest_db(samples):
    """An effect's loudness: the RMS of its loudest tenth of a second, roughly the span over which the ear adds
    a short sound up."""
    return max(window_rms_db(samples, 0.1, 0.005))


def levelled_effect(samples, ceiling_db):
    """An effect scaled so that its loudest tenth of a second is at the effects' target, unless its peak would
    then pass `ceiling_db`."""
    gain = 10 ** (min(EFFECT_TARGET_DB - loudest_db(samples), ceiling_db - peak_db(samples)) / 20)
    return array.array("f", (x * gain for x in samples))


def integrated_lufs(samples):
    """Loudness of a piece of music over its whole length, weighted and gated as broadcast loudness is, by
    ffmpeg's meter."""
    data = samples.tobytes()
    if sys.byteorder != "little":
        copy = array.array("f", samples)
        copy.byteswap()
        data = copy.tobytes()
    result = subprocess.run(
        ["ffmpeg", "-nostdin", "-hide_banner", "-nostats", "-f", "f32le", "-ar", str(vorbis.RATE), "-ac",
         str(vorbis.CHANNELS), "-i", "-", "-af", "ebur128", "-f", "null", "-"],
        input=data, stderr=subprocess.PIPE, check=True)
    summary = result.stderr.decode(errors="replace").rsplit("Summary:", 1)[-1]
    match = re.search(r"I:\s+(-?[\d.]+) LUFS", summary)
    if not match:
        raise RuntimeError("ffmpeg's loudness meter gave no integrated loudness")
    return float(match.group(1))
