# Installation of the program with its desktop entry and icons, and the Debian
# package built from it by CPack (cpack -G DEB in the build folder).
include(GNUInstallDirs)

set(VIC_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(VIC_ICON_SIZES 16 32 48 64 128 256)

install(TARGETS vic-code RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VIC_PACKAGING_DIR}/vic-code.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VIC_PACKAGING_DIR}/icons/vic-code.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS VIC_ICON_SIZES)
    install(FILES ${VIC_PACKAGING_DIR}/icons/png/vic-code-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME vic-code.png)
endforeach()

# ---- Debian package
set(VIC_DEB_MAINTAINER "VIC-Code-Entwicklung <vic-code@localhost>"
    CACHE STRING "Maintainer field of the Debian package")
find_program(VIC_DPKG_SHLIBDEPS dpkg-shlibdeps)
set(vic_have_shlibdeps OFF)
if(VIC_DPKG_SHLIBDEPS)
    set(vic_have_shlibdeps ON)
endif()
option(VIC_DEB_SHLIBDEPS "Derive the package's library dependencies with dpkg-shlibdeps (dpkg-dev)"
       ${vic_have_shlibdeps})

set(CPACK_PACKAGE_NAME vic-code)
set(CPACK_PACKAGE_VENDOR "VIC-Code")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Das Programm führt einen deutschen Text Stufe für Stufe durch die VIC-Chiffre: \
Bereinigung des Textes, Schlüsselableitung aus Datum, Kennsatz und Zufallszahl, \
Schachbrett-Tabelle, Codierung in Ziffern und Transpositionstabelle. Jeder \
Zwischenwert steht in farbigen Zellen auf dem Bildschirm.")
set(CPACK_PACKAGE_CONTACT "${VIC_DEB_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VIC_DEB_MAINTAINER}")
# The fixed layout relies on faces metric-compatible with Arial, Times New Roman
# and Courier New.
set(vic_deb_depends "fonts-liberation")
if(VIC_DEB_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    string(PREPEND vic_deb_depends
           "libc6, libstdc++6, libqt6core6 (>= ${Qt6_VERSION}), libqt6gui6 (>= ${Qt6_VERSION}), \
libqt6widgets6 (>= ${Qt6_VERSION}), ")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${vic_deb_depends}")
# Qt's own X11 platform plugin comes with libqt6gui6; this adds native Wayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
