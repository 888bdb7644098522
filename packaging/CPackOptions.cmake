# Read by CPack for each generator. The .tar.gz is the portable folder (the full install); the Debian package is
# the system layout (the install component "system") under /usr. The programs of both are stripped.
set(CPACK_STRIP_FILES ON)
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_SET_DESTDIR OFF)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL system)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
  set(CPACK_DEBIAN_PACKAGE_NAME brondel)
  set(CPACK_DEBIAN_PACKAGE_VERSION ${CPACK_PACKAGE_VERSION})
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
  set(CPACK_DEBIAN_FILE_NAME brondel_${CPACK_PACKAGE_VERSION}_amd64.deb)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
  # CPack puts the summary line first and indents the rest.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Brondel edits the order of battle of a historical wargame: the tree of armies,
formations, units, leaders, supplies and ships with which each side enters a
scenario. It reads and writes the game's text files, resolving every line
against the game's catalogue, sums costs and headcounts, writes HTML and text
reports and brings a played game's strengths back.
.
The package holds the Qt 6 editor, the command-line companion brondel-cli and
the sample game \"The Varnet Wars\", which the editor copies into the user's
data folder at its first start.")
  # The shared-library dependencies (the Qt 6 runtime among them) are computed by dpkg-shlibdeps.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
endif()
