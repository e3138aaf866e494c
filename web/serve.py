#!/usr/bin/python3
"""Serves the page's folder on this machine alone, for playing and for the
page's tests and benchmark:  serve.py FOLDER [PORT]   (PORT 0: any free one).

Python's own file server, as HTTP/1.1 with its connections kept: the page
asks for some thirty files, and a browser opens at most six connections to
one server, so that a connection made afresh for each file (Python's
HTTP/1.0) costs the page more than a real web server would. Each reply goes
out at once (TCP_NODELAY), not held back waiting for the browser's
acknowledgement of the one before."""

import functools
import http.server
import socket
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".js": "text/javascript", ".mjs": "text/javascript", ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json"}

    def setup(self):
        super().setup()
        self.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

    def log_message(self, format, *args):
        pass


def main():
    if len(sys.argv) not in (2, 3) or not (len(sys.argv) == 2 or sys.argv[2].isdigit()):
        sys.exit("usage: serve.py FOLDER [PORT]")
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 0
    handler = functools.partial(Handler, directory=sys.argv[1])
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Serving HTTP on 127.0.0.1 port {server.server_address[1]}", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
