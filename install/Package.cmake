# The Debian package: `cpack -G DEB` in the build folder (or tools/make-deb)
# makes lobara_<version>_<architecture>.deb of what `cmake --install` puts
# under /usr. dpkg-shlibdeps finds the libraries it needs; what it cannot see
# is named here.
set(CPACK_PACKAGE_NAME lobara)
set(CPACK_PACKAGE_VENDOR "Lobara developers")
set(CPACK_PACKAGE_CONTACT "Lobara developers <dev@lobara.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for antenna radiation patterns of NEC runs")
# Lines as they stand in the package: 80 characters at most.
set(CPACK_PACKAGE_DESCRIPTION "\
Lobara opens the listing (*.out) or plot file (*.plt) of a NEC81 or NEC-2
field-strength run and draws its horizontal and vertical radiation pattern,
polar or cartesian, with the gain in dBi or dBd and the -3 dB beamwidths.
A second file can be laid over the first, and the mouse reads angle and level.
.
The companion program lobara-render draws the same pictures without a
display, into PNG, PDF, SVG or CSV, and prints the figures antenna builders
compare.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's German texts for the file and print dialogs of German desktops.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Man pages and changelog compressed, as Debian keeps them.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianFiles.cmake)

include(CPack)
