"""Writing Ogg Vorbis with ffmpeg and reading it with sox, as interleaved 32-bit float samples.

Every file the game plays is 44100 Hz stereo. Encoding is pinned (libvorbis at quality 4, no metadata, bit-exact
muxing, so the stream's serial number is fixed rather than random): the same samples give the same bytes with the
same ffmpeg and libvorbis.
"""

import array
import subprocess
import sys

RATE = 44100
CHANNELS = 2
QUALITY = 4


def encode(samples, path):
    """Writes interleaved stereo float samples (an array('f')) to an Ogg Vorbis file."""
    command = [
        "ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
        "-f", "f32le", "-ar", str(RATE), "-ac", str(CHANNELS), "-i", "-",
        "-map_metadata", "-1", "-fflags", "+bitexact", "-flags:a", "+bitexact",
        "-c:a", "libvorbis", "-q:a", str(QUALITY), "-ar", str(RATE), "-ac", str(CHANNELS),
        str(path),
    ]
    data = samples.tobytes() if sys.byteorder == "little" else _swapped(samples).tobytes()
    subprocess.run(command, input=data, check=True)


def decode(path):
    """Returns (sample rate, channels, interleaved float samples) of an Ogg Vorbis file.

    Decoded by sox through libvorbisfile, as the game decodes it: ffmpeg's own decoder gets the length of some
    short files wrong by a block."""
    rate, channels = probe(path)
    result = subprocess.run(["sox", "-V1", str(path), "-t", "f32", "-L", "-"], check=True, stdout=subprocess.PIPE)
    samples = array.array("f")
    samples.frombytes(result.stdout)
    if sys.byteorder != "little":
        samples.byteswap()
    return rate, channels, samples


def probe(path):
    """Returns (sample rate, channels) of a file, and fails unless it is Ogg Vorbis."""
    def info(option):
        return subprocess.run(["soxi", "-V1", option, str(path)], check=True, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True).stdout.strip()

    if info("-t") != "vorbis":
        raise ValueError(f"not Ogg Vorbis but {info('-t')}")
    return int(info("-r")), int(info("-c"))


def _swapped(samples):
    copy = array.array("f", samples)
    copy.byteswap()
    return copy
