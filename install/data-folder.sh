# Where the user's data folder lies and how files are laid into it. Sourced by the install
# step (install-data.sh) and by the installed program's launcher.

# The Documents folder as the program finds it: XDG_DOCUMENTS_DIR from user-dirs.dirs when
# set there, else ~/Documents.
documents_folder() {
    local dirs="${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs"
    local configured=""
    if [ -f "$dirs" ]; then
        configured=$(unset XDG_DOCUMENTS_DIR; . "$dirs" >/dev/null 2>&1; printf '%s' "${XDG_DOCUMENTS_DIR:-}")
    fi
    configured="${configured%/}"
    printf '%s' "${configured:-$HOME/Documents}"
}

data_folder="$(documents_folder)/Barwick"

# Copies each file of a source folder that the data folder does not hold yet: the user's
# settings, tip position and own files survive.
copy_missing() {
    local source=$1 file
    for file in "$source"/*; do
        [ -f "$file" ] || continue
        [ -e "$data_folder/${file##*/}" ] || install -m 0644 "$file" "$data_folder/" || return
    done
}
