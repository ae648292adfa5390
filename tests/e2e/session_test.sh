#!/usr/bin/env bash
# One editing session on both machines: the real window under Xvfb, driven
# with xdotool, and the in-memory machine (qen-shot) on the same steps. After
# every step the window must show exactly the in-memory machine's screen; at
# the end both must have ended alike and left the same files.
#   session_test.sh QEN QEN_SHOT COMPARE SOURCE_DIR STEPS_FILE DROP_TOOL BIND_TOOL
#
# A steps file has one step per line; lines starting with '#' are comments.
#   Before start:
#     file SRC [NAME]    copy SRC (relative to SOURCE_DIR) into the working folder
#     text NAME CONTENT  a file holding CONTENT (printf %b escapes: \r \n)
#     env NAME=VALUE     an environment variable of the editor, on both machines
#     sdl NAME=VALUE     an environment variable of the window process only
#     clipboard TEXT     what the desktop's clipboard holds
#     wm                 run a window manager
#     wayland [SCALE]    the editor is a native Wayland client of a compositor
#                        (weston) that runs in a window on the X server, its
#                        output of SCALE pixels a unit (1 unless named); sizes
#                        are in pixels
#     screen WxH         the X screen's size (1280x1024 unless named)
#     start [ARGS...]    start the editor with this command line (--look=...
#                        goes to qen-shot as an option, the rest as its file)
#   Editor steps, each checked against the in-memory machine's screen, which
#   must change (a step that leaves it as it was gives nothing to wait for):
#     key K              a key by qen-shot's key word (R, r, +, Enter, Esc, Up ...)
#     type TEXT          the rest of the line, typed at typing speed; for line
#                        entries (as commands, keys typed while one runs are
#                        dropped by design)
#     click X Y          left click at screen pixel X, Y
#     driver H V         left click at mouse driver position H, V
#     right              right button click
#     caps               Caps Lock pressed (shown at the next command turn)
#     wheel up|down      the mouse wheel turned one notch over the window
#     drop NAME          file NAME of the working folder dropped on the window
#     press right|X Y    a right click, or a left click at screen pixel X, Y,
#                        while the editor reads only the keyboard: nothing to
#                        wait for, the next step follows at once
#   Window steps (the editor's screen must stay as it was):
#     size W H           the window is W x H
#     resize W H         the window to W x H
#     fullscreen [F11]   Alt+Enter (or F11)
#     away / back        keyboard focus to another window and back
#     hide / show        the window unmapped and mapped again
#   The window among the desktop's things:
#     titlebar           (Wayland) the window has a title bar above it
#     move DX DY         (Wayland) the title bar dragged by DX, DY: the window
#                        moves as far
#     close              (Wayland) a click on the title bar's close button
#     title PATTERN      the window's title matches the shell pattern
#     icon               the window has its 32 x 32 icon
#     copied TEXT        the clipboard holds TEXT
#     swatch R G B       the window shows the swatch in these 8-bit values
#   Endings and files:
#     shows-text         the window shows the text screen the in-memory editor
#                        ended with, as it does for an error ending when no
#                        terminal is there to show it
#     ends STATUS        the editor ends with STATUS; what it leaves on standard
#                        output (0) or error (else) is the in-memory text screen
#     line NAME TEXT     the last line of file NAME is TEXT (ended by CR LF)
#     unchanged NAME     file NAME holds what it held before the start
set -euo pipefail
qen=$1 shot=$2 compare=$3 source=$4 steps=$5 drop_tool=${6:-} bind_tool=${7:-}
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/window_lib.sh"

name="$(basename "$steps" .steps)"
keep="$PWD/failures/$name"
rm -rf "$keep"
mkdir "$work/fixture" "$work/win"
qen_dir="$work/win"

memory_options=()   # qen-shot options: command line and environment
memory_steps=()     # qen-shot steps so far
window_env=()       # the window process's environment
qen_args=()
caps=off
step_number=0
step_text=""
wid=""
other_wid=""
memory_ended=""     # the in-memory run's exit status once it has ended
last_expected=""

