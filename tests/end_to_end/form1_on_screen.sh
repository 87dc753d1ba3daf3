# Copyright 2026 The Agregar y borrar Items authors
#
# SPDX-License-Identifier: MIT

# Form1 on a real X screen, for scripts that drive it with xdotool and judge it by screenshots:
# where its controls stand (from the program's form table, through form1_geometry), clicks in
# their middle, screenshots of the window, and the rows of its list told apart by their pixels.
#
# Sourced. The caller sets $work (a scratch directory) and $window (the window's X id), and
# defines fail. Rows need $first_top, $band_height and $pitch, measured by the caller from the
# first two rows of text: rows of the same height give one band of dark pixels each.

declare -A x y w h
load_form1_geometry() {
  local name left top width height
  while read -r name left top width height; do
    x[$name]=$left y[$name]=$top w[$name]=$width h[$name]=$height
  done < <("$1")
}

# Where to click: the middle of a control.
middle() { echo "$((x[$1] + w[$1] / 2)) $((y[$1] + h[$1] / 2))"; }

click() {
  # shellcheck disable=SC2046
  xdotool mousemove --window "$window" $(middle "$1") click 1
}

shot_number=0
shoot() {
  shot_number=$((shot_number + 1))
  shot="$work/shot$shot_number.png"
  import -window "$window" "$shot"
}

# The inside of the list, within its frame.
list_crop() { echo "$((w[List1] - 4))x$((h[List1] - 4))+$((x[List1] + 2))+$((y[List1] + 2))"; }

# The pixel rows, inside the list, that hold any dark pixel: one line each.
dark_rows() {
  local height=$((h[List1] - 4))
  convert "$1" -crop "$(list_crop)" +repage -colorspace gray -threshold 60% -negate -scale "1x$height!" \
    -compress none pgm:- | tr -s ' \n' '\n' | tail -n +5 | awk '$1 > 0 { print NR - 1 }'
}

# "top height" of each band of text in the list, one line each.
bands() {
  dark_rows "$1" | awk 'NR == 1 || $1 != last + 1 { if (NR > 1) print top, last - top + 1; top = $1 } { last = $1 }
                        END { if (NR) print top, last - top + 1 }'
}

# The list's rows that hold text, as row numbers ("0 1 3"); needs first_top and pitch.
rows_with_text() {
  bands "$1" | awk -v first="$first_top" -v pitch="$pitch" '{ printf "%s%d", (NR > 1 ? " " : ""), ($1 - first) / pitch + 0.5 }
                                                            END { print "" }'
}

# Whether the text of row $2 in screenshot $1 shows the same pixels as row $4 in screenshot $3.
row_crop() { echo "$((w[List1] - 4))x$band_height+$((x[List1] + 2))+$((y[List1] + 2 + first_top + $1 * pitch))"; }
same_row() {
  local crop_a crop_b
  crop_a=$(row_crop "$2")
  crop_b=$(row_crop "$4")
  convert "$1" -crop "$crop_a" +repage "$work/row_a.png"
  convert "$3" -crop "$crop_b" +repage "$work/row_b.png"
  [ "$(compare -metric AE "$work/row_a.png" "$work/row_b.png" null: 2>&1)" = 0 ]
}

# Whether control $3 looks different in screenshots $1 and $2.
region_differs() {
  local crop="${w[$3]}x${h[$3]}+${x[$3]}+${y[$3]}"
  convert "$1" -crop "$crop" +repage "$work/region_a.png"
  convert "$2" -crop "$crop" +repage "$work/region_b.png"
  [ "$(compare -metric AE "$work/region_a.png" "$work/region_b.png" null: 2>&1)" != 0 ]
}
