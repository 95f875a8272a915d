#!/bin/sh
# Draws Scentry's own pictures from code and writes them into the repository.
#
# Makes, with the generator in tools/artwork/ (QPainter shapes, gradients and DejaVu fonts only):
#   data/graphic/gifs/button0.gif .. button6.gif  the seven bar buttons (Back, Open, Fetch, Add,
#                                                 Grab, Send, Find), 146 x 120, transparent around
#                                                 a rounded badge
#   data/graphic/gifs/over0.gif .. over6.gif      their hover pictures, same outline, highlighted
#   data/graphic/gifs/booksrch.gif, bookupdat.gif,
#     versupgrd.gif, verssrch.gif                 the four progress-window pictures (checking for
#                                                 new bookmarks, fetching them, checking for a new
#                                                 version, fetching it), 200 x 110, opaque on white
#   data/artwork/*.png and *@2x.png               the numbered tree pictures (site trees, Hot Dogs,
#                                                 Boneyard, icon bar), category, menu, sort and
#                                                 small control pictures, the two bar shortcuts,
#                                                 the program icon (scentry.png, scentry-64.png),
#                                                 the splash and the About box's picture
#   data/icons/scentry-48.png, -128.png, -256.png,
#     scentry.svg                                 the program icon for the desktop's menus, at the
#                                                 icon theme's sizes and scalable
#   /tmp/artwork-sheet.png                        a contact sheet of all of them, for checking
#
# Re-runnable: it rebuilds the generator in $ARTWORK_BUILD (default /tmp/artwork-build) and
# overwrites the pictures. Needs Qt 6 Gui and Svg, CMake, Ninja and ImageMagick's convert.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${ARTWORK_BUILD:-/tmp/artwork-build}
gifs="$root/data/graphic/gifs"
artwork="$root/data/artwork"
icons="$root/data/icons"
sheet=${ARTWORK_SHEET:-/tmp/artwork-sheet.png}

cmake -S "$here" -B "$build" -G Ninja >/dev/null
ninja -C "$build" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
mkdir -p "$gifs" "$artwork" "$icons"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work}"
"$build/scentry-artwork" draw "$artwork" "$work/buttons" "$work/progress" "$icons"

# GIF has one-bit transparency: the button's hit test counts opaque pixels, so the badge edge is
# cut at half coverage and everything around it is left fully transparent.
for png in "$work"/buttons/*.png; do
    name=$(basename "$png" .png)
    convert "$png" -channel A -threshold 50% +channel -strip "$gifs/$name.gif"
done

# The progress windows are white, and these pictures are drawn on white with no transparency.
for png in "$work"/progress/*.png; do
    name=$(basename "$png" .png)
    convert "$png" -background white -alpha remove -alpha off -strip "$gifs/$name.gif"
done

"$build/scentry-artwork" sheet "$artwork" "$gifs" "$sheet"
echo "Pictures written to $gifs, $artwork and $icons; contact sheet $sheet"
