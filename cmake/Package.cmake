# The Debian package of the installed game (make package).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rovane)
set(CPACK_PACKAGE_VENDOR "Rovane")
set(CPACK_PACKAGE_CONTACT "${ROVANE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait idle merge game")
# Lines of the long description, kept within the 80 columns Debian's tools show.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Equipment is forged onto a board of 24 slots every few seconds; dragging a\n"
    "piece onto an equal one merges them into the next level, and every piece on\n"
    "the board pays gold each second. Upgrades, levels, runes, lucky boxes,\n"
    "rebirth, daily rewards, achievements and timed bonuses keep the game going.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ROVANE_HOMEPAGE}")
# The libraries come from dpkg-shlibdeps; the font is looked up through fontconfig at run time, so
# no tool can see that it is needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, xdg-utils")
# `rovane sim` draws its plots' PNG copies with rsvg-convert; the message box of a start that failed
# in a window draws with the X server's core fonts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "librsvg2-bin, xfonts-base")
include(CPack)
