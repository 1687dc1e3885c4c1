#!/usr/bin/env bash
# A print server of the tests' own, started from nothing and stopped again.
#
#   cups-test-server.sh start [PID]  starts it; prints KEY=VALUE lines:
#                                    DIR, CUPS_SERVER (its socket), QUEUE (a PDF
#                                    printer, the server's default), OUT (where
#                                    that queue writes its PDFs), REFUSING (a
#                                    queue that takes no jobs)
#   cups-test-server.sh stop DIR     stops it and removes all it made
#
# Given the PID of the process that uses the server, the server also stops
# by itself once that process is gone (a test run that crashed).
#
# The scheduler runs with its own configuration, spool, state and log under a
# fresh temporary folder and listens only on a socket there; no network port.
# The PDF backend reads its settings from /etc/cups/cups-pdf-NAME.conf for a
# device "cups-pdf:/NAME" (the folder is built into it): one such file with a
# name of this run's own sends its output into the temporary folder, and stop
# removes it. The backend must run as root; without root, or without the
# packages, start exits with 3 and says why on standard error.
set -euo pipefail

unavailable() {
  echo "cups-test-server: $*" >&2
  exit 3
}

start() {
  [ "$(id -u)" -eq 0 ] || unavailable "the PDF backend needs a scheduler running as root"
  local cupsd=/usr/sbin/cupsd backend=/usr/lib/cups/backend/cups-pdf
  local ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  [ -x "$cupsd" ] || unavailable "no scheduler ($cupsd)"
  [ -x "$backend" ] || unavailable "no PDF backend ($backend)"
  [ -r "$ppd" ] || unavailable "no PDF printer description ($ppd)"
  command -v lpadmin >/dev/null || unavailable "no lpadmin"
  [ -d /etc/cups ] || unavailable "no /etc/cups for the PDF backend's settings"

  local dir
  dir=$(mktemp -d /tmp/vek-cups-XXXXXX)
  chmod 755 "$dir"
  mkdir -p "$dir"/{conf,spool,cache,state,log,out,pdf-spool}
  mkdir -p -m 1777 "$dir/tmp"
  local name="vektorbau-test-${dir##*-}"
  echo "$name" >"$dir/name"

  cat >"$dir/conf/cups-files.conf" <<EOF
ServerRoot $dir/conf
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
SystemGroup root
EOF
  cat >"$dir/conf/cupsd.conf" <<EOF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
MaxJobs 0
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
EOF
  cat >"/etc/cups/cups-pdf-$name.conf" <<EOF
Out $dir/out
AnonDirName $dir/out
Spool $dir/pdf-spool
Log $dir/log
Grp root
Label 0
EOF

  "$cupsd" -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" \
    >"$dir/log/cupsd.out" 2>&1 </dev/null &
  echo $! >"$dir/cupsd.pid"

  export CUPS_SERVER="$dir/cups.sock"
  local i
  for i in $(seq 1 100); do
    lpstat -r >/dev/null 2>&1 && break
    kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || { stop "$dir"; unavailable "the scheduler did not start"; }
    sleep 0.1
  done
  lpstat -r >/dev/null 2>&1 || { stop "$dir"; unavailable "the scheduler does not answer"; }

  # The PPD-based driver still works, with a deprecation notice on stderr.
  # Through Cairo the PDF keeps its fonts as text (ghostscript's PostScript
  # would leave glyphs without their characters).
  lpadmin -p Vektorbau_PDF -E -v "cups-pdf:/$name" -P "$ppd" -o pdftops-renderer-default=pdftocairo 2>/dev/null
  lpadmin -d Vektorbau_PDF
  lpadmin -p Abgewiesen -E -v "cups-pdf:/$name" -P "$ppd" 2>/dev/null
  cupsreject -r "Testdrucker nimmt nichts an" Abgewiesen

  # One page through the queue: where the PDF backend may not write (a
  # confining security profile), nothing can be checked here.
  echo "Probe" >"$dir/probe.txt"
  lp -d Vektorbau_PDF -t probe "$dir/probe.txt" >/dev/null
  for i in $(seq 1 200); do
    compgen -G "$dir/out/*.pdf" >/dev/null && break
    sleep 0.1
  done
  compgen -G "$dir/out/*.pdf" >/dev/null || { stop "$dir"; unavailable "the PDF printer wrote no file"; }
  sleep 0.2
  rm -f "$dir"/out/*.pdf "$dir/probe.txt"

  local owner="${1:-}"
  if [ -n "$owner" ]; then
    # Its own output closed, so that nobody reading ours waits for it.
    (while kill -0 "$owner" 2>/dev/null && [ -d "$dir" ]; do sleep 1; done; stop "$dir") \
      >/dev/null 2>&1 </dev/null &
  fi

  echo "DIR=$dir"
  echo "CUPS_SERVER=$dir/cups.sock"
  echo "QUEUE=Vektorbau_PDF"
  echo "REFUSING=Abgewiesen"
  echo "OUT=$dir/out"
}

stop() {
  local dir="$1"
  [ -n "$dir" ] && [ -d "$dir" ] || return 0
  case "$dir" in /tmp/vek-cups-*) ;; *) echo "cups-test-server: not a server folder: $dir" >&2; return 1 ;; esac
  if [ -f "$dir/cupsd.pid" ]; then
    local pid
    pid=$(cat "$dir/cupsd.pid")
    if kill "$pid" 2>/dev/null; then
      local i
      for i in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$pid" 2>/dev/null || true
    fi
  fi
  if [ -f "$dir/name" ]; then rm -f "/etc/cups/cups-pdf-$(cat "$dir/name").conf"; fi
  rm -rf "$dir"
}

case "${1:-}" in
  start) start "${2:-}" ;;
  stop) stop "${2:-}" ;;
  *) echo "usage: $0 start | stop DIR" >&2; exit 2 ;;
esac
