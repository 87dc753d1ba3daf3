# Copyright 2026 The Agregar y borrar Items authors
#
# SPDX-License-Identifier: MIT

# The tests that the Windows build runs under Wine: those of the program's behaviour. Those of
# Linux itself (its locales and faces, X11 and Wayland, AT-SPI, the package) are left to the
# Linux build.

# Wine takes the user's locale from the Linux locale it starts in. The tests run in the program's
# own, Spain's Spanish, unless they name another; the locales are made for them first.
set(windows_locales ${CMAKE_CURRENT_BINARY_DIR}/windows-locales)
add_test(NAME windows_locales COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/make-locales ${windows_locales} es_ES en_US ja_JP)
set_tests_properties(windows_locales PROPERTIES FIXTURES_SETUP windows_locales LABELS windows)

# add_windows_test(name executable environment): a Qt test run under Wine with its log shown.
function(add_windows_test test executable environment)
  add_test(NAME ${test}.windows COMMAND ${executable} -o ${CMAKE_CURRENT_BINARY_DIR}/${test}.windows.log,txt)
  set_tests_properties(${test}.windows PROPERTIES FIXTURES_REQUIRED windows_locales LABELS windows
    ENVIRONMENT "LANG=es_ES.UTF-8;LOCPATH=${windows_locales};${environment}")
endfunction()

# Every prefix has Wine's own faces, the bitmap MS Sans Serif and Small Fonts among them, unless a
# test says RUN_UNDER_WINE_FONTS=none; the screen's resolution is Wine's own setting, as a Windows
# user sets it (RUN_UNDER_WINE_DPI), or Qt's scale.
add_qt_test(tst_layout VARIANT scale1.5 QT_SCALE_FACTOR=1.5 VARIANT scale2 QT_SCALE_FACTOR=2
            VARIANT dpi144 RUN_UNDER_WINE_DPI=144 VARIANT dpi192 RUN_UNDER_WINE_DPI=192
            VARIANT no_wine_fonts RUN_UNDER_WINE_FONTS=none)
add_qt_test(tst_scaled_borders VARIANT scale1.5 QT_SCALE_FACTOR=1.5
            VARIANT dpi144 RUN_UNDER_WINE_DPI=144 VARIANT dpi192 RUN_UNDER_WINE_DPI=192)
# The Latin size in Spain's Spanish, and the user's own time format, too wide for the clock.
add_executable(tst_clock_font tst_clock_font.cpp)
target_link_libraries(tst_clock_font PRIVATE test_support)
add_windows_test(tst_clock_font tst_clock_font "EXPECTED_POINT_SIZE=7.5")
add_windows_test(tst_clock_font.horas tst_clock_font
  "RUN_UNDER_WINE_TIME_FORMAT=HH' horas 'mm' minutos 'ss' segundos';EXPECTED_POINT_SIZE=6.75;TIME_TOO_WIDE=1")
# The boxes, the menu and the tooltip that the toolkit draws, in the system's own faces.
add_executable(tst_system_faces_windows tst_system_faces_windows.cpp)
target_link_libraries(tst_system_faces_windows PRIVATE test_support)
add_windows_test(tst_system_faces_windows tst_system_faces_windows "")
add_windows_test(tst_system_faces_windows.dpi144 tst_system_faces_windows "RUN_UNDER_WINE_DPI=144")
add_qt_test(tst_focus)
add_qt_test(tst_frame)
add_qt_test(tst_msgbox)
add_qt_test(tst_error_report)
add_qt_test(tst_out_of_memory)
target_link_libraries(tst_out_of_memory PRIVATE Qt6::GuiPrivate)
add_qt_test(tst_clock)
add_qt_test(tst_timer)
add_qt_test(tst_list_commands)
add_qt_test(tst_list_model)
add_qt_test(tst_list_rows)
add_qt_test(tst_long_text_box)
add_qt_test(tst_bad_input)

add_executable(tst_untrapped_error_report tst_untrapped_error_report.cpp)
target_link_libraries(tst_untrapped_error_report PRIVATE runtime Qt6::Test)
add_windows_test(tst_untrapped_error_report tst_untrapped_error_report "")

# The program's own lines on standard error, written to a file and to a console of the test's own.
add_executable(tst_standard_error tst_standard_error.cpp)
target_link_libraries(tst_standard_error PRIVATE runtime_core Qt6::Test)
add_windows_test(tst_standard_error tst_standard_error "")

# Where the DLLs loaded by name come from, with a DLL planted beside the test.
add_library(planted_library SHARED planted_library.cpp)
set_target_properties(planted_library PROPERTIES PREFIX "" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
add_executable(tst_library_search_windows tst_library_search_windows.cpp)
target_link_libraries(tst_library_search_windows PRIVATE test_support)
add_dependencies(tst_library_search_windows planted_library)
add_windows_test(tst_library_search_windows tst_library_search_windows "")

# The time text in the user's locale.
add_executable(tst_time_text_windows tst_time_text_windows.cpp)
target_link_libraries(tst_time_text_windows PRIVATE test_support)
foreach(locale es_ES en_US ja_JP)
  add_windows_test(tst_time_text_windows.${locale} tst_time_text_windows "LANG=${locale}.UTF-8;USER_LOCALE=${locale}")
endforeach()

# The executable from the zip that tools/build-windows writes: its version record, icon, manifest
# and protections read back, and the program under Wine as a user runs it.
set(windows_zip ${PROJECT_BINARY_DIR}/${PROGRAM_NAME}-${PROJECT_VERSION}-windows-x86_64.zip)
add_test(NAME windows_version_record
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/windows/check-version-record ${windows_zip}
          ${PROJECT_BINARY_DIR}/packaging/${PROGRAM_NAME}.ico ${PROJECT_SOURCE_DIR}/packaging/windows_manifest.xml
          ${PROJECT_SOURCE_DIR}/packaging/copyright $<TARGET_FILE:${PROGRAM_NAME}> ${CMAKE_NM})
set_tests_properties(windows_version_record PROPERTIES LABELS windows)
# At Wine's 96, 144 and 192 dpi with Wine's faces, and once without them.
foreach(run IN ITEMS "dpi96:RUN_UNDER_WINE_DPI=96" "dpi144:RUN_UNDER_WINE_DPI=144" "dpi192:RUN_UNDER_WINE_DPI=192"
               "no_wine_fonts:RUN_UNDER_WINE_FONTS=none")
  string(REPLACE ":" ";" run "${run}")
  list(GET run 0 suffix)
  list(GET run 1 setting)
  add_test(NAME windows_zip_under_wine.${suffix} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/zip_under_wine ${windows_zip})
  set_tests_properties(windows_zip_under_wine.${suffix} PROPERTIES LABELS windows ENVIRONMENT "${setting}")
endforeach()
