#!/usr/bin/env python3
"""Serves the page's folder on 127.0.0.1 with Python's http.server and prints its address.

serve-site.py FOLDER [PORT] [--gzip]: PORT 0 (the default) takes a free one. The first line
printed is the address, so that a script can read it. With --gzip, what a browser accepts
gzipped is sent so (gzip -9), as static hosts do, except what is compressed already (the font).
"""
import argparse
import functools
import gzip
import http.server
import os

COMPRESSED_TYPES = ("text/", "application/javascript", "application/wasm",
                    "application/manifest+json", "image/svg+xml")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".woff2": "font/woff2",
    }
    compress = False

    # Always asked again, so that a test sees what the service worker keeps, not the HTTP cache.
    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        kind = self.guess_type(path)
        if not (self.compress and os.path.isfile(path) and kind.startswith(COMPRESSED_TYPES)
                and "gzip" in self.headers.get("Accept-Encoding", "")):
            super().do_GET()  # also the redirect of a folder asked for without its "/"
            return
        with open(path, "rb") as file:
            body = gzip.compress(file.read(), 9)
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("port", nargs="?", type=int, default=0)
    parser.add_argument("--gzip", action="store_true")
    arguments = parser.parse_args()
    handler = functools.partial(type("SiteHandler", (Handler,), {"compress": arguments.gzip}),
                                directory=arguments.folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", arguments.port), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
