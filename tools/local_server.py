"""The one small file server behind scripts/publisher and web/serve.py: threaded, on 127.0.0.1,
with the answer headers each of them asks for."""
import functools
import http.server
import sys


class Server(http.server.ThreadingHTTPServer):
    # The stock queue of 5 stalls a burst of parallel downloads (the promo pictures) by a second.
    request_queue_size = 64
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A game that quits mid-download hangs up; that is no fault of the server's.
        if isinstance(sys.exc_info()[1], ConnectionError):
            return
        super().handle_error(request, client_address)


def serve(folder, port, headers, log_prefix=None, types=None):
    """Serves FOLDER on 127.0.0.1:PORT until interrupted; every answer carries HEADERS."""

    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **(types or {})}

        def log_message(self, fmt, *args):
            if log_prefix:
                sys.stderr.write(log_prefix + (fmt % args) + "\n")

        def end_headers(self):
            for name, value in headers.items():
                self.send_header(name, value)
            super().end_headers()

    with Server(("127.0.0.1", port), functools.partial(Handler, directory=folder)) as server:
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
