# What an installation holds besides the two programs (their own folders install them): a man page for each,
# made from its --help with help2man; the bash completion of telvo-menu; the package's copyright and
# changelog. And the Debian package of all of it: `cpack` in the build folder (`make package`).

set(TELVO_PACKAGE_CONTACT "Telvo menu generator developers <menu@example.org>")
set(telvo_packaging ${PROJECT_SOURCE_DIR}/packaging)

find_program(TELVO_HELP2MAN help2man)
find_program(TELVO_GZIP gzip)

# telvo_man_page(TARGET SUMMARY): TARGET.1.gz from the program's own --help and --version, built with it.
function(telvo_man_page target summary)
  if(NOT TARGET ${target})
    return()
  endif()
  set(page ${PROJECT_BINARY_DIR}/man/${target}.1)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
      ${TELVO_HELP2MAN} --no-info --no-discard-stderr --section=1 --name=${summary} --output=${page}
      $<TARGET_FILE:${target}>
    COMMAND ${TELVO_GZIP} -9nf ${page}
    DEPENDS ${target}
    COMMENT "Man page of ${target}"
    VERBATIM)
  add_custom_target(${target}-man ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

if(TELVO_HELP2MAN AND TELVO_GZIP)
  telvo_man_page(telvo-menu-generator "window that writes the HTML, script and style sheet of a fold-out menu")
  telvo_man_page(telvo-menu "write the HTML, script and style sheet of a site's fold-out menu")
  telvo_man_page(telvo-menu-editor "edit a site's fold-out menu: its tree, its keys and a live preview")
else()
  message(STATUS "help2man not found: no man pages (scripts/setup.sh installs it)")
endif()

if(TARGET telvo-menu)
  install(FILES ${telvo_packaging}/telvo-menu.bash
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME telvo-menu)
endif()

set(telvo_doc ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})
configure_file(${telvo_packaging}/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
if(TELVO_GZIP)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    COMMAND ${TELVO_GZIP} -9nkf ${PROJECT_BINARY_DIR}/packaging/changelog
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog
    VERBATIM)
  add_custom_target(telvo-changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${telvo_doc})
endif()
install(FILES ${telvo_packaging}/copyright DESTINATION ${telvo_doc})

# The Debian package: the same files under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TELVO_PACKAGE_CONTACT})
set(CPACK_PACKAGE_VENDOR "Telvo menu generator developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "writes the HTML, script and style sheet of a fold-out site menu")
set(CPACK_PACKAGE_DESCRIPTION "A desktop window (telvo-menu-generator) and a command line (telvo-menu)
that generate the HEAD and BODY texts, the menu script and the style sheet
of a web site's vertical three-level fold-out menu from a few layout
numbers. The command line also writes every page's BODY text at once, a
preview page with placeholder pictures, and a script that lets current
browsers run the menu. The menu editor (telvo-menu-editor) edits a
site's project file as a tree with a form and a live preview.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Plugins that Qt loads at run time, which no library dependency names: the display connection and the
# icon's SVG reader.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES /build/ /node_modules/ /\\.git/)
include(CPack)

if(TELVO_BUILD_TESTS)
  find_program(TELVO_DESKTOP_FILE_VALIDATE desktop-file-validate)
  if(TARGET telvo-menu-generator)
    if(TELVO_DESKTOP_FILE_VALIDATE)
      add_test(NAME desktop_entry_validates
        COMMAND ${TELVO_DESKTOP_FILE_VALIDATE} ${PROJECT_SOURCE_DIR}/app/telvo-menu-generator.desktop)
      # desktop-file-validate fails only on errors; a warning or hint fails the test as well.
      set_tests_properties(desktop_entry_validates PROPERTIES FAIL_REGULAR_EXPRESSION "warning|hint|error")
    else()
      message(STATUS "desktop-file-validate not found: the desktop entry is not checked (scripts/setup.sh installs it)")
    endif()
  endif()
  if(TARGET telvo-menu-editor AND TELVO_DESKTOP_FILE_VALIDATE)
    add_test(NAME editor_desktop_entry_validates
      COMMAND ${TELVO_DESKTOP_FILE_VALIDATE} ${PROJECT_SOURCE_DIR}/editor/telvo-menu-editor.desktop)
    set_tests_properties(editor_desktop_entry_validates PROPERTIES FAIL_REGULAR_EXPRESSION "warning|hint|error")
  endif()

  # The package, built, taken apart into a temporary root, and run from there; a sanitized build makes no
  # package worth checking.
  if(NOT TELVO_SANITIZE AND TARGET telvo-menu AND TARGET telvo-menu-generator)
    add_test(NAME package_builds_installs_and_runs
      COMMAND ${PROJECT_SOURCE_DIR}/packaging/test-package.sh ${PROJECT_BINARY_DIR})
    set_tests_properties(package_builds_installs_and_runs PROPERTIES TIMEOUT 600 RUN_SERIAL ON)
  endif()
endif()
