#!/usr/bin/env python3
"""serve-web.py SITE [--host H] [--port P]: serves the browser build's folder over HTTP.

Port 8080 unless --port says otherwise; when that port is taken, a free one. The first
line printed is the address to open ("http://HOST:PORT/"), so scripts can read it.
Only the files inside SITE are served (the standard handler refuses paths outside it).

It answers as a static host should serve the site folder (scripts/site/site.py):
  - a file with a .br or .gz copy beside it goes out as that copy, with
    Content-Encoding, when the browser's Accept-Encoding takes it (Brotli first);
  - content-hashed names (skyputt.3f9a1c0b2d.wasm) may be kept a year, unasked
    ("immutable"); everything else (the page, its manifest) is asked for again.
The wasm goes out as application/wasm, so the browser compiles it while it downloads."""
import argparse
import urllib.parse
import functools
import http.server
import os
import re
import socket
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
}


# A name with ten hex digits of its content before the extension never changes.
HASHED = re.compile(r"\.[0-9a-f]{10}\.[A-Za-z0-9]+$")
IMMUTABLE = "public, max-age=31536000, immutable"
REVALIDATE = "no-cache"
# The copies site.py writes, in the order they are preferred.
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


def accepted_encodings(header):
    """The content codings an Accept-Encoding header takes (q=0 refuses one)."""
    taken = set()
    for part in (header or "").split(","):
        fields = [f.strip() for f in part.split(";")]
        name = fields[0].lower()
        q = 1.0
        for field in fields[1:]:
            if field.lower().startswith("q="):
                try:
                    q = float(field[2:])
                except ValueError:
                    q = 0.0
        if name and q > 0:
            taken.add(name)
    return taken


def cache_control(path):
    return IMMUTABLE if HASHED.search(os.path.basename(path)) else REVALIDATE


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()  # folders without their slash, and what is not there
        taken = accepted_encodings(self.headers.get("Accept-Encoding"))
        coding, sent = None, path
        for name, ext in ENCODINGS:
            if name in taken and os.path.isfile(path + ext):
                coding, sent = name, path + ext
                break
        try:
            f = open(sent, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        try:
            size = os.fstat(f.fileno()).st_size
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Length", str(size))
            if coding:
                self.send_header("Content-Encoding", coding)
            self.send_header("Vary", "Accept-Encoding")
            self.send_header("Cache-Control", cache_control(path))
            self.end_headers()
            return f
        except Exception:
            f.close()
            raise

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
    parser.add_argument("--board", help="the day's board the address printed names (http://HOST:PORT)")
    args = parser.parse_args()
    server = open_server(args.site, args.host, args.port)
    server.verbose = args.verbose
    host, port = server.server_address[:2]
    shown = socket.gethostname() if host == "0.0.0.0" else host
    # The page learns its board from its address: the one printed names it.
    query = "?board=" + urllib.parse.quote(args.board, safe="") if args.board else ""
    print(f"http://{host}:{port}/{query}", flush=True)
    if host == "0.0.0.0":
        print(f"  (on this network: http://{shown}:{port}/)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
