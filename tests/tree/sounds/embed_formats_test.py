"""The build embeds only sounds in the one format the game plays: a WAV saved
any other way must stop the build with a message, not reach the mixer.

    embed_formats_test.py CMAKE EMBEDDED_SOUNDS_CMAKE
"""
import os
import struct
import subprocess
import sys
import tempfile
import wave

CMAKE, SCRIPT = sys.argv[1], sys.argv[2]
SAMPLES = [0, 1200, -1200, 0]


def plain(path, rate=48000, channels=1, width=2):
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(width)
        w.setframerate(rate)
        frames = b"".join(struct.pack("<h", s) for s in SAMPLES)
        w.writeframes(frames if width == 2 else bytes(len(SAMPLES)))


def with_list_chunk(path):
    # A valid WAV, as editors save them, with a chunk between format and data.
    plain(path)
    with open(path, "rb") as f:
        data = f.read()
    info = b"LIST" + struct.pack("<I", 4) + b"INFO"
    data = data[:36] + info + data[36:]
    data = data[:4] + struct.pack("<I", len(data) - 8) + data[8:]
    with open(path, "wb") as f:
        f.write(data)


def truncated(path):
    plain(path)
    with open(path, "rb") as f:
        data = f.read()
    with open(path, "wb") as f:
        f.write(data[:-2])


CASES = [
    ("the game's format", lambda p: plain(p), True),
    ("44.1 kHz", lambda p: plain(p, rate=44100), False),
    ("stereo", lambda p: plain(p, channels=2), False),
    ("8-bit", lambda p: plain(p, width=1), False),
    ("a chunk before the samples", with_list_chunk, False),
    ("cut short", truncated, False),
]

failures = []
with tempfile.TemporaryDirectory() as scratch:
    for name, make, accepted in CASES:
        wav = os.path.join(scratch, "case.wav")
        out = os.path.join(scratch, "case.cpp")
        make(wav)
        run = subprocess.run([CMAKE, f"-DWAV={wav}", "-DNAME=case", f"-DOUT={out}", "-P", SCRIPT],
                             capture_output=True, text=True)
        if (run.returncode == 0) != accepted:
            failures.append(f"{name}: {'refused' if accepted else 'embedded'}\n{run.stderr}")
        elif accepted and "0x0000,0x04b0,0xfb50,0x0000," not in open(out).read():
            failures.append(f"{name}: the samples are not embedded as written")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
