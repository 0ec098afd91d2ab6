#!/usr/bin/env python3
"""Serves the page's folder on 127.0.0.1 as a web host should serve it.

Usage: web-serve.py PORT FOLDER

A file with packed copies beside it (NAME.br and NAME.gz, made by the web build) is sent as the
Brotli copy to a browser that accepts br, else as the gzip copy to one that accepts gzip, with
its "Content-Encoding"; the game's wasm goes as application/wasm, which browsers want before
they compile it while it arrives. Names with a content digest in them (zabo.0123456789abcdef.js)
never change what they hold: browsers may keep them for a year without asking again. Everything
else (index.html, the service worker, the manifest) is "no-cache" with an ETag, so a rebuilt page
is seen at the next visit and an unchanged one costs a 304. Pages of any origin may read what it
serves. Port 0 picks a free port; the first line printed is "serving on PORT". Each answer is
logged, then "sent BYTES REQUEST-LINE": what went on the wire, headers included.
"""
import http.server
import os
import re
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
}


HASHED = re.compile(r"\.[0-9a-f]{16}\.[a-z]+$")


def accepts(header, coding):
    """True when an Accept-Encoding value allows `coding` ("br;q=0" refuses it)."""
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        if name.strip().lower() not in (coding, "*"):
            continue
        quality = params.strip().lower()
        try:
            return not quality.startswith("q=") or float(quality[2:]) > 0
        except ValueError:
            return False
    return False


class Counted:
    """The connection's output, counting the bytes written to it."""

    def __init__(self, out):
        self.out, self.count = out, 0

    def write(self, data):
        self.count += len(data)
        return self.out.write(data)

    def __getattr__(self, name):
        return getattr(self.out, name)


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def setup(self):
        super().setup()
        self.wfile = Counted(self.wfile)

    def handle_one_request(self):
        before = self.wfile.count
        self.requestline, self.hashed = "", False
        super().handle_one_request()
        if self.requestline:
            self.wfile.flush()
            sys.stderr.write("sent %d %s\n" % (self.wfile.count - before, self.requestline))

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        self.hashed = bool(HASHED.search(path))
        wanted = self.headers.get("Accept-Encoding")
        coding = next((c for c, ext in (("br", ".br"), ("gzip", ".gz"))
                       if os.path.isfile(path + ext) and accepts(wanted, c)), None)
        sent = path + {"br": ".br", "gzip": ".gz", None: ""}[coding]
        try:
            body = open(sent, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        stat = os.fstat(body.fileno())
        tag = '"%x-%x-%s"' % (stat.st_mtime_ns, stat.st_size, coding or "identity")
        if tag in (self.headers.get("If-None-Match") or ""):
            body.close()
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("ETag", tag)
        self.send_header("Vary", "Accept-Encoding")
        if coding:
            self.send_header("Content-Encoding", coding)
        self.end_headers()
        return body

    def end_headers(self):
        self.send_header("Cache-Control",
                         "public, max-age=31536000, immutable" if self.hashed else "no-cache")
        # Pages from another port of this machine may read it too (a stand-in for a service).
        self.send_header("Access-Control-Allow-Origin", "*")
        super().end_headers()

    def log_message(self, format, *args):
        sys.stderr.write("%s %s\n" % (self.log_date_time_string(), format % args))


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: web-serve.py PORT FOLDER")
    port, folder = int(sys.argv[1]), sys.argv[2]
    handler = lambda *args, **kwargs: PageHandler(*args, directory=folder, **kwargs)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    print("serving on %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
