"""Serves the built page on 127.0.0.1 with the types a browser wants for wasm and the manifest."""
import http.server
import sys
from functools import partial


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".data": "application/octet-stream", ".js": "text/javascript"}

    def end_headers(self):
        # The service worker decides what is cached; the server must not keep old files around.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    request_queue_size = 64
    daemon_threads = True


def main():
    folder, port = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    with Server(("127.0.0.1", port), partial(Handler, directory=folder)) as httpd:
        httpd.serve_forever()


if __name__ == "__main__":
    main()
