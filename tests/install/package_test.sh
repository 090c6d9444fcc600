#!/usr/bin/env bash
# The Debian package made from the built tree: its files, its control fields, lintian's
# verdict, and the unpacked barwick-cli making a bar code that scans in the packaged fonts.
. "$(dirname "$0")/lib.sh"
barcode_scan=${1:?usage: package_test.sh BARCODE-SCAN VERSION}
version=${2:?usage: package_test.sh BARCODE-SCAN VERSION}
cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >/dev/null
deb=$(echo "$scratch"/package/barwick_"$version"_*.deb)
[ -f "$deb" ] || fail "cpack made no barwick_$version package: $(ls "$scratch/package")"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
expect_tree "$root/usr" "the package"
[ "$(find "$root" -mindepth 1 -maxdepth 1 -printf '%P\n')" = usr ] || fail "the package installs outside /usr"

# Control fields: the version, the libraries found by dpkg-shlibdeps and the runtime tools.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Version)" = "$version" ] || fail "version $(field Version)"
for need in libqt6widgets6 libjpeg62-turbo fontconfig xdg-utils qt6-qpa-plugins; do
    field Depends | grep -qw -- "$need" || fail "Depends lacks $need: $(field Depends)"
done
field Recommends | grep -qw libreoffice-writer || fail "Recommends lacks libreoffice-writer"
dpkg-deb -I "$deb" postinst | grep -q fc-cache || fail "postinst does not refresh the font cache"

verdict=$(lintian --tag-display-limit 0 "$deb" 2>/dev/null || true)
errors=$(grep '^E:' <<<"$verdict" || true)
[ -z "$errors" ] || fail "lintian reports errors:"$'\n'"$errors"

# The unpacked barwick-cli, with fontconfig seeing the system's fonts and the packaged ones,
# none of a user's.
export HOME=$scratch/home
cat >"$scratch/fonts.conf" <<CONF
<?xml version="1.0"?>
<fontconfig>
  <include>/etc/fonts/fonts.conf</include>
  <dir>$root/usr/share/fonts/truetype/barwick</dir>
  <cachedir>$scratch/font-cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE=$scratch/fonts.conf
cli=$root/usr/bin/barwick-cli
[ "$("$cli" --version)" = "barwick-cli $version" ] || fail "--version says $("$cli" --version)"
[ "$("$cli" check a1234b)" = a1234b ] || fail "check a1234b"
if "$cli" check A12 2>/dev/null; then fail "check accepted A12"; fi
"$cli" export --dpi 300 A1234B "$scratch/code.png" || fail "export failed"
scanned=$("$barcode_scan" "$scratch/code.png" A1234B) || fail "the exported picture scans as: $scanned"
echo "package: all checks passed"
