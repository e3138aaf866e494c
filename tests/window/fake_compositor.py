#!/usr/bin/python3
# A socket for WAYLAND_DISPLAY to name that is no working compositor: one
# that accepts and never answers (a hung compositor: stalls), answers with
# bytes that are not Wayland (garbage), or accepts and closes at once
# (closes). Every connection is met the same way until the script is
# stopped. The socket appears under its name only once it is listening.
#   fake_compositor.py stalls|garbage|closes SOCKET-PATH
import os
import socket
import sys

way, path = sys.argv[1], sys.argv[2]
if way not in ("stalls", "garbage", "closes"):
    sys.exit(f"fake_compositor.py: unknown way '{way}'")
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
    held.append(client)
