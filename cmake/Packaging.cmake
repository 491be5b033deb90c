# Installing and packaging: the programs in bin/, their data and the PDF report program in share/veltro/, the desktop entry, the
# icon in SVG and PNG sizes, the AppStream metainfo, the MIME types of project files and transfer logs,
# and the manual pages of the command-line programs. CPack makes a Debian package and a .tar.gz of it.

install(TARGETS veltro veltro-cli veltro-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(VELTRO_DATA_DEST ${CMAKE_INSTALL_DATADIR}/veltro)
# The PDF report program is found in the program's data folder, where no user can replace it.
install(TARGETS veltro-report RUNTIME DESTINATION ${VELTRO_DATA_DEST}/PDF_Report)
install(FILES ${CMAKE_SOURCE_DIR}/data/Veltro_Main.ini ${CMAKE_SOURCE_DIR}/data/English.ini
              ${CMAKE_SOURCE_DIR}/data/Deutsch.ini DESTINATION ${VELTRO_DATA_DEST})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/images ${CMAKE_SOURCE_DIR}/data/help ${CMAKE_SOURCE_DIR}/data/sim
        DESTINATION ${VELTRO_DATA_DEST})

set(VELTRO_APP_ID org.veltro.Veltro)
install(FILES ${CMAKE_SOURCE_DIR}/data/linux/${VELTRO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/linux/${VELTRO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/data/linux/${VELTRO_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${CMAKE_SOURCE_DIR}/data/images/veltro.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${VELTRO_APP_ID}.svg)

# PNG icons rendered from the SVG for desktops that do not draw SVG icons.
find_program(VELTRO_RSVG_CONVERT rsvg-convert REQUIRED)
set(VELTRO_ICON_PNGS)
foreach(size 16 24 32 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}/${VELTRO_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
    COMMAND ${VELTRO_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${CMAKE_SOURCE_DIR}/data/images/veltro.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/data/images/veltro.svg)
  list(APPEND VELTRO_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Manual pages made from the programs' own --help, so the two never differ.
find_program(VELTRO_HELP2MAN help2man REQUIRED)
set(VELTRO_MAN_NAME_veltro-cli "the work of the Veltro program without a window")
set(VELTRO_MAN_NAME_veltro-sim "a simulated instrument on a pseudo-terminal for Veltro")
set(VELTRO_MAN_PAGES)
foreach(program veltro-cli veltro-sim)
  set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${VELTRO_HELP2MAN} --no-info --no-discard-stderr --version-string=${PROJECT_VERSION}
            "--name=${VELTRO_MAN_NAME_${program}}" --output=${page} $<TARGET_FILE:${program}>
    DEPENDS ${program} VERBATIM)
  list(APPEND VELTRO_MAN_PAGES ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(veltro_install_files ALL DEPENDS ${VELTRO_ICON_PNGS} ${VELTRO_MAN_PAGES})

set(CPACK_PACKAGE_NAME veltro)
set(CPACK_PACKAGE_VENDOR "Veltro")
set(CPACK_PACKAGE_CONTACT "Veltro developers <veltro@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Results of electrical installation testers: download, view, report, export")
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# The shared libraries' packages come from dpkg-shlibdeps; Qt's platform plugins are loaded at run time
# and found by no library scan.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, qt6-translations-l10n")
include(CPack)
