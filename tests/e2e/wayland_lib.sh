# Sourced by session_test.sh for a Wayland session (with the output's scale
# in weston_scale, 1 unless the steps name another): the editor runs as a
# native Wayland client of weston, and weston runs in a window on the private
# X server (its X11 backend), so the keys and clicks xdotool sends reach
# weston's seat as a user's would. The editor's window is found in a picture
# of weston's output, below the title bar that the decoration plugin draws.

command -v weston >/dev/null || { echo "weston is not installed (scripts/setup installs it)" >&2; exit 77; }
[ "$(dpkg-query -W -f='${Status}' libdecor-0-plugin-1-cairo 2>/dev/null)" = "install ok installed" ] ||
  { echo "the decoration plugin is not installed (scripts/setup installs libdecor-0-plugin-1-cairo)" >&2; exit 77; }

# In units of weston_scale pixels; not 4:3, so full screen shows the black
# bars. Below it, on the X screen, room for the pointer to leave and come
# back.
weston_scale=${weston_scale:-1}
output_units_width=1280
output_units_height=1000
output_width=$((output_units_width * weston_scale))
output_height=$((output_units_height * weston_scale))
xvfb_screen="${output_width}x$((output_height + 24))x24"
# Of no colour the screen has: everything else in the output is the window.
background=204060
weston_socket=qen-wayland
# The middle of the title bar, above the window's inside, and the close
# button's from the window's right edge.
title_bar_middle=$((12 * weston_scale))
close_button_middle=$((16 * weston_scale))

# A cursor theme whose pointer is one transparent pixel: the compositor draws
# the pointer into its output, where it would hide part of the screen.
blank_cursors() {
  local dir="$work/cursors/blank/cursors" name
  mkdir -p "$dir"
  # An Xcursor file: its header, one table entry, one image of 1 x 1.
  printf 'Xcur\x10\0\0\0\0\0\x01\0\x01\0\0\0\x02\0\xfd\xff\x18\0\0\0\x1c\0\0\0' >"$dir/left_ptr"
  printf '\x24\0\0\0\x02\0\xfd\xff\x18\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0' >>"$dir/left_ptr"
  for name in default xterm hand1 watch grabbing top_side bottom_side left_side right_side \
    top_left_corner top_right_corner bottom_left_corner bottom_right_corner dnd-move dnd-copy dnd-none; do
    ln -s left_ptr "$dir/$name"
  done
}

weston_ready() {
  [ -S "$XDG_RUNTIME_DIR/$weston_socket" ] && xdotool search --class 'Weston Compositor' >/dev/null 2>&1
}

start_weston() {
  mkdir -m 700 "$work/run"
  export XDG_RUNTIME_DIR="$work/run" XCURSOR_PATH="$work/cursors" XCURSOR_THEME=blank
  blank_cursors
  cat >"$work/weston.ini" <<EOF
[core]
shell=desktop-shell.so
idle-time=0
[shell]
background-color=0xff$background
panel-position=none
locking=false
animation=none
close-animation=none
focus-animation=none
startup-animation=none
cursor-theme=blank
[input-method]
path=
EOF
  # The requests it takes are logged (WAYLAND_DEBUG) for drag() to wait on.
  WAYLAND_DEBUG=server weston --backend=x11-backend.so --use-pixman --width=$output_units_width --height=$output_units_height \
    --scale="$weston_scale" \
    --socket=$weston_socket --config="$work/weston.ini" --log="$work/weston.log" >"$work/weston.out" 2>&1 &
  client_pids+=($!)
  poll_until 20 weston_ready || fail "weston did not start: $(tail -5 "$work/weston.log" 2>/dev/null)"
  wid="$(xdotool search --class 'Weston Compositor' | head -n1)"
  # Weston's seat takes the pointer once it has come into its window.
  xdotool mousemove 0 $((output_height + 10))
  park_pointer
  xdotool windowfocus --sync "$wid"
}

start_editor() {
  start_display
  bind_typed_keys
  start_weston
  start_qen env -u DISPLAY WAYLAND_DISPLAY=$weston_socket SDL_VIDEODRIVER=wayland "${window_env[@]}" \
    "$qen" "${qen_args[@]}"
  run_memory
  check_changed_screen
}

