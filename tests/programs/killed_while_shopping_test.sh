# The real game, killed at random moments while it buys in the armoury and earns by the menu's cash video, always
# reopens its save, and the cash always matches the goods: what was spent is what the owned goods cost, and the rest is
# whole video rewards.
source tests/programs/checks.sh

kills=${KILLS:-200} lanes=${LANES:-16}
width=480 height=270
start_cash=100000 video=500
# A fresh install past its consent, rich and senior enough for all of them.
play --size ${width}x${height} <<END >/dev/null
include tests/play/start/menu.play
set prefs.GameCash $start_cash
set prefs.GameLevel 30
END

# Where the buttons are, from the same layout at the same size, in pixels from the top left.
declare -A at
while read -r name x y; do at[$name]="$x $y"; done < <(
    play --size ${width}x${height} <<'END' | jq -r --argjson h $height '.[] | "\(.name) \(.x + .w / 2 | floor) \($h - .y - .h / 2 | floor)"' | sort -u
until visible btnPlay
until not visible LoadingScreen
wait 0.5
print buttons
tap btnInventory
until visible InventoryScreen
print buttons
tap btnItem1
print buttons
key Escape 0.1
until visible HomeScreen
ads manual
tap btnFreeCash
until text COLLECT 10
print buttons
END
)
# What the armoury sells in the guns, the cars and the bikes, learnt by buying each on a copy of the install: the
# preference that each purchase sets, and its price. The shopper picks only the tiles whose price is no whole number
# of videos, so that a purchase half made would show.
probe() {
    cp -r "$scratch/data" "$scratch/probe"
    play_probe() { "$build/playtest" --data "$scratch/probe" --size ${width}x${height} -; }
    local opening=$'until visible btnPlay\nuntil not visible LoadingScreen\nwait 0.5\ntap btnInventory\nuntil visible InventoryScreen\n'
    local group tile script=$opening
    for group in 0 1 2; do script+="tap btnGroup$group"$'\n'"print buttons"$'\n'; done
    mapfile -t tiles_shown < <(play_probe <<<"$script" | jq -r '[.[] | .name | select(startswith("btnItem")) | ltrimstr("btnItem")] | join(" ")')
    script=$opening
    for group in 0 1 2; do
        for tile in ${tiles_shown[group]}; do
            script+="tap btnGroup$group"$'\n'"tap btnItem$tile"$'\n'"print buttons"$'\n'
        done
    done
    local -a buyable
    mapfile -t buyable < <(play_probe <<<"$script" | jq -r 'any(.[]; .name == "btnBuy")')
    script=$opening
    local n=0
    local -a bought=()
    for group in 0 1 2; do
        for tile in ${tiles_shown[group]}; do
            if [[ ${buyable[n++]} == true ]]; then
                script+="tap btnGroup$group"$'\n'"tap btnItem$tile"$'\n'"print prefs"$'\n'"tap btnBuy"$'\n'"print prefs"$'\n'
                bought+=("$group $tile")
            fi
        done
    done
    local before after
    n=0
    while read -r before && read -r after; do
        local key cost
        key=$(jq -rn --argjson a "$before" --argjson b "$after" '$b | to_entries[] | select(.value == 1 and ($a[.key] // 0) != 1) | .key')
        cost=$(jq -rn --argjson a "$before" --argjson b "$after" '$a.GameCash - $b.GameCash')
        [[ -n $key ]] || fail "buying tile ${bought[n]} set no preference"
        price[$key]=$cost
        read -r group tile <<<"${bought[n++]}"
        ((cost % video)) && tiles[group]+=" $tile"
    done < <(play_probe <<<"$script")
}
declare -A price
tiles=("" "" "")
probe
for group in 0 1 2; do [[ -n ${tiles[group]} ]] || fail "group $group has nothing to buy at a price that shows"; done

for needed in btnInventory btnGroup0 btnGroup1 btnGroup2 btnItem1 btnItem2 btnItem3 btnItem4 btnBuy btnFreeCash btnYes; do
    [[ -n ${at[$needed]:-} ]] || fail "no place was found for $needed"
done

# Every lane has its own display and its own copy of the install.
for ((lane = 0; lane < lanes; ++lane)); do
    cp -r "$scratch/data" "$scratch/lane$lane"
done
# A lane soon owns all that its shopper buys and has had its video, and then its kills could fall in nothing but menus.
# So every third life it goes back to the fresh install, once its save has been checked; the lives between go on from
# whatever the kills left.
lives_per_install=3

