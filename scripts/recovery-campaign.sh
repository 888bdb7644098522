#!/bin/bash
# Kills the real editor with SIGKILL after edits and counts the work lost. Each trial: a fresh DATA folder (the
# sample, or the sample's order of battle repeated to a large file), the editor under its own X display with a
# window manager, File > Load of the workspace, one to four renames of the first army ("Mark<n>") at random
# intervals, a random wait of 0 to 12 s with the pointer moving all the while, kill -9. Then the editor starts
# again: Recover is answered Yes and File > Save writes the recovered tree, whose mark tells which edit came back.
# A loss beyond 10 s is an edit made more than 10 s before the kill that did not come back.
# Not part of the test suite.  Usage: scripts/recovery-campaign.sh <build folder> [trials] [displays]
# Needs Xvfb, openbox and xdotool.
set -u
build=${1:?build folder}
trials=${2:-150}
displays=${3:-6}
editor=$(realpath "$build/qt/brondel")
template=$(realpath "$build/qt/DATA")
work=$(mktemp -d /tmp/brondel-campaign.XXXXXX)
results=$work/results.txt
: >"$results"

# The sample's armies repeated: about 60 lines a round.
make_big()
{
    local oob=$1 rounds=$2
    { head -n 1 "$template/varnet.oob"
      for _ in $(seq "$rounds"); do tail -n +2 "$template/varnet.oob"; done; } >"$oob.big"
    mv "$oob.big" "$oob"
}

now() { date +%s.%N; }

window_named()
{
    local pattern=$1 w
    for w in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
        echo "$w"
        return 0
    done
    return 1
}

wait_window()
{
    local pattern=$1 tries=${2:-100}
    for _ in $(seq "$tries"); do
        window_named "$pattern" && return 0
        sleep 0.1
    done
    return 1
}

# Starts the editor in folder $1; echoes its pid once the main window shows.
start_editor()
{
    local folder=$1
    (cd "$folder" && exec ./brondel >/dev/null 2>&1) &
    local pid=$!
    wait_window "^Brondel - Varnet Edition" >/dev/null || { kill -9 "$pid" 2>/dev/null; return 1; }
    echo "$pid"
}

open_workspace()
{
    local folder=$1 main
    main=$(window_named "^Brondel - Varnet Edition$") || return 1
    xdotool windowactivate --sync "$main" >/dev/null 2>&1
    xdotool key alt+f; sleep 0.3; xdotool key l
    wait_window "^Load$" 30 >/dev/null || return 1
    xdotool key Return
    wait_window "^Open$" 30 >/dev/null || return 1
    xdotool type --delay 2 "$folder/DATA/varnet.txt"; xdotool key Return
    wait_window "^Workspace Properties$" 30 >/dev/null || return 1
    xdotool key Return
    wait_window "Sorrow Hills campaign" 300 >/dev/null
}

rename_first()
{
    xdotool key Home; sleep 0.1; xdotool key F2; sleep 0.2
    xdotool key ctrl+a; xdotool type --delay 2 "Mark$1"; xdotool key Return
}

# Moves the pointer every 0.3 s for $1 seconds.
move_pointer()
{
    local until x=100
    until=$(echo "$(now) + $1" | bc)
    while (( $(echo "$(now) < $until" | bc) )); do
        x=$(( x >= 400 ? 100 : x + 13 ))
        xdotool mousemove "$x" $(( 150 + x / 3 ))
        sleep 0.3
    done
}

trial()
{
    local n=$1 folder=$2 size=$3 edits times=() kill_at pid
    rm -rf "$folder/DATA"; cp -r "$template" "$folder/DATA"
    [ "$size" = big ] && make_big "$folder/DATA/varnet.oob" 3000
    pid=$(start_editor "$folder") || { echo "$n $size setup-failed" >>"$results"; return; }
    if ! open_workspace "$folder"; then
        kill -9 "$pid"; wait "$pid" 2>/dev/null
        echo "$n $size setup-failed" >>"$results"; return
    fi
    edits=$(( RANDOM % 4 + 1 ))
    for e in $(seq "$edits"); do
        rename_first "$e"
        times+=("$(now)")
        [ "$e" -lt "$edits" ] && move_pointer "$(echo "scale=2; $(( RANDOM % 300 )) / 100" | bc)"
    done
    local wait_s
    wait_s=$(echo "scale=2; $(( RANDOM % 1201 )) / 100" | bc)
    move_pointer "$wait_s"
    kill_at=$(now)
    kill -9 "$pid"; wait "$pid" 2>/dev/null
    # The edits the copy must hold: those made more than 10 s before the kill, and (for the record) those followed
    # by 2.5 s without another edit (a key puts the copy off, up to 10 s after the first change).
    local due10=0 due2=0 next
    for i in "${!times[@]}"; do
        (( $(echo "$kill_at - ${times[$i]} > 10" | bc) )) && due10=$(( i + 1 ))
        next=${times[$(( i + 1 ))]:-$kill_at}
        (( $(echo "$next - ${times[$i]} > 2.5" | bc) )) && due2=$(( i + 1 ))
    done
    local copies
    copies=$(ls "$folder/DATA/recovery/"*.recovery 2>/dev/null | wc -l)
    # The next start: Recover > Yes, then File > Save puts the recovered tree in the file.
    local got=0 offered=no
    pid=$(start_editor "$folder") || { echo "$n $size restart-failed" >>"$results"; return; }
    sleep 0.5
    if window_named "^Recover$" >/dev/null; then
        offered=yes
        xdotool key Return
        wait_window "Sorrow Hills campaign" 300 >/dev/null
        sleep 0.3
        xdotool key alt+f; sleep 0.3; xdotool key s
        wait_window "^Save$" 30 >/dev/null && xdotool key Return
        sleep 1
    fi
    got=$(sed -n 's/^A Mark\([0-9]*\)$/\1/p' "$folder/DATA/varnet.oob" | head -n 1)
    got=${got:-0}
    kill -9 "$pid"; wait "$pid" 2>/dev/null
    local lost10=$(( got < due10 ? 1 : 0 )) lost2=$(( got < due2 ? 1 : 0 ))
    echo "$n $size edits=$edits wait=$wait_s copies=$copies offered=$offered recovered=$got due10=$due10" \
         "due2.5=$due2 lost10=$lost10 lost2.5=$lost2" >>"$results"
}

worker()
{
    local slot=$1 display=$(( 80 + $1 ))
    local folder=$work/slot$slot
    mkdir -p "$folder"; cp "$editor" "$folder/brondel"
    Xvfb ":$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
    local xvfb=$!
    sleep 1
    export DISPLAY=":$display"
    openbox >/dev/null 2>&1 &
    local wm=$!
    sleep 1
    for (( n = slot; n < trials; n += displays )); do
        trial "$n" "$folder" "$([ $(( n % 3 )) -eq 0 ] && echo big || echo small)"
    done
    kill "$wm" "$xvfb" 2>/dev/null
}

for (( s = 0; s < displays; ++s )); do
    worker "$s" &
done
wait
sort -n "$results" >"$results.sorted"
echo "trials: $(wc -l <"$results.sorted")"
echo "set-up failures: $(grep -c failed "$results.sorted")"
echo "offered: $(grep -c offered=yes "$results.sorted")"
echo "losses beyond 10 s: $(grep -c lost10=1 "$results.sorted")"
echo "losses after 2.5 s without edits: $(grep -c 'lost2.5=1' "$results.sorted")"
echo "big trials: $(grep -c ' big ' "$results.sorted")"
echo "results: $results.sorted"
