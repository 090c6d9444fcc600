# Shared by the installation tests: a scratch folder removed at exit, failing with a reason,
# and the installed tree against the list of what must be there.
set -euo pipefail
build=${BARWICK_BINARY_DIR:?}
source_dir=${BARWICK_SOURCE_DIR:?}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Files, links and empty folders under a prefix; an empty folder ends in a slash.
installed_tree() {
    (cd "$1" && { find . \( -type f -o -type l \) -printf '%P\n'; find . -type d -empty -printf '%P/\n'; } | sort)
}

expect_tree() {
    local differences
    differences=$(diff <(installed_tree "$1") <(sort "$source_dir/tests/install/expected-tree.txt")) ||
        fail "$2 differs from the expected tree (< installed, > expected):"$'\n'"$differences"
}

# Installs the build tree under a scratch prefix, as `cmake --install` does for a user.
install_into() {
    cmake --install "$build" --prefix "$1" >/dev/null
}
