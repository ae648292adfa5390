# Helpers for driving the editor's real window, on top of
# tests/e2e/window_lib.sh (source that first; it starts Xvfb and the editor).

# window_point WID X Y: the window-relative point at the centre of screen
# pixel (X, Y) of the 320 x 200 screen, which the window shows in the largest
# 4:3 rectangle that fits, centred.
window_point() {
  local wid=$1 x=$2 y=$3 WIDTH HEIGHT cw ch left top
  eval "$(xdotool getwindowgeometry --shell "$wid" | grep -E '^(WIDTH|HEIGHT)=')"
  letterbox "$WIDTH" "$HEIGHT"
  echo "$((left + (2 * x + 1) * cw / 640)) $((top + (2 * y + 1) * ch / 400))"
}

# A whole line as the editor appends it, carriage return included.
saved_line_pattern='^#declare [A-Za-z_][A-Za-z0-9_]* = color red [0-9]\.[0-9][0-9] green [0-9]\.[0-9][0-9] blue [0-9]\.[0-9][0-9];? // .* QEN designed color'$'\r''$'

# every_line_whole FILE FIRST_LINES: after the first lines, every line is a
# whole saved line and the file ends with a line end. Prints the count.
every_line_whole() {
  local file=$1 first=$2 total bad
  [ ! -s "$file" ] || [ "$(tail -c 1 "$file" | od -An -tx1 | tr -d ' ')" = 0a ] || return 1
  total=$(wc -l <"$file")
  bad="$(tail -n +"$((first + 1))" "$file" | grep -vE "$saved_line_pattern" || true)"
  if [ -n "$bad" ]; then
    printf '%s\n' "$bad" | od -c | head -20 >&2
    return 1
  fi
  echo $((total - first))
}

# save_colour WID NAME COMMENT: S, the name, Enter, the comment; the last
# Enter is left to the caller, so it can time what follows.
save_colour() {
  local wid=$1
  xdotool key S
  wait_settled "$wid"
  xdotool type --delay 20 "$2"
  xdotool key Return
  wait_settled "$wid"
  xdotool type --delay 20 "$3"
  wait_settled "$wid"
}
