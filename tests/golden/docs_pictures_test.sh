#!/usr/bin/env bash
# The pictures of docs/ are what docs/make_pictures.sh makes now, pixel for
# pixel, with the build and output folders given as relative names.
#   docs_pictures_test.sh SOURCE_DIR BUILD_DIR SAME_PICTURE
set -euo pipefail
source_dir=$1
build_dir=$2
same=$3

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
ln -s "$build_dir" "$work/build"
(cd "$work" && bash "$source_dir/docs/make_pictures.sh" build pictures)

status=0
for name in rendered_start rendered_preview preview save; do
  if ! "$same" "$source_dir/docs/$name.png" "$work/pictures/$name.png"; then
    echo "docs/$name.png is not what the build shows; docs/make_pictures.sh remakes it" >&2
    status=1
  fi
done
exit "$status"
