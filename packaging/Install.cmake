# Install rules and packages, included by the top-level CMakeLists.txt.
include(GNUInstallDirs)
set(brondel_version 4.2.3)

# The manual pages, compressed as Debian's policy has them (no name or time stamp in the gzip header).
set(brondel_man_pages brondel brondel-cli)
set(brondel_man_gz "")
foreach(page IN LISTS brondel_man_pages)
  set(gz ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/man/${page}.1 > ${gz}
    DEPENDS ${CMAKE_SOURCE_DIR}/man/${page}.1
    VERBATIM)
  list(APPEND brondel_man_gz ${gz})
endforeach()
add_custom_target(brondel_man ALL DEPENDS ${brondel_man_gz})

# A portable folder: `cmake --install <build> --prefix <folder>` puts both programs at its top and DATA/ beside
# them with the sample game and a recent list naming it from the folder, so the folder runs wherever it is copied.
# CPack packs the same folder as a .tar.gz (`cpack --config <build>/CPackConfig.cmake`).
install(TARGETS brondel-cli RUNTIME DESTINATION .)
if(TARGET brondel)
  install(TARGETS brondel RUNTIME DESTINATION .)
endif()
install(CODE "execute_process(COMMAND \"${CMAKE_COMMAND}\" \"-DSAMPLES=${CMAKE_SOURCE_DIR}/samples\"
                              \"-DDATA=\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/DATA\"
                              -P \"${CMAKE_SOURCE_DIR}/scripts/stage-data.cmake\" COMMAND_ERROR_IS_FATAL ANY)")
install(FILES resources/brondel.png resources/brondel.desktop DESTINATION .)
install(FILES resources/README.installed DESTINATION . RENAME README)
install(FILES COPYING DESTINATION .)
foreach(page IN LISTS brondel_man_pages)
  install(FILES man/${page}.1 DESTINATION man/man1)
endforeach()

# The system layout: programs in bin/, the sample game in share/brondel/ (an installed editor copies it into the
# user's data folder at its first start), the icon, the menu entry, the manual pages and the completion of
# brondel-cli in their usual places.
set(system COMPONENT system EXCLUDE_FROM_ALL)
install(TARGETS brondel-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} ${system})
if(TARGET brondel)
  install(TARGETS brondel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} ${system})
endif()
install(CODE "execute_process(COMMAND \"${CMAKE_COMMAND}\" \"-DSAMPLES=${CMAKE_SOURCE_DIR}/samples\"
                              \"-DDATA=\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/brondel\"
                              -P \"${CMAKE_SOURCE_DIR}/scripts/stage-data.cmake\" COMMAND_ERROR_IS_FATAL ANY)"
        ${system})
install(FILES resources/brondel.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps ${system})
install(FILES resources/brondel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications ${system})
install(FILES ${brondel_man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 ${system})
install(FILES packaging/brondel-cli.bash-completion DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME brondel-cli ${system})
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brondel ${system})

# The Debian changelog, compressed like the manual pages.
set(brondel_changelog_gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${brondel_changelog_gz}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${brondel_changelog_gz}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(brondel_changelog ALL DEPENDS ${brondel_changelog_gz})
install(FILES ${brondel_changelog_gz} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brondel ${system})

# Built for Windows: brondel-cli-<version>-windows-x64.zip with the (statically linked) brondel-cli.exe, the sample
# game and a README.
if(WIN32)
  set(zip_folder ${CMAKE_BINARY_DIR}/brondel-cli-zip)
  set(zip ${CMAKE_BINARY_DIR}/brondel-cli-${brondel_version}-windows-x64.zip)
  file(GLOB zip_samples CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/samples/*)
  list(FILTER zip_samples EXCLUDE REGEX "\\.md$")
  # The editor beside it, with the sample game in DATA\ where it finds its working files.
  set(zip_editor_commands "")
  set(zip_editor_files "")
  set(zip_editor_files_built "")
  if(TARGET brondel)
    set(zip_editor_commands COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:brondel> ${zip_folder}/
                            COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_folder}/DATA
                            COMMAND ${CMAKE_COMMAND} -E copy ${zip_samples} ${zip_folder}/DATA/)
    set(zip_editor_files brondel.exe DATA)
    set(zip_editor_files_built brondel)
  endif()
  add_custom_command(OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_folder}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_folder}/samples
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:brondel-cli> ${zip_folder}/
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/README-windows.txt ${zip_folder}/README.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/COPYING ${zip_folder}/COPYING.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${zip_samples} ${zip_folder}/samples/
    ${zip_editor_commands}
    COMMAND ${CMAKE_COMMAND} -E chdir ${zip_folder} ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip
            brondel-cli.exe README.txt COPYING.txt samples ${zip_editor_files}
    DEPENDS brondel-cli ${CMAKE_SOURCE_DIR}/packaging/README-windows.txt ${CMAKE_SOURCE_DIR}/COPYING ${zip_samples}
            ${zip_editor_files_built}
    VERBATIM)
  add_custom_target(brondel-cli-zip ALL DEPENDS ${zip})
endif()

set(CPACK_PACKAGE_NAME Brondel)
set(CPACK_PACKAGE_VENDOR Brondel)
set(CPACK_PACKAGE_VERSION ${brondel_version})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "order of battle editor for a historical wargame")
set(CPACK_PACKAGE_CONTACT "Brondel developers <maintainers@example.org>")
set(CPACK_GENERATOR TGZ)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# The Debian package (cpack -G DEB, see scripts/package.sh) takes the system layout; its settings are in
# packaging/CPackOptions.cmake, read when CPack runs.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/packaging/CPackOptions.cmake)
include(CPack)
