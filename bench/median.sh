# Copyright 2026 The Agregar y borrar Items authors
#
# SPDX-License-Identifier: MIT

# Sourced by the benchmark scripts. median: the median of the numbers on standard input, one a
# line (the mean of the middle two for an even count).
median() {
  LC_ALL=C sort -g | LC_ALL=C awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