# One life: the game starts, buys a few things, watches the cash video and collects it, and is killed at some moment
# of all that. Prints the seconds it lived.
shopper() {
    local window=$1
    click() { xdotool mousemove --window "$window" ${at[$1]} click 1 && sleep 0.15; }
    click btnInventory
    for group in 0 1 2; do
        local choice=(${tiles[group]})
        click btnGroup$group
        click btnItem${choice[RANDOM % ${#choice[@]}]}
        click btnBuy
    done
    xdotool key --window "$window" Escape && sleep 0.3
    click btnFreeCash
    sleep 5.5
    click btnYes
    sleep 10
}

menus_seen() {
    local count
    count=$(grep -c '"event":"Menu"' "$1/analytics.jsonl" 2>/dev/null) || true
    echo "${count:-0}"
}

check_save() {
    local data=$1 said=$2
    ls "$data" | grep -q damaged && fail "the save was set aside as damaged: $(ls "$data")"
    [[ ! -s $said ]] || fail "the game said: $(<"$said")"
    local rows
    rows=$(sqlite3 -readonly "$data/preferences.db" "pragma integrity_check; select key, value from preferences;") ||
        fail "the save does not open"
    [[ ${rows%%$'\n'*} == ok ]] || fail "the save is not sound: ${rows%%$'\n'*}"
    local cash owned=0 key value
    cash=$(awk -F'|' '$1 == "GameCash" {print $2}' <<<"$rows")
    [[ -n $cash ]] || fail "the save has no cash"
    while IFS='|' read -r key value; do
        [[ -n ${price[$key]:-} && $value == 1 ]] && owned=$((owned + price[$key]))
    done <<<"$rows"
    local earned=$((cash + owned - start_cash))
    ((earned >= 0 && earned % video == 0)) || fail "cash $cash and goods worth $owned are out of step:" $rows
    echo "$earned $owned"
}

lane() {
    local lane=$1 lives=$2 data="$scratch/lane$lane" said="$scratch/said$lane"
    Xvfb -displayfd 3 -screen 0 $((width + 40))x$((height + 40))x24 -nolisten tcp 3>"$scratch/display$lane" 2>/dev/null &
    screen=$!
    trap 'kill $screen 2>/dev/null' EXIT
    eventually test -s "$scratch/display$lane"
    export DISPLAY=:$(<"$scratch/display$lane")
    local menus=0
    RANDOM=$BASHPID
    for ((life = 0; life < lives; ++life)); do
        # One life in four ends while the game loads; the others while it shops, up to just past the video's reward.
        local moment loading=0
        moment=$(awk -v seed=$((RANDOM * 32768 + RANDOM)) 'BEGIN { srand(seed); printf "%.2f", rand() }')
        if ((RANDOM % 4 == 0)); then
            loading=1 moment=$(awk -v x="$moment" 'BEGIN { print x * 4 }')
        else
            moment=$(awk -v x="$moment" 'BEGIN { print x * 8 }')
        fi
        LP_NUM_THREADS=1 "${game_command[@]}" --data "$data" --size ${width}x${height} 2>"$said" &
        local game=$! hands=
        (
            window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Umber$') || exit
            # The menu is up once it has told the analytics so.
            # Stops with the game: a loop left behind would hold the test's output open for ever.
            until (($(menus_seen "$data") > menus)); do
                kill -0 $game 2>/dev/null || exit
                sleep 0.1
            done
            shopper "$window"
        ) 2>/dev/null &
        hands=$!
        if ((!loading)); then
            for _ in {1..300}; do
                (($(menus_seen "$data") > menus)) && break
                sleep 0.1
            done
        fi
        sleep "$moment"
        kill -KILL $game 2>/dev/null || true
        wait $game 2>/dev/null || true
        pkill -P $hands 2>/dev/null || true
        kill $hands 2>/dev/null || true
        { wait $hands; } 2>/dev/null || true
        menus=$(menus_seen "$data")
        check_save "$data" "$said" >"$scratch/now$lane"
        echo $loading >>"$scratch/lives$lane"
        # The tally keeps what each install ended with; the last is left for the reopening below.
        if ((life + 1 == lives)); then
            cat "$scratch/now$lane" >>"$scratch/tally$lane"
        elif (((life + 1) % lives_per_install == 0)); then
            cat "$scratch/now$lane" >>"$scratch/tally$lane"
            rm -rf "$data" && cp -r "$scratch/data" "$data"
            menus=0
        fi
    done
}

pids=()
for ((lane = 0; lane < lanes; ++lane)); do
    lane $lane $(((kills + lane) / lanes)) &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || fail "a lane failed"; done

# Each save opens in the game to its menu with no error, and somewhere the kills have let purchases and rewards through.
for ((lane = 0; lane < lanes; ++lane)); do
    "$build/playtest" --data "$scratch/lane$lane" - <<'END' || fail "lane $lane does not reopen"
until visible btnPlay
until not visible LoadingScreen
END
done
read -r earned owned < <(awk '{ earned += $1; owned += $2 } END { print earned + 0, owned + 0 }' "$scratch"/tally*)
((owned > 0)) || fail "nothing was bought in any lane, so the kills did not land while shopping"
((earned > 0)) || fail "no video was paid in any lane, so the kills did not land while earning"
read -r lives loading < <(cat "$scratch"/lives* | awk '{ lives++; loading += $1 } END { print lives + 0, loading + 0 }')
echo "$lives kills, $loading of them while loading; the saves hold goods worth $owned and $earned in video rewards"
