#!/bin/bash
# The browser forwarding page holds the run's token: a terminate, hang-up or
# interrupt signal removes it and its folder, and the program still ends by
# that signal. Usage: forwarding-page-signals.sh <quillmark>
set -u
program=$1
failed=0
for signal in TERM HUP INT; do
  work=$(mktemp -d)
  # The "browser" opens nothing; the page goes into the test's own folder.
  XDG_RUNTIME_DIR= TMPDIR=$work QUILLMARK_BROWSER=/bin/true "$program" >"$work/out" 2>&1 &
  pid=$!
  for _ in $(seq 200); do
    compgen -G "$work/quillmark-*/open.html" >/dev/null && break
    sleep 0.1
  done
  if ! compgen -G "$work/quillmark-*/open.html" >/dev/null; then
    echo "SIG$signal: no forwarding page was written"; cat "$work/out"
    kill -KILL "$pid" 2>/dev/null
    failed=1
  else
    kill -"$signal" "$pid"
    { wait "$pid"; } 2>/dev/null
    status=$?
    expected=$((128 + $(kill -l "$signal")))
    if [ "$status" -ne "$expected" ]; then
      echo "SIG$signal: the program ended with status $status, not $expected"
      failed=1
    fi
    if compgen -G "$work/quillmark-*" >/dev/null; then
      echo "SIG$signal: the forwarding page was left behind: $(ls -R "$work"/quillmark-*)"
      failed=1
    fi
  fi
  rm -rf "$work"
done
exit $failed
