"""Serves the built page on 127.0.0.1 with the types a browser wants for wasm and the manifest, each
file as its Brotli or gzip twin when the build made one and the browser takes it."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from local_server import serve  # noqa: E402

TYPES = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
         ".data": "application/octet-stream", ".js": "text/javascript"}
# The service worker decides what is cached; the server must not keep old files around.
HEADERS = {"Cache-Control": "no-cache"}


def main():
    folder, port = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    serve(folder, port, HEADERS, types=TYPES, precompressed=True)


if __name__ == "__main__":
    main()
