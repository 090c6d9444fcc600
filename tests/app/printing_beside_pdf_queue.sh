#!/usr/bin/env bash
# The printing tests given on the command line, once more as on a desktop where CUPS runs
# with Debian's PDF printer: a private cupsd whose default destination is a cups-pdf queue
# named PDF. A test that takes the default printer, or picks one by a loose name, sends its
# page there instead of where it looks for it. Skips (exit 77) where cupsd cannot run.
set -euo pipefail
. "$(dirname "$0")/private_cups.sh"
# Only the private server's printers and default count, not the machine's or the user's.
export HOME=$cups_work/home CUPS_SERVERROOT=$cups_work/etc
unset LPDEST PRINTER
mkdir "$HOME"

add_pdf_queue PDF
lpadmin -d PDF
# It takes jobs but prints none: a page sent there by mistake stays in the private spool.
cupsdisable PDF
[ "$(lpstat -d)" = "system default destination: PDF" ] || {
    echo "FAIL: the private PDF queue is not the default destination: $(lpstat -d 2>&1)"
    exit 1
}

status=0
for tests in "$@"; do
    "$tests" || { echo "FAIL: $(basename "$tests") beside a default PDF queue"; status=1; }
done
exit "$status"
