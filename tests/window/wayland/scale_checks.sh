# Shared by the tests of the game on a Wayland desktop at scale 2 (a
# headless sway, its output 2560 x 2048 device pixels, 1280 x 1024 of the
# layout's): whether the scene is on the screen, drawn crisp at the screen's
# resolution, and dimmed by the pause. Sourced after wayland.sh, with HERE
# the folder of sharpness.py.
#
# The places checked, as convert's crops of a screenshot: in a window, of
# the window's box (2048 x 1536 screen pixels); in full screen, of the whole
# output, where the scene is fitted at 2.5 screen pixels a pixel of its own
# between black bars 64 pixels high.
# The city, rows 620 to 739 of the scene: lit windows and building edges
# everywhere, and no counter or text.
WINDOW_CITY="2048x240+0+1240"
FULL_CITY="2560x300+0+1614"
# The scene's light bottom band, its rows 744 to 767, across the scene.
WINDOW_BAND="2048x48+0+1488"
FULL_BAND="2560x48+0+1930"

# measure FILE CITY: the city's STEP and COPIES (see sharpness.py) as "STEP
# COPIES REFERENCE", REFERENCE the STEP of the city's 1x frame (2 x 2
# screen pixels averaged) blown up smoothly (bilinear) to the screen's size.
measure() {
    convert "$1" -crop "$2" +repage -colorspace Gray -depth 8 "$WORK/city.pgm"
    convert "$WORK/city.pgm" -scale 50% -filter Triangle -resize 200% "$WORK/reference.pgm"
    echo "$(python3 -B "$HERE/sharpness.py" "$WORK/city.pgm") $(python3 -B "$HERE/sharpness.py" "$WORK/reference.pgm" | cut -d' ' -f1)"
}

# crisp FILE [CITY]: whether the city (in a window unless given) is drawn at
# the screen's resolution: its steps at least 1.75 times those of the smooth
# blow-up of its 1x frame (measured: 2.1 drawn natively in a window, 1.95
# fitted in full screen, 1.46 for a frame that is itself such a blow-up),
# and no more than 5 % of its rows and columns copies of their neighbours (a
# frame blown up by copying pixels has half). Sets FIGURES.
crisp() {
    local step copies reference
    read -r step copies reference < <(measure "$1" "${2:-$WINDOW_CITY}")
    FIGURES="steps $step against $reference of a smooth blow-up, $copies % rows and columns copied"
    awk -v s="$step" -v c="$copies" -v r="$reference" 'BEGIN {exit !(s >= 1.75 * r && c <= 5)}'
}

# band FILE BAND FORMAT: the band's grey levels (0 to 255) as FORMAT gives.
band() { convert "$1" -crop "$2" +repage -colorspace Gray -format "$3" info:; }

# drawn FILE [BAND]: whether the frame is on the screen, undimmed: the
# scene's light bottom band light all across. A shot of the enemy's in it
# darkens it for a moment.
drawn() { [ "$(band "$1" "${2:-$WINDOW_BAND}" '%[fx:int(minima*255)]')" -ge 120 ]; }

# dimmed FILE [BAND]: whether the frame is on the screen under the pause's
# dimming (black at 150 of 255 over it): the band, 157 to 210 bright
# undimmed, no brighter than 119 anywhere and 50 on the whole.
dimmed() {
    local max mean
    read -r max mean < <(band "$1" "${2:-$WINDOW_BAND}" '%[fx:int(maxima*255)] %[fx:int(mean*255)]')
    [ "$max" -lt 120 ] && [ "$mean" -ge 50 ]
}

# shot_and CHECK FILE [ARGUMENTS...]: a screenshot of the window in FILE,
# then the check on it.
shot_and() { screenshot "$2" && "$1" "${@:2}"; }
# output_shot_and CHECK FILE [ARGUMENTS...]: the same of the whole output.
output_shot_and() { output_shot "$2" && "$1" "${@:2}"; }

# shown SHELL ID FILE: waits for the game window, 1024 x 768 of the layout's
# pixels with the keyboard, then for its frame, 2048 x 1536 screen pixels,
# in FILE.
shown() {
    wait_until 30 window_is "^$GAME_TITLE\$" "$1 $2 $GAME_X $GAME_Y 1024 768 0 1" ||
        fail "no $1 game window of 1024 x 768 with the keyboard: $(windows)"
    wait_until 30 shot_and drawn "$3" || fail "the game window was not seen drawn ($1)"
    [ "$(identify -format '%w %h' "$3")" = "2048 1536" ] ||
        fail "the screenshot of the window is $(identify -format '%w x %h' "$3"), not 2048 x 1536 ($1)"
}

# quit WHAT: q, and the game gone with status 0.
quit() {
    quit_by_q 30
    [ "$EXIT_STATUS" = 0 ] || fail "q did not end the game with status 0 within 30 s (got $EXIT_STATUS, $1); windows: $(windows); the game said: $(cat "$WORK/game.log")"
}
