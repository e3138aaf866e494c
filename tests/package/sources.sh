# Sourced by the package tests. copy_sources SOURCE-DIR BUILD-DIR DEST: the
# tree as it stands, without version control, build trees or what .gitignore
# names, into DEST.
copy_sources() {
    local src leave_out
    src=$(realpath "$1")
    leave_out=$(realpath -m "$2")
    local excludes=(--exclude=./.git --exclude=./build --exclude="./obj-*" --exclude-vcs-ignores)
    case "$leave_out/" in "$src"/*) excludes+=("--exclude=./${leave_out#"$src"/}") ;; esac
    mkdir -p "$3"
    tar -C "$src" "${excludes[@]}" -cf - . | tar -C "$3" -xf -
}
