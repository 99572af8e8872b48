# The real game in a real window, taken into each scene by mouse: there the window is stretched, turned upright and
# put back, loses its focus twice and gets it back, and then the game is asked to quit. It quits cleanly, says nothing,
# still draws after every change, and leaves a save that opens.
source tests/programs/checks.sh

width=640 height=360

# A fresh install past its consent, which every route starts from.
play --size ${width}x${height} <<'END' >/dev/null
include tests/play/start/menu.play
END

# Each route is a line: a name, then steps; a match opens behind an advert, which is closed. "NAME" clicks that button, "+S" waits S seconds, "@EVENT" waits for the
# game to report that analytics event once more.
routes=(
    "menu +1"
    "story btnPlay +2.5 tile0 +1 tile0 @Gameplay +2 btnCloseAd +3"
    "royale btnPlay +2.5 tile1 @Gameplay +2 btnCloseAd +3"
    "deathmatch btnPlay +2.5 tile2 +1 tile2 @Gameplay +2 btnCloseAd +3"
    "hub btnPlay +2.5 tile3 +1 tile3 @Gameplay +2 btnCloseAd +3"
    "zombies btnPlay +2.5 tile5 +1 tile5 @Gameplay +2 btnCloseAd +3"
    "arena btnPlay +2.5 tile6 +1 tile6 @Gameplay +2 btnCloseAd +3"
    "race btnPlay +2.5 btnClassic +12 btnPlay +2.5 BtnRaceMode +15"
    "classic btnPlay +2.5 btnClassic +12"
    "plates btnPlay +2.5 btnClassic +12 btnPlay +2.5 BtnShootMode +12"
    "yard btnPlay +2.5 btnClassic +12 btnPlay +2.5 BtnChaseMode +1 Level1 @Gameplay +4"
    "stunts btnPlay +2.5 btnClassic +12 btnPlay +2.5 BtnStuntMode +12"
    "intro btnPlay +2.5 btnClassic +12 btnPlay +2.5 BtOpenWorldMode +6"
)

# Where each button of a route stands, from the playtest on a copy of the same install at the same size: one
# "NAME X Y" line per click, in pixels from the top left.
places() {
    local route=($1) script="" step
    for step in "${route[@]:1}"; do
        case $step in
            +*) script+="wait ${step#+}"$'\n' ;;
            @*) script+="until event ${step#@} 60"$'\n' ;;
            *) script+="until visible $step 60"$'\n'"print buttons"$'\n'"tap $step"$'\n' ;;
        esac
    done
    cp -r "$scratch/data" "$scratch/${route[0]}.places"
    "$build/playtest" --data "$scratch/${route[0]}.places" --size ${width}x${height} - <<<"until visible btnPlay
until not visible LoadingScreen
wait 0.5
ads manual
$script" | jq -c --argjson h $height '[.[] | {(.name): "\(.x + .w / 2 | floor) \($h - .y - .h / 2 | floor)"}] | add'
}

# The mean brightness of the window, from 0 to 1.
brightness() {
    import -window "$1" -colorspace gray -format '%[fx:mean]' info: 2>/dev/null
}

visit() {
    local route=($1) lane=$2
    local data="$scratch/${route[0]}" said="$scratch/${route[0]}.said"
    local -a clicks
    mapfile -t clicks < <(places "$1") || fail "${route[0]}: the route does not play"
    cp -r "$scratch/data" "$data"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$scratch/display$lane" 2>/dev/null &
    screen=$!
    trap 'kill $screen 2>/dev/null' EXIT
    eventually test -s "$scratch/display$lane"
    export DISPLAY=:$(<"$scratch/display$lane")
    local root
    root=$(xwininfo -root | awk '/Window id/ {print $4}')

    reported() { grep -c "\"event\":\"$1\"" "$data/analytics.jsonl" 2>/dev/null || true; }
    local menus
    menus=$(reported Menu)
    "${game_command[@]}" --data "$data" --size ${width}x${height} 2>"$said" &
    local game=$!
    local window
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Umber$') || fail "${route[0]}: no window"
    xdotool windowmove "$window" 0 0 windowfocus "$window"
    waitFor() {
        local before=$2
        for _ in {1..600}; do
            (($(reported "$1") > before)) && return
            sleep 0.1
        done
        fail "${route[0]}: the game never reported $1"
    }
    # The menu reports itself a moment before its loading screen has faded.
    waitFor Menu "$menus"
    sleep 2
    local step click=0
    for step in "${route[@]:1}"; do
        case $step in
            +*) sleep "${step#+}" ;;
            @*) waitFor "${step#@}" "$(($(reported "${step#@}")))" ;;
            *)
                local spot
                spot=$(jq -r --arg name "$step" '.[$name] // empty' <<<"${clicks[click]:-}")
                click=$((click + 1))
                [[ -n $spot ]] || fail "${route[0]}: no place for $step"
                xdotool mousemove --window "$window" $spot click 1
                ;;
        esac
    done

    for shape in "960 540" "400 640" "$width $height"; do
        xdotool windowsize --sync "$window" $shape
        sleep 1.5
        kill -0 $game 2>/dev/null || fail "${route[0]}: the game ended when the window became $shape"
        local light
        light=$(brightness "$window")
        awk -v light="$light" 'BEGIN { exit !(light > 0.03) }' || fail "${route[0]}: the window is dark at $shape"
    done
    # The scene as it stands, for a person to look at (SHOTS=FOLDER).
    [[ -z ${SHOTS:-} ]] || import -window "$window" "$SHOTS/${route[0]}.png" 2>/dev/null
    # The second return to the game brings an advert, which shows that the game heard of both.
    for _ in 1 2; do
        xdotool windowfocus "$root"
        sleep 0.8
        xdotool windowfocus "$window"
        sleep 0.8
    done
    kill -0 $game 2>/dev/null || fail "${route[0]}: the game ended as its focus came and went"

    kill -TERM $game
    local status=0
    wait $game || status=$?
    ((status == 0)) || fail "${route[0]}: the game quit with $status"
    [[ ! -s $said ]] || fail "${route[0]}: the game said: $(<"$said")"
    [[ $(sqlite3 -readonly "$data/preferences.db" "pragma integrity_check") == ok ]] || fail "${route[0]}: the save is damaged"
}

# All routes at once unless LANES says how many may run together; the oldest is waited for before another starts.
lanes=${LANES:-${#routes[@]}}
pids=()
status=0
finish() {
    # A step that fails outside `fail` says nothing of its own, so its route is named here.
    wait "${pids[$1]}" || { status=$?; echo "FAILED: the route \"${routes[$1]%% *}\" ended with status $status" >&2; }
}
for ((lane = 0; lane < ${#routes[@]}; ++lane)); do
    ((lane < lanes)) || finish $((lane - lanes))
    visit "${routes[lane]}" $lane &
    pids+=($!)
done
for ((lane = ${#routes[@]} > lanes ? ${#routes[@]} - lanes : 0; lane < ${#pids[@]}; ++lane)); do finish $lane; done
((status == 0)) || fail "a scene was not safe"
