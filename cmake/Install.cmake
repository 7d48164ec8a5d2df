# Where the game lives once installed, in Debian's layout for games: the executable in games/, its
# data in share/games/rovane. The executable reads its data from ../share/games/rovane beside its own
# folder (app/AssetFolder.h), so these two destinations go together.
set(ROVANE_INSTALL_BINDIR games)
set(ROVANE_INSTALL_ASSETDIR share/games/rovane)
set(ROVANE_INSTALL_DOCDIR share/doc/rovane)
# Who answers for the package, in its control file and its changelog.
set(ROVANE_MAINTAINER "Rovane maintainers <maintainers@users.noreply.c-seed-3b4c5c0f.example>"
    CACHE STRING "The Maintainer field of the Debian package")
set(ROVANE_HOMEPAGE "https://rovane.example/" CACHE STRING "The Homepage field of the Debian package")
# A piece of our own art stands for the game in menus and launchers.
set(ROVANE_ICON "${ROVANE_DATA_DIR}/icon/Weapon/weapon_08.svg")
# Bitmap sizes for desktops that do not draw SVG icons.
set(ROVANE_ICON_SIZES 48 128 256)

# The build tree is laid out like an installed prefix, so that <build>/src/rovane finds
# <build>/share/games/rovane by the same rule; a link keeps edits to data/ live while developing.
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/share/games")
file(CREATE_LINK "${ROVANE_DATA_DIR}" "${CMAKE_BINARY_DIR}/${ROVANE_INSTALL_ASSETDIR}" SYMBOLIC COPY_ON_ERROR)

install(TARGETS rovane RUNTIME DESTINATION ${ROVANE_INSTALL_BINDIR})
install(DIRECTORY "${ROVANE_DATA_DIR}/" DESTINATION ${ROVANE_INSTALL_ASSETDIR})
install(FILES "${CMAKE_SOURCE_DIR}/packaging/rovane.desktop" DESTINATION share/applications)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/example.rovane.rovane.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${ROVANE_ICON}" DESTINATION share/icons/hicolor/scalable/apps RENAME rovane.svg)

# The manual page and the changelog, compressed as Debian's policy wants them; the copyright file
# as it is.
set(manual "${CMAKE_BINARY_DIR}/doc/rovane.6.gz")
set(changelog "${CMAKE_BINARY_DIR}/doc/changelog.gz")
add_custom_command(
  OUTPUT "${manual}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/doc"
  COMMAND "${CMAKE_COMMAND}" -E copy "${CMAKE_SOURCE_DIR}/packaging/rovane.6" "${CMAKE_BINARY_DIR}/doc/rovane.6"
  COMMAND gzip -9 -n -f "${CMAKE_BINARY_DIR}/doc/rovane.6"
  DEPENDS "${CMAKE_SOURCE_DIR}/packaging/rovane.6"
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_command(
  OUTPUT "${changelog}"
  COMMAND "${CMAKE_COMMAND}" -DCHANGELOG=${CMAKE_SOURCE_DIR}/CHANGELOG.md -DOUT=${CMAKE_BINARY_DIR}/doc/changelog
          "-DMAINTAINER=${ROVANE_MAINTAINER}" -P "${CMAKE_SOURCE_DIR}/cmake/DebianChangelog.cmake"
  COMMAND gzip -9 -n -f "${CMAKE_BINARY_DIR}/doc/changelog"
  DEPENDS "${CMAKE_SOURCE_DIR}/CHANGELOG.md" "${CMAKE_SOURCE_DIR}/cmake/DebianChangelog.cmake"
  COMMENT "Writing the Debian changelog"
  VERBATIM)
add_custom_target(rovane_docs ALL DEPENDS "${manual}" "${changelog}")
install(FILES "${manual}" DESTINATION share/man/man6)
install(FILES "${changelog}" "${CMAKE_SOURCE_DIR}/packaging/copyright" DESTINATION ${ROVANE_INSTALL_DOCDIR})

find_program(ROVANE_RSVG_CONVERT rsvg-convert)
if(ROVANE_RSVG_CONVERT)
  set(bitmaps)
  foreach(size IN LISTS ROVANE_ICON_SIZES)
    set(bitmap "${CMAKE_BINARY_DIR}/icons/${size}x${size}/rovane.png")
    add_custom_command(
      OUTPUT "${bitmap}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/icons/${size}x${size}"
      COMMAND "${ROVANE_RSVG_CONVERT}" --width ${size} --height ${size} --output "${bitmap}" "${ROVANE_ICON}"
      DEPENDS "${ROVANE_ICON}"
      COMMENT "Drawing the ${size}x${size} icon")
    install(FILES "${bitmap}" DESTINATION share/icons/hicolor/${size}x${size}/apps)
    list(APPEND bitmaps "${bitmap}")
  endforeach()
  add_custom_target(rovane_icons ALL DEPENDS ${bitmaps})
else()
  message(STATUS "rsvg-convert not found (Debian: librsvg2-bin): installing the SVG icon only")
endif()
