# Sourced by the scripts that run Windows programs: a Wine prefix of our own
# (nothing lands in the user's home), one wineserver for the whole session,
# the fonts the program asks for, and a private X server for windows.
#   start_wine_session     sets WINEPREFIX and DISPLAY; stopped on exit
#   windows_path PATH      the Z: path Wine gives a Unix path
#   wine_reg_query ARGS…   Wine's own "reg query", without its carriage returns

# Debian's wine64 package keeps wine64 and wineserver in /usr/lib/wine.
export PATH="/usr/lib/wine:$PATH"

_wine_prefix=""
_xvfb_pid=""

# Debian's Wine keeps the server's socket in a fresh folder under the
# temporary directory and names it in the prefix.
_wine_server_socket() {
    local dir
    dir=$(cat "$_wine_prefix/wineserver" 2>/dev/null) || return 1
    compgen -G "${TMPDIR:-/tmp}/$dir/server-*/socket" >/dev/null
}

stop_wine_session() {
    local dir
    dir=$(cat "$_wine_prefix/wineserver" 2>/dev/null) || true
    wineserver -k 2>/dev/null || true
    [ -z "$_xvfb_pid" ] || kill "$_xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$_wine_prefix"
    [ -z "$dir" ] || rm -rf "${TMPDIR:-/tmp}/$dir"
}

# A private X server for the windows (-noreset: it must outlive each client).
_start_x_server() {
    # Xvfb picks a free display itself: it binds the display's sockets, so
    # it also steps over a server it cannot see a lock file of (one in
    # another root sharing this machine's abstract sockets).
    local display_file display='' _
    display_file=$(mktemp)
    Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 3>"$display_file" >/dev/null 2>&1 &
    _xvfb_pid=$!
    for _ in $(seq 100); do
        display=$(head -n 1 "$display_file")
        [ -n "$display" ] && break
        kill -0 "$_xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$display_file"
    if [ -z "$display" ]; then
        echo "no X server could be started" >&2
        return 1
    fi
    export DISPLAY=":$display"
}

start_wine_session() {
    _wine_prefix=$(mktemp -d)
    export WINEPREFIX=$_wine_prefix WINEARCH=win64 WINEDEBUG=-all
    export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
    trap stop_wine_session EXIT
    # The X server first: the prefix's desktop process, which wineboot
    # starts, picks its display driver once, and without a display every
    # later window would fail to appear.
    _start_x_server || return 1
    # One wineserver for the whole run. Left to itself it exits a moment
    # after its last client, and a program starting in that moment dies with
    # "recvmsg: Connection reset by peer" before reaching main.
    wineserver -f -p >/dev/null 2>&1 &
    local _
    for _ in $(seq 100); do _wine_server_socket && break; sleep 0.1; done
    _wine_server_socket || { echo "wineserver did not start" >&2; return 1; }
    wine64 wineboot -i >/dev/null 2>&1
    # Wine has no Segoe UI and offers Qt a serif; the program's next choice
    # is Open Sans, as on Linux.
    cp /usr/share/fonts/truetype/open-sans/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
}

windows_path() {
    local path
    path=$(realpath -m "$1")
    printf 'Z:%s' "${path//\//\\}"
}

wine_reg_query() {
    wine64 reg query "$@" 2>/dev/null | tr -d '\r'
}
