#!/usr/bin/env python3
"""Readies the page's folder for a host: its big files named by their content, compressed, and
a service worker that keeps this build's files for offline play.

Usage: web-page.py FOLDER WORKER-TEMPLATE

FOLDER holds what the link made (index.html, zabo.js, zabo.wasm, zabo.data) and the page's
small files (the manifest, the icons). zabo.wasm and zabo.data become zabo.HASH.wasm and
zabo.HASH.data, zabo.js is told those names and becomes zabo.HASH.js, and index.html is told
the three names with their sizes (it fetches them itself, to show how far they have come): so a
host may let browsers keep them for ever, and a new build is new names. The big files and
index.html get gzip and Brotli copies beside them (NAME.gz, NAME.br). sw.js is the template with
this build's version (a digest of every file it keeps) and the list of files. Copies of earlier
builds are removed.
"""
import glob
import hashlib
import json
import os
import re
import subprocess
import sys

BIG = ("wasm", "data", "js")
# Where the shell takes the big files' names and sizes; a valid script until it is filled.
FILES_PLACEHOLDER = b"/*@PAGE_FILES@*/null"


def digest(data):
    return hashlib.sha256(data).hexdigest()[:16]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def rename_in(text, old, new, where):
    """`text` with the one quoted `old` turned into `new`; anything else is a changed toolchain."""
    quoted = ('"%s"' % old).encode()
    if text.count(quoted) < 1:
        sys.exit("web-page: %s does not name %s; the link's output changed" % (where, old))
    return text.replace(quoted, ('"%s"' % new).encode())


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: web-page.py FOLDER WORKER-TEMPLATE")
    folder, template = sys.argv[1], sys.argv[2]
    at = lambda name: os.path.join(folder, name)
    inputs = ("index.html", "zabo.js", "zabo.wasm", "zabo.data")
    missing = [name for name in inputs if not os.path.isfile(at(name))]
    if missing:
        sys.exit("web-page: %s has no %s: link the page again" % (folder, ", ".join(missing)))
    for old in glob.glob(at("zabo.*.*")):
        os.remove(old)  # an earlier build's hashed copies and their packed copies

    names = {}
    for kind in ("wasm", "data"):
        data = read(at("zabo." + kind))
        names[kind] = "zabo.%s.%s" % (digest(data), kind)
        os.rename(at("zabo." + kind), at(names[kind]))
    script = read(at("zabo.js"))
    script = rename_in(script, "zabo.wasm", names["wasm"], "zabo.js")
    # The data's other mention, PACKAGE_NAME, only names its run dependency.
    script = script.replace(b'REMOTE_PACKAGE_BASE="zabo.data"',
                            b'REMOTE_PACKAGE_BASE="%s"' % names["data"].encode())
    if names["data"].encode() not in script:
        sys.exit("web-page: zabo.js does not fetch zabo.data; the link's output changed")
    # The packager stamps each link with a random id, which only its unused cache of the data
    # reads: the data's digest stands in, so that an unchanged build keeps its names.
    script = re.sub(rb'"package_uuid":"[^"]*"',
                    b'"package_uuid":"%s"' % digest(read(at(names["data"]))).encode(), script)
    names["js"] = "zabo.%s.js" % digest(script)
    write(at(names["js"]), script)
    os.remove(at("zabo.js"))
    # The page fetches the three itself, all at once, so that its loading screen can follow
    # every byte: it is told their names and sizes in place of the link's script tag.
    page = read(at("index.html"))
    tag = rb'<script[^>]*\ssrc="zabo\.js"[^>]*></script>'
    if len(re.findall(tag, page)) != 1:
        sys.exit("web-page: index.html does not load zabo.js once; the shell changed")
    page = re.sub(tag, b"", page)
    files = {kind: {"name": names[kind], "bytes": os.path.getsize(at(names[kind]))} for kind in BIG}
    if page.count(FILES_PLACEHOLDER) != 1:
        sys.exit("web-page: index.html has no %s; the shell changed" % FILES_PLACEHOLDER.decode())
    page = page.replace(FILES_PLACEHOLDER, json.dumps(files, sort_keys=True).encode())
    write(at("index.html"), page)

    packed = [at(names[kind]) for kind in BIG] + [at("index.html")]
    for path in packed:
        for stale in (path + ".gz", path + ".br"):
            if os.path.exists(stale):
                os.remove(stale)
    subprocess.run(["gzip", "-9", "-n", "-k", "-f"] + packed, check=True)
    subprocess.run(["brotli", "-q", "11", "-k", "-f"] + packed, check=True)

    # The worker keeps what the page needs to start and play; "./" is the page itself.
    kept = sorted(n for n in os.listdir(folder)
                  if not n.endswith((".gz", ".br")) and n not in ("index.html", "sw.js"))
    version = hashlib.sha256()
    for name in ["index.html"] + kept:
        version.update(name.encode() + b"\0" + read(at(name)))
    worker = read(template).decode()
    for placeholder, value in (("@VERSION@", version.hexdigest()[:16]),
                               ("@FILES@", json.dumps(["./"] + kept))):
        if placeholder not in worker:
            sys.exit("web-page: %s has no %s" % (template, placeholder))
        worker = worker.replace(placeholder, value)
    write(at("sw.js"), worker.encode())
    print("web-page: %s, version %s" % (" ".join(names[k] for k in BIG), version.hexdigest()[:16]))


if __name__ == "__main__":
    main()
