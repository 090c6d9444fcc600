#!/usr/bin/env bash
# The label window through the real desktop: on a private X server with a window manager and
# a home of the test's own, Print Labels hands lb161.rtf to the desktop's opener (xdg-open),
# which opens it in LibreOffice Writer's window. There, as the paste explanation says, Ctrl-V
# pastes the bar code into the first label and Ctrl-S saves the sheet; the saved sheet, printed,
# shows the bar code inside its first label, and both decoders read it. Skips where LibreOffice
# Writer with a window is not installed, except in CI, whose set-up installs it: there it fails.
set -euo pipefail

if [ ! -f /usr/share/applications/libreoffice-writer.desktop ]; then
    [ "${CI:-}" = true ] && { echo "FAIL: LibreOffice Writer with a window is not installed"; exit 1; }
    echo "SKIPPED: LibreOffice Writer with a window is not installed"
    exit 77
fi

. "$(dirname "$0")/label_session.sh"
with_window_manager

# Writer's profile in the test's home, past its first start: no tip of the day, and saving
# keeps RTF without asking.
profile=$XDG_CONFIG_HOME/libreoffice/4/user
mkdir -p "$profile"
setting() {
    printf '<item oor:path="%s"><prop oor:name="%s" oor:op="fuse"><value>%s</value></prop></item>\n' "$@"
}
{
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">'
    setting /org.openoffice.Office.Common/Misc FirstRun false
    setting /org.openoffice.Office.Common/Misc ShowTipOfTheDay false
    setting /org.openoffice.Setup/Office ooSetupInstCompleted true
    setting /org.openoffice.Office.Common/Save/Document WarnAlienFormat false
    echo '</oor:items>'
} >"$profile/registrymodifications.xcu"

start_program
sheet=$data/lb161.rtf
cp "$sheet" "$work/template.rtf"
print_4x1_labels A1234B

# Writer's window with the sheet from the data folder.
writer_window() {
    local window
    window=$(xdotool search --onlyvisible --name '^lb161\.rtf - LibreOffice Writer$' | head -1) &&
        [ -n "$window" ] && xdotool getwindowpid "$window" >"$work/writer.pid" && echo "$window"
}
wait_seconds=120 wait_for "LibreOffice Writer's window with lb161.rtf" writer_window
window=$(writer_window)
tr '\0' ' ' <"/proc/$(cat "$work/writer.pid")/cmdline" | grep -qF "$sheet" ||
    fail "Writer opened $(tr '\0' ' ' <"/proc/$(cat "$work/writer.pid")/cmdline")"

# Writer opens a document with the cursor at its start, in the first label.
xdotool windowactivate --sync "$window"
xdotool key ctrl+v
xdotool key ctrl+s
saved() { ! cmp -s "$sheet" "$work/template.rtf"; }
wait_seconds=60 wait_for "Writer to save the sheet" saved
# Quitting Writer once the sheet is saved asks nothing, and leaves the file complete.
xdotool key ctrl+q
wait_seconds=60 wait_for "Writer to quit" bash -c "! kill -0 $(cat "$work/writer.pid")"

"$close_window" "$main"
wait_for "the program to end" bash -c "! kill -0 $app"

/usr/bin/python3 -B "$source_dir/tests/output/labels/saved_sheet_test.py" "$sheet" A1234B "$scan"
