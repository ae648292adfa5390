#!/usr/bin/env bash
# scripts/check_layers on small trees: each named case is one include in one
# file, and the check must pass it or refuse it with the reason.
#   check_layers_test.sh CHECK_LAYERS
set -euo pipefail

check="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

# name | file | include | expected reason, empty when the include is allowed
cases=(
  "colors up to app|colors/reader.cpp|app/editor.h|is above colors/"
  "display up to app|display/panel.h|app/commands.h|is above display/"
  "platform up to display|platform/video.cpp|display/panel.h|is above platform/"
  "a machine up to app|platform/memory/machine.cpp|app/endings.h|is above platform/"
  "a machine into the other|platform/memory/machine.cpp|platform/sdl/keys.h|belongs to another machine"
  "the shared platform into a machine|platform/line_entry.cpp|platform/sdl/keys.h|belongs to another machine"
  "a climb with dots|display/panel.cpp|../app/commands.h|climbs with '..'"
  "dots inside a path|app/commands.cpp|platform/sdl/../screen.h|climbs with '..'"
  "app down to display|app/commands.cpp|display/panel.h|"
  "display down to colors|display/panel.cpp|colors/editor_state.h|"
  "colors down to platform|colors/writer.cpp|platform/text_files.h|"
  "a machine to its own folder|platform/sdl/events.cpp|platform/sdl/keys.h|"
  "a machine to the seam|platform/sdl/events.cpp|platform/screen_services.h|"
  "a system header|colors/table.h|string|"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r name file include reason <<< "$entry"
  tree="$scratch/tree"
  rm -rf "$tree"
  mkdir -p "$tree/$(dirname "$file")"
  if [ "$include" = string ]; then
    printf '#include <string>\n' > "$tree/$file"
  else
    printf '// a file\n#include "%s"\n' "$include" > "$tree/$file"
  fi
  status=0
  output="$("$check" "$tree" 2>&1)" || status=$?
  if [ -z "$reason" ]; then
    if [ "$status" -ne 0 ]; then
      echo "FAIL $name: refused: $output"
      failures=$((failures + 1))
    fi
  elif [ "$status" -eq 0 ] || [[ "$output" != *"$file:2: \"$include\" $reason"* ]]; then
    echo "FAIL $name: expected \"$reason\", got status $status: $output"
    failures=$((failures + 1))
  fi
done

[ "$failures" -eq 0 ] && echo "check_layers: ${#cases[@]} cases"
exit "$failures"
