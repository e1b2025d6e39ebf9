# SPDX-License-Identifier: GPL-3.0-or-later
# What an install holds beside the two programs, the desktop entry and the icons: the AppStream
# metainfo and the manual pages. The Debian package is built from debian/ with dpkg-buildpackage
# (scripts/build-package.sh does it and checks the result), which adds the changelog and copyright.

set(KORVID_APPSTREAM_ID "com.example.korvid" CACHE STRING "AppStream component id (reverse domain name)")
set(KORVID_HOMEPAGE_URL "https://example.com/korvid/" CACHE STRING "Korvid's web page, for AppStream")
set(KORVID_SCREENSHOT_URL "${KORVID_HOMEPAGE_URL}screenshot.png"
    CACHE STRING "Where software centres find the main window's picture (docs/screenshot.png)")

configure_file(${CMAKE_CURRENT_LIST_DIR}/korvid.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/${KORVID_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${KORVID_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages name the version project() gives; they go in compressed, as Debian wants them,
# and -n keeps the bytes the same from build to build.
find_program(KORVID_GZIP gzip REQUIRED)
set(compressed)
foreach(page korvid.1 korvid-count.1)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/${page}.in ${CMAKE_CURRENT_BINARY_DIR}/${page} @ONLY)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz
                       COMMAND ${KORVID_GZIP} -9n -c ${CMAKE_CURRENT_BINARY_DIR}/${page} > ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz
                       DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${page}
                       VERBATIM)
    list(APPEND compressed ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz)
endforeach()
add_custom_target(korvid_compressed_docs ALL DEPENDS ${compressed})
install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
