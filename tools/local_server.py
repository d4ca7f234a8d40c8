"""The one small file server behind scripts/publisher and web/serve.py: threaded, on 127.0.0.1,
with the answer headers each of them asks for, and optionally the precompressed twins of files
(NAME.br, NAME.gz beside NAME) sent in place of the file to a browser that accepts them."""
import email.utils
import functools
import http.server
import io
import os
import sys

# Best first: Brotli is smaller, gzip is what every browser takes.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class Server(http.server.ThreadingHTTPServer):
    # The stock queue of 5 stalls a burst of parallel downloads (the promo pictures) by a second.
    request_queue_size = 64
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A game that quits mid-download hangs up; that is no fault of the server's.
        if isinstance(sys.exc_info()[1], ConnectionError):
            return
        super().handle_error(request, client_address)


def accepted(header):
    """The content codings an Accept-Encoding header allows ("br;q=0" refuses br)."""
    allowed = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = 1.0
        for p in params.split(";"):
            key, _, value = p.strip().partition("=")
            if key == "q":
                try:
                    q = float(value)
                except ValueError:
                    q = 0.0
        if name and q > 0:
            allowed.add(name.strip().lower())
    if "*" in allowed:
        allowed.update(name for name, _ in ENCODINGS)
    return allowed


class Counted:
    """A connection's output that tells COUNT how many bytes went out (the page's benchmark)."""

    def __init__(self, out, count):
        self.out, self.count = out, count

    def write(self, data):
        n = self.out.write(data)
        self.count(len(data) if n is None else n)
        return n

    def __getattr__(self, name):
        return getattr(self.out, name)


def serve(folder, port, headers, log_prefix=None, types=None, precompressed=False, rewrite=None, count=None):
    """Serves FOLDER on 127.0.0.1:PORT until interrupted; every answer carries HEADERS. REWRITE,
    given a file's path, may answer the bytes to send in its place (None: the file as it is).
    COUNT, if given, is told of every byte sent."""

    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **(types or {})}

        def setup(self):
            super().setup()
            if count:
                self.wfile = Counted(self.wfile, count)

        def log_message(self, fmt, *args):
            if log_prefix:
                sys.stderr.write(log_prefix + (fmt % args) + "\n")

        def end_headers(self):
            for name, value in headers.items():
                self.send_header(name, value)
            super().end_headers()

        def send_head(self):
            if rewrite:
                path = self.translate_path(self.path)
                body = rewrite(path) if os.path.isfile(path) else None
                if body is not None:
                    self.send_response(200)
                    self.send_header("Content-Type", self.guess_type(path))
                    self.send_header("Content-Length", str(len(body)))
                    self.end_headers()
                    return io.BytesIO(body)
            if precompressed:
                path = self.translate_path(self.path)
                if os.path.isfile(path):
                    twins = [(name, path + ext) for name, ext in ENCODINGS if os.path.isfile(path + ext)]
                    if twins:
                        return self.send_twin(path, twins)
            return super().send_head()

        def send_twin(self, path, twins):
            """The file as its best accepted twin, or as it is; either way caches are told that
            the answer depends on Accept-Encoding."""
            allowed = accepted(self.headers.get("Accept-Encoding"))
            coding, chosen = next(((name, twin) for name, twin in twins if name in allowed), (None, path))
            try:
                f = open(chosen, "rb")
            except OSError:
                self.send_error(404, "File not found")
                return None
            stat = os.fstat(f.fileno())
            if self.unchanged_since(stat.st_mtime):
                f.close()
                self.send_response(304)
                self.send_header("Vary", "Accept-Encoding")
                self.end_headers()
                return None
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            if coding:
                self.send_header("Content-Encoding", coding)
            self.send_header("Vary", "Accept-Encoding")
            self.send_header("Content-Length", str(stat.st_size))
            self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
            self.end_headers()
            return f

        def unchanged_since(self, mtime):
            """A browser revalidating its copy (the service worker's install after the page's
            own downloads) is told it has it already."""
            since = self.headers.get("If-Modified-Since")
            if not since or self.headers.get("If-None-Match"):
                return False
            try:
                return int(mtime) <= email.utils.parsedate_to_datetime(since).timestamp()
            except (TypeError, ValueError, IndexError, OverflowError):
                return False

    with Server(("127.0.0.1", port), functools.partial(Handler, directory=folder)) as server:
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
