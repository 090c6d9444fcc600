# Sourced by the tests that print through CUPS: a private cupsd on its own socket,
# configuration and spool under a temporary folder ($cups_work), which CUPS_SERVER points at,
# stopped and removed at exit. Skips (exit 77) with the reason when cupsd or cups-pdf cannot
# run here.
skip() {
    echo "SKIPPED: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "cups-pdf writes only when cupsd runs as root"
command -v cupsd >/dev/null && command -v lpadmin >/dev/null || skip "CUPS is not installed"
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "printer-driver-cups-pdf is not installed"
cups_pdf_ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

cups_work=$(mktemp -d /tmp/barwick-cups.XXXXXX)
chmod 755 "$cups_work" # the filters run as lp
cups_queue_confs=()
cupsd_pid=
stop_private_cups() {
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    rm -f "${cups_queue_confs[@]}"
    rm -rf "$cups_work"
}
trap stop_private_cups EXIT

mkdir -p "$cups_work"/{etc,spool,cache,state,log,out}
chmod 1777 "$cups_work/out"
cat >"$cups_work/etc/cupsd.conf" <<CONF
Listen $cups_work/cups.sock
LogLevel warn
Browsing No
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$cups_work/etc/cups-files.conf" <<CONF
ServerRoot $cups_work/etc
RequestRoot $cups_work/spool
CacheDir $cups_work/cache
StateDir $cups_work/state
ErrorLog $cups_work/log/error_log
AccessLog $cups_work/log/access_log
PageLog $cups_work/log/page_log
SystemGroup root
CONF

cupsd -f -c "$cups_work/etc/cupsd.conf" -s "$cups_work/etc/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER=$cups_work/cups.sock

# Polls a condition every tenth of a second for up to $1 seconds, while cupsd runs.
cups_wait_for() {
    local limit=$(($1 * 10)) i
    shift
    for ((i = 0; i < limit; i++)); do
        "$@" && return 0
        kill -0 "$cupsd_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
scheduler_up() { lpstat -r 2>/dev/null | grep -q "is running"; }
cups_wait_for 20 scheduler_up ||
    skip "the private cupsd did not start: $(tail -3 "$cups_work/log/error_log" 2>/dev/null)"

# Adds a cups-pdf queue; a failed job ends at once instead of stopping the queue with the job
# in it.
add_pdf_queue() {
    lpadmin -p "$1" -E -v "cups-pdf:/$1" -P "$cups_pdf_ppd" -o printer-error-policy=abort-job \
        -o pdftops-renderer-default=pdftops 2>/dev/null
}

# A cups-pdf queue whose PDFs go to $cups_work/out. cups-pdf reads its settings only from
# /etc/cups, from a file named after the queue, so the name must be the test's own.
add_pdf_queue_writing_here() {
    local conf=/etc/cups/cups-pdf-$1.conf
    cups_queue_confs+=("$conf")
    printf 'Out %s\nAnonDirName %s\nLog %s\n' "$cups_work/out" "$cups_work/out" "$cups_work/log" >"$conf"
    add_pdf_queue "$1"
}
