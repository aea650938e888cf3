#!/usr/bin/env bash
# Creates the installation's settings file (ORVEDAL_SYSTEM_CONFIG, else /etc/orvedal/orvedal.ini)
# with fresh random keys when the file is missing; an existing file is left as it is.
# The file belongs to the user who runs this (mode 0600): the program, run by that same user,
# reads the keys and can store the database password in it. A folder this creates belongs to
# that user too (0700), since storing a value rewrites the file beside it. The keys are never
# printed.
set -euo pipefail
conf=${ORVEDAL_SYSTEM_CONFIG:-/etc/orvedal/orvedal.ini}
[ -e "$conf" ] && exit 0
dir=$(dirname "$conf")

# Letters and digits only: a plain INI value of exactly the length the program checks.
random_text() {
    local text=
    while [ ${#text} -lt "$1" ]; do
        text+=$(head -c 512 /dev/urandom | LC_ALL=C tr -dc 'A-Za-z0-9')
    done
    printf '%s' "${text:0:$1}"
}
# A divisor of three-digit check values: 101..997, so the remainder fills its three digits.
random_divisor() {
    local n
    n=$(od -An -tu2 -N2 /dev/urandom | tr -d ' ')
    echo $((101 + n % 897))
}

SUDO=
if [ ! -d "$dir" ] && ! mkdir -p -m 0700 "$dir" 2>/dev/null || [ ! -w "$dir" ]; then
    if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null; then
        SUDO=sudo
    else
        echo "Cannot create $conf (no permission): the program will name the missing keys." >&2
        exit 0
    fi
    [ -d "$dir" ] || $SUDO install -d -m 0700 -o "$(id -u)" -g "$(id -g)" "$dir"
fi

umask 077
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
{
    echo "[Kodiranje]"
    echo "KljucLozinkeBaze=$(random_text 9)"
    echo "KljucOperatera=$(random_text 18)"
    echo
    echo "[KomandnaLinija]"
    echo "DjeliteljLozinke=$(random_divisor)"
    echo "DjeliteljOperatera=$(random_divisor)"
} >"$tmp"
$SUDO install -m 0600 -o "$(id -u)" -g "$(id -g)" "$tmp" "$conf"
echo "Created $conf with the installation's keys (readable by $(id -un) only)."
