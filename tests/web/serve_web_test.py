#!/usr/bin/env python3
"""scripts/entry/serve-web.py answers as a static host serves the site folder: the
compressed copy the browser takes, with Content-Encoding, and cache headers by name."""
import http.client
import os
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SERVER = os.path.join(REPO, "scripts", "entry", "serve-web.py")

FILES = {
    "index.html": b"<!doctype html><p>page</p>" * 20,
    "index.html.br": b"BR-PAGE",
    "index.html.gz": b"GZ-PAGE",
    "skyputt.0123456789.wasm": b"\0asm" + b"\1" * 500,
    "skyputt.0123456789.wasm.br": b"BR-WASM",
    "skyputt.0123456789.wasm.gz": b"GZ-WASM",
    "page.abcdef0123.js": b"'use strict';",  # too small to have copies
    "manifest.webmanifest": b"{}",
}
IMMUTABLE = "public, max-age=31536000, immutable"


class ServeWebTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.site = os.path.join(cls.folder.name, "site")
        os.makedirs(cls.site)
        for name, data in FILES.items():
            with open(os.path.join(cls.site, name), "wb") as f:
                f.write(data)
        with open(os.path.join(cls.folder.name, "secret.txt"), "wb") as f:
            f.write(b"outside the site")
        cls.server = subprocess.Popen([sys.executable, SERVER, cls.site, "--port", "0"],
                                      stdout=subprocess.PIPE, text=True)
        address = cls.server.stdout.readline().strip()
        cls.host, cls.port = address.split("//")[1].rstrip("/").split(":")

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.server.stdout.close()
        cls.folder.cleanup()

    def get(self, path, accept=None, method="GET"):
        connection = http.client.HTTPConnection(self.host, int(self.port), timeout=10)
        headers = {"Accept-Encoding": accept} if accept is not None else {}
        connection.request(method, path, headers=headers)
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def test_sends_the_copy_the_browser_takes_and_the_cache_header_of_the_name(self):
        wasm = "/skyputt.0123456789.wasm"
        cases = [  # path, Accept-Encoding, body, Content-Encoding, type, Cache-Control
            (wasm, "gzip, deflate, br", b"BR-WASM", "br", "application/wasm", IMMUTABLE),
            (wasm, "gzip", b"GZ-WASM", "gzip", "application/wasm", IMMUTABLE),
            (wasm, "br;q=0, gzip;q=0.5", b"GZ-WASM", "gzip", "application/wasm", IMMUTABLE),
            (wasm, None, FILES["skyputt.0123456789.wasm"], None, "application/wasm", IMMUTABLE),
            (wasm, "identity", FILES["skyputt.0123456789.wasm"], None, "application/wasm",
             IMMUTABLE),
            ("/", "br", b"BR-PAGE", "br", "text/html", "no-cache"),
            ("/index.html?mode=story", "gzip", b"GZ-PAGE", "gzip", "text/html", "no-cache"),
            ("/page.abcdef0123.js", "br", b"'use strict';", None, "text/javascript", IMMUTABLE),
            ("/manifest.webmanifest", "br", b"{}", None, "application/manifest+json",
             "no-cache"),
        ]
        for path, accept, body, coding, kind, cache in cases:
            with self.subTest(path=path, accept=accept):
                response, got = self.get(path, accept)
                self.assertEqual(response.status, 200)
                self.assertEqual(got, body)
                self.assertEqual(response.getheader("Content-Encoding"), coding)
                self.assertEqual(response.getheader("Content-Length"), str(len(body)))
                self.assertTrue(response.getheader("Content-Type", "").startswith(kind))
                self.assertEqual(response.getheader("Cache-Control"), cache)
                self.assertEqual(response.getheader("Vary"), "Accept-Encoding")

    def test_head_sends_the_headers_alone(self):
        response, body = self.get("/skyputt.0123456789.wasm", "br", method="HEAD")
        self.assertEqual((response.status, body), (200, b""))
        self.assertEqual(response.getheader("Content-Encoding"), "br")
        self.assertEqual(response.getheader("Content-Length"), str(len(b"BR-WASM")))

    def test_nothing_outside_the_site_and_no_file_that_is_not_there(self):
        for path in ["/../secret.txt", "/%2e%2e/secret.txt", "/missing.wasm"]:
            with self.subTest(path=path):
                response, body = self.get(path, "br")
                self.assertEqual(response.status, 404)
                self.assertNotIn(b"outside the site", body)


if __name__ == "__main__":
    unittest.main()
