"""Every bar code that the tips and the manual show as an example, exported by barwick-cli as
the Export window makes it, must scan in both decoders (zbar and zxing-cpp) as the data it
shows, and none may hold a start or stop letter inside its data.

usage: example_codes_test.py TIPS.ini MANUAL.html BARWICK-CLI BARCODE-SCAN
"""

import html
import re
import subprocess
import sys
import tempfile
from pathlib import Path

STARTS = "ABCDabcd"
INSIDE = "0123456789-$:/.+"
# A start letter, then data, then a stop letter; the data holds at least one digit or sign, so
# that words such as "bad" or "Add" are not taken for bar codes.
_DATA = re.escape(INSIDE) + STARTS
CODE = re.compile(rf"[{STARTS}][{_DATA}]*[{re.escape(INSIDE)}][{_DATA}]*[{STARTS}]")
# What may stand around a code in running text.
PUNCTUATION = "\"'()[],;:!?."


def tips(path):
    """The tip texts: the values of the [Tips] section."""
    texts, section = [], None
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if line.startswith("["):
            section = line.strip()
        elif section == "[Tips]" and "=" in line:
            texts.append(line.split("=", 1)[1])
    return texts


def manual(path):
    """The manual's text without its markup, and the data of the bar codes it draws."""
    source = Path(path).read_text(encoding="utf-8")
    drawn = re.findall(r'<img src="barcode[a-z-]*:([^"]+)"', source)
    text = html.unescape(re.sub(r"<[^>]*>", " ", source))
    return [text], drawn


def codes_in(text):
    found = []
    for word in text.split():
        word = word.strip(PUNCTUATION)
        # A sentence's full stop after a code is not part of it.
        if CODE.fullmatch(word):
            found.append(word)
    return found


def scans(code, cli, scanner, folder):
    picture = Path(folder) / "code.png"
    subprocess.run([cli, "export", "--dpi", "300", "--", code, str(picture)], check=True)
    # Scanners report the start and stop letters in upper case.
    result = subprocess.run([scanner, str(picture), code.upper()], capture_output=True, text=True)
    return result.returncode == 0, result.stdout.strip().replace("\n", ", ")


def main(tips_file, manual_file, cli, scanner):
    texts, drawn = manual(manual_file)
    sources = {"tips": [c for t in tips(tips_file) for c in codes_in(t)],
               "manual": [c for t in texts for c in codes_in(t)] + drawn}
    failures = []
    if not sources["tips"] or not sources["manual"]:
        failures.append(f"no example codes found: {sources}")
    with tempfile.TemporaryDirectory() as folder:
        for source, codes in sources.items():
            for code in sorted(set(codes)):
                if any(letter in STARTS for letter in code[1:-1]):
                    failures.append(f"{source}: {code} has a start or stop letter inside")
                ok, readings = scans(code, cli, scanner, folder)
                if not ok:
                    failures.append(f"{source}: {code} does not scan in both decoders ({readings})")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
