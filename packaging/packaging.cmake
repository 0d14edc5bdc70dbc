# Installation of the program with its desktop entry, icons, manual page and
# papers, and the Debian package built from it by CPack (cpack -G DEB in the build
# folder; scripts/package builds it and checks it with lintian).
include(GNUInstallDirs)

set(VIC_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(VIC_ICON_SIZES 16 32 48 64 128 256)

install(TARGETS vic-code vic-code-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VIC_PACKAGING_DIR}/vic-code.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The exercise files' MIME type, and the AppStream entry by which software centres list
# the program.
set(VIC_APPSTREAM_ID org.example.viccode)
install(FILES ${VIC_PACKAGING_DIR}/vic-code-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME vic-code.xml)
install(FILES ${VIC_PACKAGING_DIR}/${VIC_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VIC_PACKAGING_DIR}/icons/vic-code.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS VIC_ICON_SIZES)
    install(FILES ${VIC_PACKAGING_DIR}/icons/png/vic-code-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME vic-code.png)
endforeach()

# A stripped build also loses the compiler's notes, as Debian's own packages do.
foreach(program IN ITEMS vic-code vic-code-cli)
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${program}>\"
        COMMAND_ERROR_IS_FATAL ANY)
endif()")
endforeach()

# ---- Papers: copyright, changelog and the manual pages, the last compressed
# reproducibly (gzip -n keeps no name or time stamp). The manual pages are English,
# the default, and German beside them in de/.
set(VIC_PROJECT_CONTACT "VIC-Code-Entwicklung <vic-code@users.noreply.example.org>")
set(vic_papers_dir ${CMAKE_CURRENT_BINARY_DIR}/packaging)
configure_file(${VIC_PACKAGING_DIR}/copyright.in ${vic_papers_dir}/copyright @ONLY)

find_program(VIC_GZIP gzip REQUIRED)
set(vic_compressed_papers)
foreach(paper IN ITEMS changelog vic-code.1 vic-code-cli.1 de/vic-code.1 de/vic-code-cli.1)
    set(compressed ${vic_papers_dir}/${paper}.gz)
    get_filename_component(folder ${compressed} DIRECTORY)
    add_custom_command(OUTPUT ${compressed}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                       COMMAND ${VIC_GZIP} -9nc ${VIC_PACKAGING_DIR}/${paper} > ${compressed}
                       DEPENDS ${VIC_PACKAGING_DIR}/${paper}
                       COMMENT "Compressing ${paper}" VERBATIM)
    list(APPEND vic_compressed_papers ${compressed})
endforeach()
add_custom_target(vic-papers ALL DEPENDS ${vic_compressed_papers})

install(FILES ${vic_papers_dir}/copyright ${vic_papers_dir}/changelog.gz
              ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/file-format.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The built-in examples as files, for a teacher to copy and change.
file(GLOB vic_example_files ${PROJECT_SOURCE_DIR}/examples/*.vic)
install(FILES ${vic_example_files} DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
install(FILES ${vic_papers_dir}/vic-code.1.gz ${vic_papers_dir}/vic-code-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${vic_papers_dir}/de/vic-code.1.gz ${vic_papers_dir}/de/vic-code-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)

# ---- Debian package
set(VIC_DEB_MAINTAINER "${VIC_PROJECT_CONTACT}"
    CACHE STRING "Maintainer field of the Debian package")
# Older build trees cached an address at localhost, which bounces.
if(VIC_DEB_MAINTAINER MATCHES "@localhost>$")
    set_property(CACHE VIC_DEB_MAINTAINER PROPERTY VALUE "${VIC_PROJECT_CONTACT}")
endif()
find_program(VIC_DPKG_SHLIBDEPS dpkg-shlibdeps)
set(vic_have_shlibdeps OFF)
if(VIC_DPKG_SHLIBDEPS)
    set(vic_have_shlibdeps ON)
endif()
option(VIC_DEB_SHLIBDEPS "Derive the package's library dependencies with dpkg-shlibdeps (dpkg-dev)"
       ${vic_have_shlibdeps})

set(CPACK_PACKAGE_NAME vic-code)
set(CPACK_PACKAGE_VENDOR "VIC-Code")
# In English, as Debian's package descriptions are; lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "teaching tool that shows each stage of the VIC cipher in coloured cells")
set(CPACK_PACKAGE_DESCRIPTION
    "The program takes a text stage by stage through the VIC cipher:
it cleans the text, derives the keys from a date, a key phrase and a random
number, builds the straddling checkerboard from a keyword, encodes the text
in digits, transposes the digits twice (by columns, then with triangular
areas) and ends with the message to send and its indicator group. A third
window decodes a received message stage by stage. Every intermediate value
stands in small coloured cells on the screen.

The command-line tool vic-code-cli runs the same cipher in a terminal, for
scripts and for checking a hand computation: encryption, decryption, the key
schedule and the checkerboard, every stage as a worked example or as JSON.

The user interface is in English and German and follows the system's
language; the cipher is the same in both.")
set(CPACK_PACKAGE_CONTACT "${VIC_DEB_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
# 0755 whatever the umask of the one who packs.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VIC_DEB_MAINTAINER}")
# The fixed layout relies on faces metric-compatible with Arial, Times New Roman
# and Courier New.
# Qt's German translations come with qt6-translations-l10n.
set(vic_deb_depends "fonts-liberation, qt6-translations-l10n")
if(VIC_DEB_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    string(PREPEND vic_deb_depends
           "libc6, libstdc++6, libqt6core6 (>= ${Qt6_VERSION}), libqt6gui6 (>= ${Qt6_VERSION}), \
libqt6widgets6 (>= ${Qt6_VERSION}), libqt6printsupport6 (>= ${Qt6_VERSION}), ")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${vic_deb_depends}")
# Qt's own X11 platform plugin comes with libqt6gui6; this adds native Wayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
