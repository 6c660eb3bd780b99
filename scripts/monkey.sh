#!/bin/bash
# Hostile use at random: clicks anywhere, drags on the plot, every shortcut (the save, export and
# print dialogs included, closed again by Escape or accepted by Return), right clicks and window
# sizes, sent to a real quillon window on a virtual X server. Run it on the sanitized build, which
# stops at the first memory or undefined-behaviour fault; the exit status says whether quillon
# lived to the end (0) or died (1), and its output is kept.
#
#   scripts/monkey.sh [seconds] [seed] [program]
#
# Defaults: 300 seconds, seed 1, build-test/bin/quillon (made by scripts/test.sh). A seed gives
# the same sequence of actions, though not the same timing, so a fault may need a few runs.
set -u
seconds=${1:-300}
RANDOM=${2:-1}
program=$(realpath "${3:-build-test/bin/quillon}")
for tool in Xvfb xdotool; do
    command -v "$tool" > /dev/null || { echo "monkey.sh needs $tool" >&2; exit 2; }
done

work=$(mktemp -d)
display=99
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1600x1200x24 > /dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2> /dev/null' EXIT
export DISPLAY=":$display"
sleep 1

# A home of its own, so that remembered settings and saved files stay out of the user's.
HOME=$work ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 "$program" > "$work/quillon.log" 2>&1 &
quillon=$!
sleep 4
window=$(xdotool search --pid "$quillon" --onlyvisible --name Quillon | head -1)

keys=(ctrl+1 ctrl+2 ctrl+3 ctrl+4 ctrl+bracketright ctrl+bracketleft ctrl+plus ctrl+minus ctrl+0
      ctrl+c ctrl+d ctrl+e ctrl+k ctrl+p ctrl+s ctrl+shift+s ctrl+shift+h ctrl+shift+i
      ctrl+shift+k ctrl+shift+l ctrl+shift+Up ctrl+shift+Down ctrl+shift+d ctrl+r ctrl+o
      ctrl+alt+s ctrl+shift+n F1 alt+1 alt+2 alt+3 alt+4 alt+shift+1 alt+shift+2 Escape Escape
      Return space Tab Left Right Up Down)
actions=0
end=$((SECONDS + seconds))
while [ "$SECONDS" -lt "$end" ] && kill -0 "$quillon" 2> /dev/null; do
    choice=$((RANDOM % 100))
    if [ "$choice" -lt 45 ]; then
        xdotool mousemove $((RANDOM % 900)) $((RANDOM % 740)) click 1
    elif [ "$choice" -lt 55 ]; then
        x=$((200 + RANDOM % 650)) y=$((40 + RANDOM % 650))
        xdotool mousemove "$x" "$y" mousedown 1 \
            mousemove $((x + RANDOM % 200 - 100)) $((y + RANDOM % 200 - 100)) mouseup 1
    elif [ "$choice" -lt 85 ]; then
        xdotool key "${keys[$((RANDOM % ${#keys[@]}))]}"
    elif [ "$choice" -lt 90 ]; then
        [ -n "$window" ] && xdotool windowsize "$window" $((300 + RANDOM % 1200)) $((200 + RANDOM % 1000))
    elif [ "$choice" -lt 95 ]; then
        xdotool mousemove $((RANDOM % 900)) $((RANDOM % 740)) click 3
    else
        xdotool key Escape key Escape
    fi
    actions=$((actions + 1))
    sleep "0.0$((RANDOM % 10))"
done

if kill -0 "$quillon" 2> /dev/null; then
    kill "$quillon"
    echo "quillon lived through $actions actions; its output is in $work/quillon.log"
    exit 0
fi
wait "$quillon"
echo "quillon died (status $?) after $actions actions; its output:" >&2
tail -n 60 "$work/quillon.log" >&2
exit 1
