#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: every file in its place, the desktop entry and the
# metainfo valid, the launcher and the manual pages as a user meets them.
. "$(dirname "$0")/lib.sh"
prefix=$scratch/prefix
install_into "$prefix"
expect_tree "$prefix" "cmake --install"

report=$(desktop-file-validate "$prefix/share/applications/barwick.desktop" 2>&1) ||
    fail "desktop-file-validate refused the desktop entry: $report"
report=$(appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml 2>&1) ||
    fail "appstreamcli refused the metainfo: $report"

# The menu entry starts the launcher by the name it installs under, with the icon that lies
# in the icon theme.
grep -qx 'Exec=barwick' "$prefix/share/applications/barwick.desktop" || fail "Exec is not barwick"
grep -qx 'Icon=barwick' "$prefix/share/applications/barwick.desktop" || fail "Icon is not barwick"
grep -q '<launchable type="desktop-id">barwick.desktop</launchable>' "$prefix"/share/metainfo/*.xml ||
    fail "the metainfo does not launch barwick.desktop"

# Every icon size is a PNG of that size.
for png in "$prefix"/share/icons/hicolor/*x*/apps/barwick.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    [ "$(identify -format '%wx%h' "$png")" = "$size" ] || fail "$png is not $size"
done

# The manual pages render without a warning from man.
for page in "$prefix"/share/man/man1/*.1.gz; do
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $(basename "$page"): $warnings"
done
MANWIDTH=80 man -l "$prefix/share/man/man1/barwick-cli.1.gz" 2>/dev/null | grep -q 'EXIT STATUS' ||
    fail "barwick-cli's manual page has no exit status section"
echo "cmake --install: all checks passed"
