#!/usr/bin/env python3
"""Serves the page's folder on 127.0.0.1 as a web host should serve it.

Usage: web-serve.py PORT FOLDER

A file with a gzip copy beside it (NAME.gz, made by the web build) is sent as that copy, with
"Content-Encoding: gzip", to a browser that accepts gzip; the game's wasm goes as
application/wasm, which browsers want before they compile it while it arrives. Nothing is
cached, so a rebuilt page is seen at the next reload, and pages of any origin may read what it
serves. Port 0 picks a free port; the first line
printed is "serving on PORT".
"""
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
}


def accepts_gzip(header):
    """True when an Accept-Encoding value allows gzip ("gzip;q=0" refuses it)."""
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        if name.strip().lower() not in ("gzip", "*"):
            continue
        quality = params.strip().lower()
        try:
            return not quality.startswith("q=") or float(quality[2:]) > 0
        except ValueError:
            return False
    return False


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def send_head(self):
        path = self.translate_path(self.path)
        packed = path + ".gz"
        if not (os.path.isfile(path) and os.path.isfile(packed)):
            return super().send_head()
        gzip = accepts_gzip(self.headers.get("Accept-Encoding"))
        try:
            body = open(packed if gzip else path, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.send_header("Vary", "Accept-Encoding")
        if gzip:
            self.send_header("Content-Encoding", "gzip")
        self.end_headers()
        return body

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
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
