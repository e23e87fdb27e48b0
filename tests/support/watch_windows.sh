# Sourced by the end-to-end scripts that start several programs at once:
#   watch_windows TITLE BOX_TITLE PID...
# Until every PID has ended, watches the visible windows whose title matches
# TITLE (a regular expression) and presses Return on each new box titled
# exactly BOX_TITLE; then prints "windows=N boxes=M statuses=S…", N being the
# most such windows seen at once (a process that starts after the others'
# window has gone may show its own, later: the count is of windows a user
# sees together), S each PID's exit status in order. Needs xdotool and a
# display.
watch_windows() {
    local title=$1 box_title=$2
    shift 2
    local most=0 now boxes="" box pid statuses=""
    _any_alive() {
        for pid in "$@"; do kill -0 "$pid" 2>/dev/null && return 0; done
        return 1
    }
    while _any_alive "$@"; do
        now=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | sort -u | grep -c .)
        [ "$now" -le "$most" ] || most=$now
        for box in $(xdotool search --onlyvisible --name "^$box_title\$" 2>/dev/null); do
            case " $boxes " in
                *" $box "*) ;;
                *)
                    boxes+=" $box"
                    sleep 0.3
                    xdotool windowfocus --sync "$box" key --window "$box" Return >/dev/null 2>&1
                    ;;
            esac
        done
        sleep 0.05
    done
    for pid in "$@"; do
        wait "$pid"
        statuses+="$?"
    done
    echo "windows=$most boxes=$(printf '%s\n' $boxes | grep -c .) statuses=$statuses"
}
