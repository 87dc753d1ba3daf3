# Copyright 2026 The Agregar y borrar Items authors
#
# SPDX-License-Identifier: MIT

# Under Wine (bench/windows): the same window written straight on Qt, built the same way as the
# program, is the baseline.
add_executable(bare-window bare_window.cpp)
target_link_libraries(bare-window PRIVATE Qt6::Widgets)
set_target_properties(bare-window PROPERTIES WIN32_EXECUTABLE ON)

# The ticks a second of each 1 ms timer Windows offers, and of the program's clock.
add_executable(windows_clock_rates windows_clock_rates.cpp)
target_link_libraries(windows_clock_rates PRIVATE startup Qt6::Widgets winmm)
