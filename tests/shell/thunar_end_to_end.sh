#!/usr/bin/env bash
# One real file manager: Thunar, on a private X server with a private home.
# The manager tool installs the entries; the test right-clicks a .zip whose
# name is as awkward as names get, reads the context menu through the
# accessibility bus (AT-SPI), checks that our three entries are there, and
# chooses "Extract here"; the archive's file must appear beside it.
#   thunar_end_to_end.sh BIN_DIR
set -uo pipefail
bin=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
for program in thunar xvfb-run xdotool dbus-run-session; do
    command -v "$program" >/dev/null || { echo "SKIPPED: $program is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIPPED: python3-pyatspi is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
"$bin/OmbrelKastavel-context-menu" --install >/dev/null || { echo "FAILED: install"; exit 1; }

folder="$work/files"
mkdir -p "$folder"
archive_name="it's a \"zip\" \$HOME é.zip"
/usr/bin/python3 - "$folder/$archive_name" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as archive:
    archive.writestr("from-thunar.txt", "extracted by the right-click entry\n")
PY

cat >"$work/session.sh" <<SESSION
export GTK_MODULES=gail:atk-bridge
thunar "$folder" >"$work/thunar.log" 2>&1 &
read -r x y width height < <(/usr/bin/python3 "$here/atspi_menu.py" thunar pane) || { echo "FAILED: Thunar's file view never showed"; exit 1; }
# The only file sits first in the view, at its top left.
xdotool mousemove \$((x + 50)) \$((y + 40)) click 3
/usr/bin/python3 "$here/atspi_menu.py" thunar items >"$work/menu.txt" || { echo "FAILED: no context menu"; exit 1; }
read -r mx my < <(/usr/bin/python3 "$here/atspi_menu.py" thunar item "Extract here") || exit 1
xdotool mousemove "\$mx" "\$my" click 1
for _ in \$(seq 60); do [ -f "$folder/from-thunar.txt" ] && break; sleep 0.5; done
thunar --quit >/dev/null 2>&1 || true
SESSION
timeout 120 xvfb-run -a -s "-noreset -screen 0 1280x800x24" dbus-run-session -- bash "$work/session.sh" 2>/dev/null

failures=0
for entry in "Open with OmbrelKastavel" "Extract here" "Extract to folder"; do
    grep -qxF "$entry" "$work/menu.txt" 2>/dev/null || { echo "FAILED: '$entry' not in Thunar's context menu" >&2; failures=$((failures + 1)); }
done
if [ "$(cat "$folder/from-thunar.txt" 2>/dev/null)" != "extracted by the right-click entry" ]; then
    echo "FAILED: choosing 'Extract here' did not extract the archive" >&2
    failures=$((failures + 1))
fi
echo "Thunar's context menu: $(tr '\n' '|' <"$work/menu.txt" 2>/dev/null)"
[ "$failures" -eq 0 ] && echo "Thunar: our entries shown, 'Extract here' extracted the archive"
[ "$failures" -eq 0 ]
