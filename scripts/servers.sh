# Background servers for the scripts that need them; sourced, not run. Every server started here
# stops when the script that sourced this file exits.
servers=()
trap 'kill "${servers[@]}" 2>/dev/null || true' EXIT

wait_for_port() {
  for _ in $(seq 50); do (exec 3<>/dev/tcp/127.0.0.1/"$1") 2>/dev/null && return 0; sleep 0.1; done
}

# The sample publisher on 127.0.0.1:8765, the address the default settings name; one already
# running there serves us too.
start_publisher() {
  (exec 3<>/dev/tcp/127.0.0.1/8765) 2>/dev/null && return 0
  scripts/publisher 8765 2>/dev/null &
  servers+=($!)
  wait_for_port 8765
}

# The built page (build-web/page) on PORT, or on a free port; sets page_url.
serve_page() {
  local port="${1:-$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')}"
  python3 web/serve.py build-web/page "$port" &
  servers+=($!)
  wait_for_port "$port"
  page_url="http://127.0.0.1:$port/"
}
