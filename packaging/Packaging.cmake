# SPDX-License-Identifier: GPL-3.0-or-later
# What the Debian package holds beside the two programs, the desktop entry and the icons: the
# AppStream metainfo, the manual pages and the package's own documents; and how cpack builds it:
#   cpack --config build-package/CPackConfig.cmake -G DEB   (scripts/build-package.sh does it all)

set(KORVID_APPSTREAM_ID "com.example.korvid" CACHE STRING "AppStream component id (reverse domain name)")
set(KORVID_HOMEPAGE_URL "https://example.com/korvid/" CACHE STRING "Korvid's web page, for the package and AppStream")
set(KORVID_SCREENSHOT_URL "${KORVID_HOMEPAGE_URL}screenshot.png"
    CACHE STRING "Where software centres find the main window's picture (docs/screenshot.png)")
set(KORVID_MAINTAINER "Korvid developers <korvid@example.com>" CACHE STRING "The package's maintainer")

configure_file(${CMAKE_CURRENT_LIST_DIR}/korvid.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/${KORVID_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${KORVID_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages, the changelog and the copyright name the version project() gives.
foreach(document korvid.1 korvid-count.1 changelog copyright)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/${document}.in ${CMAKE_CURRENT_BINARY_DIR}/${document} @ONLY)
endforeach()

# Manual pages and the changelog go in compressed, as Debian wants them; -n keeps the bytes
# the same from build to build.
find_program(KORVID_GZIP gzip REQUIRED)
set(compressed)
foreach(page korvid.1 korvid-count.1 changelog)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz
                       COMMAND ${KORVID_GZIP} -9n -c ${CMAKE_CURRENT_BINARY_DIR}/${page} > ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz
                       DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${page}
                       VERBATIM)
    list(APPEND compressed ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz)
endforeach()
add_custom_target(korvid_compressed_docs ALL DEPENDS ${compressed})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/korvid.1.gz ${CMAKE_CURRENT_BINARY_DIR}/korvid-count.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/korvid)

set(CPACK_PACKAGE_NAME korvid)
set(CPACK_PACKAGE_VENDOR "Korvid developers")
set(CPACK_PACKAGE_CONTACT "${KORVID_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KORVID_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KORVID_HOMEPAGE_URL}")
# The libraries come from dpkg-shlibdeps; what is loaded at run time and not linked is named here:
# the platform plugins that draw the window, and the Russian texts of Qt's own dialogs. The history's
# tables are STRICT, which SQLite reads from 3.37 on; the symbols alone ask for less.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, libsqlite3-0 (>= 3.37)")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "data traffic counter for call-detail reports")
# cpack puts the summary on the first line of the description, the text below on the next ones.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Korvid reads the call-detail report that a mobile operator lets its subscriber
download as an HTML page, adds up the kilobytes of every data session per day
and in total, and shows the totals in KB, MB and GB. Periods the plan does not
count against its limit can be declared, and their traffic is shown apart.
.
The package holds the window (korvid) and a command-line counter for scripts
(korvid-count).")
include(CPack)
