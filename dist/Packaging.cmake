# The Debian package: cpack -G DEB in the build folder.

# The version the program prints is the one the package carries; a Debian
# version sorts a pre-release with "~" before the release.
file(STRINGS ${CMAKE_SOURCE_DIR}/app/CommandLineTool.cpp VEK_VERSION_LINE
     REGEX "versionText = \"[^\"]+\"")
if(NOT VEK_VERSION_LINE MATCHES "versionText = \"([^\"]+)\"")
  message(FATAL_ERROR "No versionText in app/CommandLineTool.cpp")
endif()
string(REPLACE " " "~" VEK_PACKAGE_VERSION "${CMAKE_MATCH_1}")

set(CPACK_PACKAGE_NAME vektorbau)
set(CPACK_PACKAGE_VERSION ${VEK_PACKAGE_VERSION})
set(CPACK_PACKAGE_VENDOR "Die Vektorbau-Entwickler")
set(CPACK_PACKAGE_CONTACT "Die Vektorbau-Entwickler")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plane-geometry constructions with compass and ruler")
set(CPACK_PACKAGE_DESCRIPTION
"Vektorbau builds constructions of plane geometry: free points are placed with
the mouse, and lines, rays, segments, circles, perpendiculars, parallels,
midpoints, intersections and angles are built on them. Dragging a point moves
everything built on it; points can draw their loci, and parts of a
construction can be recorded as macros. The program speaks German.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# The Qt libraries come from the program's own links; the fonts it pins and
# the German texts of Qt's own dialogs are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
include(CPack)
