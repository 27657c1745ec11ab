#!/usr/bin/env python3
"""serve-web.py SITE [--host H] [--port P]: serves the browser build's folder over HTTP.

Port 8080 unless --port says otherwise; when that port is taken, a free one. The first
line printed is the address to open ("http://HOST:PORT/"), so scripts can read it.
Only the files inside SITE are served (the standard handler refuses paths outside it)."""
import argparse
import functools
import http.server
import socket
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        # A fresh build must never meet a stale copy in the browser's cache.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    verbose = False


def open_server(site, host, port):
    handler = functools.partial(Handler, directory=site)
    try:
        return Server((host, port), handler)
    except OSError:
        if port == 0:
            raise
        return Server((host, 0), handler)  # taken: any free port


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    server = open_server(args.site, args.host, args.port)
    server.verbose = args.verbose
    host, port = server.server_address[:2]
    shown = socket.gethostname() if host == "0.0.0.0" else host
    print(f"http://{host}:{port}/", flush=True)
    if host == "0.0.0.0":
        print(f"  (on this network: http://{shown}:{port}/)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