step_fail() {
  mkdir -p "$keep"
  cp "$work"/window.png "$work"/expected.png "$work"/reduced.ppm "$work"/compare.out "$work"/weston.out "$keep"/ 2>/dev/null || true
  fail "step $step_number ($step_text): $*; pictures in $keep"
}

# ---- the in-memory machine

# Runs qen-shot on the steps so far in a fresh copy of the fixture.
run_memory() {
  rm -rf "$work/mem" "$work/expected.ppm"
  cp -a "$work/fixture" "$work/mem"
  local status=0
  (cd "$work/mem" && "$shot" "${memory_options[@]}" --levels "$work/expected.ppm" --text "$work/expected.txt" \
      "$work/expected.png" "${memory_steps[@]}") 2>"$work/shot.err" || status=$?
  [ "$status" = 0 ] || step_fail "qen-shot failed: $(cat "$work/shot.err")"
  memory_ended="$(sed -n 's/^qen-shot: the editor ended with status \([0-9]*\)$/\1/p' "$work/shot.err")"
  if grep -q 'polled without end' "$work/shot.err"; then step_fail "the in-memory editor ran away"; fi
  [ -n "$memory_ended" ] || [ -s "$work/expected.ppm" ] || step_fail "qen-shot wrote no screen"
}

# ---- the window

# The pointer stays over the window, but X leaves it out of screenshots.
window_matches() {
  import -window "$wid" "$work/window.png" 2>/dev/null &&
    "$compare" "$work/window.png" "$work/expected.ppm" "$work/reduced.ppm" >"$work/compare.out" 2>&1
}

# Waits until the window shows the in-memory screen. This is also the wait
# between steps: the editor presents a finished screen only when it polls
# for the next command, so a step sent after it is never thrown away.
check_screen() {
  poll_until 20 window_matches || step_fail "the window never showed the in-memory screen: $(cat "$work/compare.out")"
}

# Editor steps must change the screen, or there is nothing to wait for.
check_changed_screen() {
  local sum
  sum="$(md5sum <"$work/expected.ppm")"
  [ "$sum" != "$last_expected" ] || step_fail "the step leaves the screen as it was; nothing tells when it is done"
  last_expected=$sum
  check_screen
}

window_size() {
  xdotool getwindowgeometry "$wid" | sed -n 's/^ *Geometry: \([0-9]*\)x\([0-9]*\)$/\1 \2/p'
}

# Where the window's inside begins in the window the pointer moves over (on
# Wayland: the compositor's output).
inside_left=0
inside_top=0

# Sets wx, wy: the window pixel where the mouse driver reads H, V (the first
# pixel of that driver position, so the mapping must be exact).
window_point() {
  local h=$1 v=$2 width height cw ch left top
  read -r width height < <(window_size)
  letterbox "$width" "$height"
  wx=$(( inside_left + left + (h * cw + 639) / 640 ))
  wy=$(( inside_top + top + (v * ch + 199) / 200 ))
}

driver_click() {
  window_point "$1" "$2"
  xdotool mousemove --window "$wid" "$wx" "$wy" click "${3:-1}"
}

# xdotool's name for a qen-shot key word.
key_symbol() {
  case "$1" in
    Enter) echo Return ;; Esc) echo Escape ;; Tab) echo Tab ;; Backspace) echo BackSpace ;;
    Space) echo space ;; PgUp) echo Prior ;; PgDn) echo Next ;; Ins) echo Insert ;; Del) echo Delete ;;
    Up|Down|Left|Right|Home|End|F[0-9]|F10) echo "$1" ;;
    Ctrl+C) echo ctrl+c ;; Ctrl+V) echo ctrl+v ;; Ctrl+F) echo ctrl+f ;; Ctrl+G) echo ctrl+g ;;
    Ctrl+Y) echo ctrl+y ;; Ctrl+Z) echo ctrl+z ;; Ctrl+Shift+Z) echo ctrl+shift+z ;;
    [A-Za-z0-9]) echo "$1" ;;
    *) return 1 ;;
  esac
}

