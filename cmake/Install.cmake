# Where the game lives once installed. The executable reads its data from ../share/rovane beside its
# own folder (app/AssetFolder.h), so these two destinations go together.
set(ROVANE_INSTALL_BINDIR bin)
set(ROVANE_INSTALL_ASSETDIR share/rovane)
# A piece of our own art stands for the game in menus and launchers.
set(ROVANE_ICON "${ROVANE_DATA_DIR}/icon/Weapon/weapon_08.svg")
# Bitmap sizes for desktops that do not draw SVG icons.
set(ROVANE_ICON_SIZES 48 128 256)

# The build tree is laid out like an installed prefix, so that <build>/src/rovane finds
# <build>/share/rovane by the same rule; a link keeps edits to data/ live while developing.
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/share")
file(CREATE_LINK "${ROVANE_DATA_DIR}" "${CMAKE_BINARY_DIR}/${ROVANE_INSTALL_ASSETDIR}" SYMBOLIC COPY_ON_ERROR)

install(TARGETS rovane RUNTIME DESTINATION ${ROVANE_INSTALL_BINDIR})
install(DIRECTORY "${ROVANE_DATA_DIR}/" DESTINATION ${ROVANE_INSTALL_ASSETDIR})
install(FILES "${CMAKE_SOURCE_DIR}/packaging/rovane.desktop" DESTINATION share/applications)
install(FILES "${ROVANE_ICON}" DESTINATION share/icons/hicolor/scalable/apps RENAME rovane.svg)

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
