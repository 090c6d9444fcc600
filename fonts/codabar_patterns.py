"""The Codabar bar patterns: the one table every font is drawn from.

Each pattern lists seven elements, bar first, alternating bar and space;
n is a narrow element (one module), W a wide one.
"""

PATTERNS = {
    "0": "nnnnnWW",
    "1": "nnnnWWn",
    "2": "nnnWnnW",
    "3": "WWnnnnn",
    "4": "nnWnnWn",
    "5": "WnnnnWn",
    "6": "nWnnnnW",
    "7": "nWnnWnn",
    "8": "nWWnnnn",
    "9": "WnnWnnn",
    "-": "nnnWWnn",
    "$": "nnWWnnn",
    ":": "WnnnWnW",
    "/": "WnWnnnW",
    ".": "WnWnWnn",
    "+": "nnWnWnW",
    "A": "nnWWnWn",
    "B": "nWnWnnW",
    "C": "nnnWnWW",
    "D": "nnnWWWn",
}

# The lower-case start/stop letters are drawn as their upper-case forms, so a bar code
# string that keeps the user's case still scans the same.
LOWER_CASE_START_STOP = "abcd"

CHARACTERS = "".join(PATTERNS) + LOWER_CASE_START_STOP


def pattern_of(char):
    return PATTERNS[char.upper()]