# With Caps Lock on the keyboard layout gives a letter key's other case.
key_text() {
  local k=$1
  if [ $caps = on ] && [[ "$k" == [A-Za-z] ]]; then
    if [[ "$k" == [a-z] ]]; then k="${k^^}"; else k="${k,,}"; fi
  fi
  echo "$k"
}

send_key() {
  local symbol
  if symbol="$(key_symbol "$1")"; then
    xdotool key "$symbol"
  else
    [ "${#1}" = 1 ] || step_fail "no key is called $1"
    xdotool type -- "$1"
  fi
}

wait_size() {
  local want="$1 $2"
  size_is() { [ "$(window_size)" = "$want" ]; }
  poll_until 20 size_is || step_fail "the window is $(window_size), not $want"
}

screen_size() {
  xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p'
}

focused_on() {
  [ "$(xdotool getwindowfocus)" = "$1" ]
}

# Sets other_wid: a second window to take the focus.
other_window() {
  [ -z "$other_wid" ] || return 0
  xmessage -geometry 200x60+1000+900 "another window" >/dev/null 2>&1 &
  client_pids+=($!)
  other_wid="$(timeout 20 xdotool search --sync --onlyvisible --name '^xmessage$' | head -n1)" || true
  [ -n "$other_wid" ] || step_fail "no second window appeared"
}

# Serves the clipboard text until someone else takes the clipboard.
offer_clipboard() {
  command -v xclip >/dev/null || { echo "xclip is not installed (scripts/setup installs it)" >&2; exit 77; }
  printf '%s' "$1" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
  client_pids+=($!)
  clipboard_holds() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
  poll_until 10 clipboard_holds "$1" || step_fail "the clipboard did not take the text"
}

# The window's swatch, read back from the screen reduced from the last
# screenshot (a PPM with a 15-byte header) at screen pixel (160, 48).
swatch_is() {
  local got
  got="$(od -An -tu1 -j $((15 + (48 * 320 + 160) * 3)) -N 3 "$work/reduced.ppm" | xargs)"
  [ "$got" = "$1" ] || step_fail "the window's swatch is $got"
}

