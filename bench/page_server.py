"""The page's server as scripts/web runs it, for bench/web_page.sh: FOLDER on PORT, each file as its
precompressed twin when there is one (or as it is, with --plain: the page before it had twins),
and the bytes sent so far written to COUNT_FILE after every answer."""
import os
import sys
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))
sys.path.insert(0, os.path.join(HERE, "..", "web"))
from local_server import serve  # noqa: E402
from serve import HEADERS, TYPES  # noqa: E402


def main():
    folder, port, count_file = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    plain = "--plain" in sys.argv[4:]
    total, lock = [0], threading.Lock()

    def count(n):
        with lock:
            total[0] += n
            # Renamed into place: the benchmark never reads a half-written number.
            with open(count_file + ".part", "w") as f:
                f.write(str(total[0]))
            os.replace(count_file + ".part", count_file)

    open(count_file, "w").write("0")
    serve(folder, port, HEADERS, types=TYPES, precompressed=not plain, count=count)


if __name__ == "__main__":
    main()
