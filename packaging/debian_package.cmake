# Copyright 2026 The Agregar y borrar Items authors
#
# SPDX-License-Identifier: MIT

# The Debian package: `cpack -G DEB` in the build directory.

set(PACKAGE_MAINTAINER "Universidad Talveria <agregar-y-borrar-items@talveria.edu>" CACHE STRING
    "The Maintainer field of the Debian package")

# Debian wants a copyright file, a compressed changelog and a manual page for the executable.
execute_process(COMMAND date -u -R -d "${PROGRAM_RELEASE_DATE}"
  OUTPUT_VARIABLE PROGRAM_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(TOUPPER ${PROGRAM_NAME} PROGRAM_NAME_UPPER)
configure_file(changelog.in changelog @ONLY)
configure_file(program.1.in ${PROGRAM_NAME}.1 @ONLY)
foreach(document changelog ${PROGRAM_NAME}.1)
  add_custom_command(OUTPUT ${document}.gz
    COMMAND gzip -9 -n -c ${document} > ${document}.gz
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${document})
endforeach()
add_custom_target(debian-documents ALL DEPENDS changelog.gz ${PROGRAM_NAME}.1.gz)
install(FILES copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${PROGRAM_NAME}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The lintian tags that do not apply to the package, each with its reason.
install(FILES lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${PROGRAM_NAME})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_CONTACT ${PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lista de nombres que se agregan y se eliminan")
set(CPACK_PACKAGE_DESCRIPTION [[
Un programa de una sola ventana: se escribe un nombre y se agrega al final
de la lista con «Agregar», se elimina el nombre seleccionado con «Eliminar»
y se termina con «Salir». La hora del día se muestra al pie de la ventana.
Los nombres viven solo en la lista; nada se guarda entre una ejecución y otra.]])
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROGRAM_WEBSITE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces the window's fonts stand for, sized so that every caption and the twelve-hour time fit
# their boxes: Liberation Sans for "MS Sans Serif", DejaVu Sans Condensed for "Small Fonts".
# Without them the captions fall back to wider faces and are cut. The libraries are added to these.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-extra, fonts-freefont-ttf")
# Wayland desktops run the program natively with Qt's Wayland platform.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