# Finds the window's inside in weston's output and compares it; sets
# inside_left, inside_top, inside_width and inside_height.
locate() {
  import -window "$wid" "$work/window.png" 2>/dev/null || return 1
  local status=0 found
  "$compare" --find "$work/window.png" "$work/expected.ppm" "$work/reduced.ppm" >"$work/compare.out" 2>&1 || status=$?
  found="$(sed -n 's/^found //p' "$work/compare.out")"
  [ -n "$found" ] && IFS='x+' read -r inside_width inside_height inside_left inside_top <<<"$found"
  return $status
}

window_matches() { locate; }

window_size() {
  locate >/dev/null 2>&1 || true
  echo "${inside_width:-0} ${inside_height:-0}"
}

screen_size() { echo "$output_width $output_height"; }

# The pointer reaches the editor in whole units of the output's scale, so
# the first pixel of a driver position is that of its first unit.
window_point() {
  local h=$1 v=$2 width height cw ch left top
  read -r width height < <(window_size)
  letterbox $((width / weston_scale)) $((height / weston_scale))
  wx=$(( inside_left + weston_scale * (left + (h * cw + 639) / 640) ))
  wy=$(( inside_top + weston_scale * (top + (v * ch + 199) / 200) ))
}

# Over the desktop, away from the window: over its frame the decoration
# would show a pointer of its own.
park_pointer() {
  xdotool mousemove --window "$wid" $((output_width - 1)) $((output_height - 1))
}

# How many times the editor has asked weston for a move or a resize grab.
grabs_asked() { grep -c "^\[[0-9. ]*\] xdg_toplevel@[0-9]*\.$1(" "$work/weston.out" || true; }
grab_asked() { [ "$(grabs_asked "$1")" -gt "$2" ]; }

# drag move|resize X Y DX DY: the left button held from X, Y (in the output)
# over DX, DY. The grab starts only once the editor, told of the press on
# its frame, has asked weston for it; a motion that comes before is not part
# of the drag, and one that ends the drag before would leave the window
# where it was.
drag() {
  local kind=$1 x=$2 y=$3 dx=$4 dy=$5 step asked
  asked="$(grabs_asked "$kind")"
  xdotool mousemove --window "$wid" "$x" "$y"
  xdotool mousedown 1
  poll_until 20 grab_asked "$kind" "$asked" || { xdotool mouseup 1; step_fail "the editor never asked for a $kind grab"; }
  for step in 1 2 3 4; do
    xdotool mousemove --window "$wid" $((x + dx * step / 4)) $((y + dy * step / 4))
    sleep 0.05
  done
  xdotool mouseup 1
  park_pointer
}

# By its bottom right corner, as a user does.
resize_window() {
  drag resize $((inside_left + inside_width + 6 * weston_scale)) $((inside_top + inside_height + 6 * weston_scale)) \
    $(($1 - inside_width)) $(($2 - inside_height))
}

# The decoration redraws itself after the window is first shown (once it is
# active, once it knows the output's scale) and drops its old picture before
# the commit that shows the new one: meanwhile weston draws no title bar.
# So each look is a fresh picture. Only the bar's left third is looked at:
# Debian's plugin (libdecor 0.1.1) damages its redrawn title bar after the
# commit that shows it, so once the bar has been redrawn for the output's
# scale weston may go on showing the bar drawn before, at half the width,
# until the next redraw (a new title, the pointer over a button). Sets
# title_bar_lack to what the last look lacked.
title_bar_shown() {
  local row
  title_bar_lack="the window is not on screen"
  locate || return 1
  row="$(convert "$work/window.png" -crop "$((inside_width / 3))x1+${inside_left}+$((inside_top - title_bar_middle))" \
    +repage txt:- | tail -n +2)"
  title_bar_lack="no title bar above the window"
  ! grep -qi "#$background" <<<"$row" || return 1
  title_bar_lack="the title bar shows nothing"
  [ "$(awk '{print $3}' <<<"$row" | sort -u | wc -l)" -gt 2 ]
}

has_title_bar() {
  poll_until 20 title_bar_shown || step_fail "$title_bar_lack"
}

move_window() {
  local x=$inside_left y=$inside_top
  drag move $((x + inside_width / 3)) $((y - title_bar_middle)) "$1" "$2"
  moved() { locate && [ "$inside_left $inside_top" = "$((x + $1)) $((y + $2))" ]; }
  poll_until 20 moved "$1" "$2" || step_fail "the window is at $inside_left,$inside_top, not moved by $1,$2 from $x,$y"
}

close_window() {
  xdotool mousemove --window "$wid" $((inside_left + inside_width - close_button_middle)) \
    $((inside_top - title_bar_middle)) click 1
}