window_title() {
  xprop -id "$wid" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

# The icon property: width, height, then one ARGB word per pixel.
has_icon() {
  local values
  values="$(xprop -id "$wid" -notype 32c _NET_WM_ICON | sed 's/^_NET_WM_ICON = //')"
  [[ "$values" == "32, 32, "* ]] || step_fail "no 32 x 32 icon: ${values:0:60}"
  [ "$(tr ',' '\n' <<<"$values" | grep -cv '^ *0$')" -gt 200 ] || step_fail "the icon is empty"
}

# Over the middle of the window, so the wheel turns there.
turn_wheel() {
  local width height
  read -r width height < <(window_size)
  xdotool mousemove --window "$wid" $((inside_left + width / 2)) $((inside_top + height / 2)) click "$1"
}

# Every character the steps type gets a key of its own before any client
# reads the keymap, so nothing is rebound while xdotool types.
bind_typed_keys() {
  local typed
  typed="$(sed -n 's/^\(type\|key\) //p' "$steps")"
  [ -n "$typed" ] || return 0
  [ -x "$bind_tool" ] || fail "no key binding tool"
  "$bind_tool" "$typed" || fail "the typed characters got no keys"
}

start_editor() {
  start_display
  bind_typed_keys
  [ "${want_wm:-}" = 1 ] && start_window_manager
  [ -z "${clipboard_text+set}" ] || offer_clipboard "$clipboard_text"
  start_qen env "${window_env[@]}" "$qen" "${qen_args[@]}"
  wid="$(find_window)"
  xdotool windowfocus --sync "$wid"
  run_memory
  check_changed_screen
}

resize_window() {
  xdotool windowmove --sync "$wid" 0 0
  xdotool windowsize --sync "$wid" "$1" "$2"
}

# The window's own size changes, which only a window manager allows.
toggle_full_screen() {
  if [ "$1" = F11 ]; then xdotool key F11; else xdotool key alt+Return; fi
}

# The steps only a Wayland session has.
wayland_only() { step_fail "a step of a Wayland session"; }
has_title_bar() { wayland_only; }
move_window() { wayland_only; }
close_window() { wayland_only; }

# ---- endings and files

ends() {
  local want=$1 stream
  wait_qen_exit
  [ "$qen_status" = "$want" ] || step_fail "the window ended with status $qen_status, not $want"
  [ "$memory_ended" = "$want" ] || step_fail "the in-memory editor ended with '${memory_ended:-no status}', not $want"
  if [ "$want" = 0 ]; then stream="$work/qen.out"; else stream="$work/qen.err"; fi
  cmp -s "$stream" "$work/expected.txt" ||
    step_fail "the text left behind differs: $(diff "$work/expected.txt" "$stream" | head -20)"
}

# The text screen stands in the window in blocks of n x 2n pixels, centred.
text_in_window() {
  local width height n
  read -r width height < <(window_size)
  n=$(( width / 640 < height / 400 ? width / 640 : height / 400 ))
  (( n >= 1 )) || return 1
  import -window "$wid" "$work/window.png" 2>/dev/null &&
    convert "$work/window.png" -crop "$((640 * n))x$((400 * n))+$(( (width - 640 * n) / 2 ))+$(( (height - 400 * n) / 2 ))" \
      +repage -sample 640x200! "$work/text.png" &&
    [ "$(compare -metric AE "$work/text.png" "$work/expected.png" null: 2>&1)" = 0 ]
}

last_line_is() {
  local file="$work/win/$1" want
  want="$(printf '%s\r' "$2")"
  [ -f "$file" ] || step_fail "no file $1"
  [ "$(tail -c 2 "$file" | od -An -c | tr -d ' ')" = '\r\n' ] || step_fail "$1 does not end with CR LF"
  [ "$(tail -n 1 "$file")" = "$want" ] || step_fail "the last line of $1 is: $(tail -n 1 "$file")"
}

# Both machines hold the same files at the end.
same_files() {
  diff -r "$work/mem" "$work/win" >"$work/files.diff" 2>&1 ||
    step_fail "the two machines left different files: $(head -20 "$work/files.diff")"
}

# ---- the steps

run_step() {
  local verb=$1 rest=$2 a b
  case "$verb" in
    file)
      read -r a b <<<"$rest"
      cp "$source/$a" "$work/fixture/${b:-$(basename "$a")}" ;;
    text)
      read -r a b <<<"$rest"
      printf '%b' "$b" >"$work/fixture/$a" ;;
    env) memory_options+=(--env "$rest"); window_env+=("$rest") ;;
    sdl) window_env+=("$rest") ;;
    wm) want_wm=1 ;;
    wayland)
      weston_scale=${rest:-1}
      . "$here/wayland_lib.sh" ;;
    screen) xvfb_screen="${rest}x24" ;;
    clipboard) clipboard_text=$rest; memory_options+=(--clipboard "$rest") ;;
    start)
      read -ra qen_args <<<"$rest"
      b=()
      for a in "${qen_args[@]}"; do
        if [[ $a == --look=* ]]; then memory_options+=("$a"); else b+=("$a"); fi
      done
      [ ${#b[@]} = 0 ] || memory_options+=(--file "${b[*]}")
      cp -a "$work/fixture/." "$work/win/"
      start_editor ;;
    key)
      memory_steps+=(key "$(key_text "$rest")")
      send_key "$rest" ;;
    type)
      memory_steps+=(type "$rest")
      xdotool type --delay 40 -- "$rest" ;;
    click)
      read -r a b <<<"$rest"
      memory_steps+=(click "$a" "$b")
      driver_click $((2 * a)) "$b" ;;
    driver)
      read -r a b <<<"$rest"
      memory_steps+=(driver "$a" "$b")
      driver_click "$a" "$b" ;;
    right)
      memory_steps+=(right)
      driver_click 320 100 3 ;;
    wheel)
      case "$rest" in up) b=4 ;; down) b=5 ;; *) step_fail "the wheel turns up or down" ;; esac
      memory_steps+=(wheel "$rest")
      turn_wheel "$b" ;;
    drop)
      [ -x "$drop_tool" ] || step_fail "no drop tool"
      memory_steps+=(drop "$rest")
      "$drop_tool" "$wid" "$work/win/$rest" || step_fail "the drop failed" ;;
    title)
      a="$(window_title)"
      # shellcheck disable=SC2053
      [[ "$a" == $rest ]] || step_fail "the title is '$a'" ;;
    icon) has_icon ;;
    titlebar) has_title_bar ;;
    move)
      read -r a b <<<"$rest"
      move_window "$a" "$b" ;;
    close)
      memory_steps+=(close)
      close_window ;;
    swatch) swatch_is "$rest" ;;
    copied)
      a="$(xclip -o -selection clipboard 2>/dev/null || true)"
      [ "$a" = "$rest" ] || step_fail "the clipboard holds '$a'" ;;
    press)
      if [ "$rest" = right ]; then
        memory_steps+=(right)
        driver_click 320 100 3
      else
        read -r a b <<<"$rest"
        memory_steps+=(click "$a" "$b")
        driver_click $((2 * a)) "$b"
      fi ;;
    caps)
      if [ $caps = on ]; then caps=off; else caps=on; fi
      memory_steps+=(caps $caps)
      xdotool key Caps_Lock ;;
    size)
      read -r a b <<<"$rest"
      [ "$(window_size)" = "$a $b" ] || step_fail "the window is $(window_size)" ;;
    resize)
      read -r a b <<<"$rest"
      resize_window "$a" "$b"
      wait_size "$a" "$b" ;;
    fullscreen)
      if [ "$(window_size)" = "$(screen_size)" ]; then a="${windowed_size:-}"; else windowed_size="$(window_size)"; a="$(screen_size)"; fi
      toggle_full_screen "$rest"
      # shellcheck disable=SC2086
      wait_size $a ;;
    away)
      other_window
      xdotool mousemove --window "$other_wid" 10 10 windowfocus --sync "$other_wid"
      poll_until 10 focused_on "$other_wid" || step_fail "the focus did not move" ;;
    back)
      xdotool mousemove --window "$wid" 10 10 windowfocus --sync "$wid"
      poll_until 10 focused_on "$wid" || step_fail "the focus did not come back" ;;
    hide) xdotool windowunmap --sync "$wid" ;;
    show)
      xdotool windowmap --sync "$wid"
      xdotool windowfocus --sync "$wid" ;;
    shows-text)
      [ -n "$memory_ended" ] || step_fail "the in-memory editor has not ended"
      poll_until 20 text_in_window || step_fail "the window does not show the text screen" ;;
    ends) ends "$rest" ;;
    line)
      read -r a b <<<"$rest"
      last_line_is "$a" "$b" ;;
    unchanged) cmp -s "$work/fixture/$rest" "$work/win/$rest" || step_fail "$rest changed" ;;
    *) step_fail "unknown step" ;;
  esac
  # Caps Lock shows at the next command turn, so there is nothing to wait
  # for after it.
  case "$verb" in
    key|type|click|driver|right|wheel|drop|close)
      run_memory
      [ -n "$memory_ended" ] || check_changed_screen ;;
    resize|fullscreen|away|back|show|move) check_screen ;;
  esac
}

while IFS= read -r line || [ -n "$line" ]; do
  read -r verb rest <<<"$line" || true
  [ -n "${verb:-}" ] && [ "${verb:0:1}" != "#" ] || continue
  step_number=$((step_number + 1))
  step_text="$verb${rest:+ $rest}"
  run_step "$verb" "${rest:-}"
done <"$steps"

[ -z "$qen_pid" ] || step_fail "the steps did not end the editor"
same_files
echo "ok: $name, $step_number steps alike on both machines"
