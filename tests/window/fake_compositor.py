#!/usr/bin/python3
# A socket for WAYLAND_DISPLAY to name that is no working compositor: one
# that accepts and never answers (a hung compositor: stalls), answers with
# bytes that are not Wayland (garbage), accepts and closes at once (closes),
# or answers the registry and the round trips as a compositor does, with one
# output at scale 1 and nothing a window could be made with (scale1). Every
# connection is met the same way until the script is stopped. The socket
# appears under its name only once it is listening.
#   fake_compositor.py stalls|garbage|closes|scale1 SOCKET-PATH
import os
import socket
import struct
import sys
import threading

way, path = sys.argv[1], sys.argv[2]
if way not in ("stalls", "garbage", "closes", "scale1"):
    sys.exit(f"fake_compositor.py: unknown way '{way}'")


def message(object_id, opcode, body=b""):
    return struct.pack("=II", object_id, (8 + len(body)) << 16 | opcode) + body


def string(text):
    data = text.encode() + b"\0"
    return struct.pack("=I", len(data)) + data + b"\0" * (-len(data) % 4)


def speak(client):
    """Answers get_registry with one wl_output, each bind of it with its
    scale and done, and each sync with done and the callback's deletion."""
    received = b""
    registry = None
    while True:
        data = client.recv(4096)
        if not data:
            return
        received += data
        while len(received) >= 8:
            object_id, word = struct.unpack_from("=II", received)
            size, opcode = word >> 16, word & 0xFFFF
            if size < 8 or len(received) < size:
                break
            args, received = received[8:size], received[size:]
            if object_id == 1 and opcode == 1:
                registry = struct.unpack_from("=I", args)[0]
                client.sendall(message(registry, 0, struct.pack("=I", 1) + string("wl_output") + struct.pack("=I", 2)))
            elif object_id == 1 and opcode == 0:
                callback = struct.unpack_from("=I", args)[0]
                client.sendall(message(callback, 0, struct.pack("=I", 1)) + message(1, 1, struct.pack("=I", callback)))
            elif object_id == registry and opcode == 0:
                output = struct.unpack_from("=I", args, len(args) - 4)[0]
                client.sendall(message(output, 3, struct.pack("=i", 1)) + message(output, 2))


server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(path + ".new")
server.listen(16)
os.rename(path + ".new", path)
held = []
while True:
    client, _ = server.accept()
    if way == "closes":
        client.close()
        continue
    if way == "garbage":
        client.sendall(b"HTTP/1.1 400 Bad Request\r\n\r\n")
    if way == "scale1":
        threading.Thread(target=speak, args=(client,), daemon=True).start()
    held.append(client)
