# The real game in a real window: a key, a resize and the mouse take a fresh install to the menu, and it quits cleanly.
source tests/programs/checks.sh

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
eventually test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display")

"${game_command[@]}" --data "$scratch/data" --size 640x360 2>"$scratch/said" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Umber$')
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 960 540 windowfocus "$window"

press_accept() { xdotool key Return && grep -qs '"event":"Menu"' "$scratch/data/analytics.jsonl"; }
eventually press_accept

# ALLOW stands right of the middle of the consent form.
click_allow() { xdotool mousemove --window "$window" 570 340 click 1 && grep -qs PersonalisedAds "$scratch/data/preferences.db-wal"; }
eventually click_allow

kill -TERM "$game"
wait "$game" || fail "it exited with $?"
[[ ! -s $scratch/said ]] || fail "a normal run printed: $(<"$scratch/said")"
play <<'END'
expect prefs.PPAccepted == Yes
expect prefs.PersonalisedAds == 1
END
