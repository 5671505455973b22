# SPDX-License-Identifier: MIT
# What an installation holds besides the programs (their own folders install them): a man page for each, made
# from its --help with help2man, and the project file's page made from its schema; the bash completion of
# telvo-menu; the AppStream metainfo of each window; the README, the documents and the examples; the package's
# copyright and changelog. And the Debian package of all of it: `cpack` in the build folder (`make package`).

include(${CMAKE_CURRENT_LIST_DIR}/Metainfo.cmake)

set(TELVO_PACKAGE_CONTACT "Telvo menu generator developers <menu@example.org>")
set(telvo_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(telvo_doc ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})

find_program(TELVO_HELP2MAN help2man)
find_program(TELVO_GZIP gzip)

# telvo_man_page(TARGET SUMMARY): TARGET.1.gz from the program's own --help and --version, built with it, with
# the sections of packaging/TARGET.h2m (examples, files, exit status, see also) where that file exists.
function(telvo_man_page target summary)
  if(NOT TARGET ${target})
    return()
  endif()
  set(page ${PROJECT_BINARY_DIR}/man/${target}.1)
  set(include ${telvo_packaging}/${target}.h2m)
  set(include_option "")
  set(include_file "")
  if(EXISTS ${include})
    set(include_option --include=${include})
    set(include_file ${include})
  endif()
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
      --unset=LANGUAGE LC_ALL=C.UTF-8
      ${TELVO_HELP2MAN} --no-info --no-discard-stderr --section=1 --name=${summary} ${include_option}
      --output=${page} $<TARGET_FILE:${target}>
    COMMAND ${TELVO_GZIP} -9nf ${page}
    DEPENDS ${target} ${include_file}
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

# telvo-menu-project(5), printed from the project file's schema by a program built for it, so that a key added
# to the schema is on the page at the next build.
if(TELVO_GZIP)
  add_executable(telvo-project-manpage ${telvo_packaging}/ProjectManPage.cpp)
  target_link_libraries(telvo-project-manpage PRIVATE telvo::project telvo::warnings)
  set(page ${PROJECT_BINARY_DIR}/man/telvo-menu-project.5)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND telvo-project-manpage ${PROJECT_VERSION} > ${page}
    COMMAND ${TELVO_GZIP} -9nf ${page}
    DEPENDS telvo-project-manpage
    COMMENT "Man page of the project file"
    VERBATIM)
  add_custom_target(telvo-menu-project-man ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)
endif()

if(TARGET telvo-menu)
  install(FILES ${telvo_packaging}/telvo-menu.bash
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME telvo-menu)
endif()

# The project file's own type, which both desktop entries claim.
install(FILES ${telvo_packaging}/telvo-menu.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

configure_file(${telvo_packaging}/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
if(TARGET telvo-menu-generator)
  telvo_metainfo(org.example.telvo.menu_generator ${PROJECT_SOURCE_DIR}/app/telvo-menu-generator.metainfo.xml.in)
endif()
if(TARGET telvo-menu-editor)
  telvo_metainfo(org.example.telvo.menu_editor ${PROJECT_SOURCE_DIR}/editor/telvo-menu-editor.metainfo.xml.in)
endif()
if(TELVO_GZIP)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    COMMAND ${TELVO_GZIP} -9nkf ${PROJECT_BINARY_DIR}/packaging/changelog
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog
    VERBATIM)
  add_custom_target(telvo-changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${telvo_doc})
endif()
# The copyright file; a command line built with the C++ run time linked in (-static-libstdc++) carries libstdc++
# and libgcc, whose licence it then names too.
file(READ ${telvo_packaging}/copyright telvo_copyright)
if(TARGET telvo-menu)
  get_target_property(telvo_cli_link_options telvo-menu LINK_OPTIONS)
  if(telvo_cli_link_options MATCHES "-static-libstdc\\+\\+")
    set(stanza "Files: usr/bin/telvo-menu\nCopyright: 2026 the Telvo menu generator developers <menu@example.org>\n")
    string(FIND "${telvo_copyright}" "${stanza}" at)
    string(FIND "${telvo_copyright}" "License: Expat and BSD-3-clause\nComment: The command line carries\n" at_licence)
    if(at EQUAL -1 OR at_licence EQUAL -1)
      message(FATAL_ERROR "packaging/copyright: the stanza of usr/bin/telvo-menu is not where the C++ run time goes")
    endif()
    string(REPLACE "${stanza}" "${stanza} 1999-2022 Free Software Foundation, Inc.\n" telvo_copyright "${telvo_copyright}")
    string(REPLACE "License: Expat and BSD-3-clause\nComment: The command line carries\n"
      "License: Expat and BSD-3-clause and GPL-3+ with GCC-exception-3.1\nComment: The command line carries\n the C++ run time (libstdc++ and libgcc, linked in statically, GPL-3+ with the GCC Runtime\n Library Exception) and\n"
      telvo_copyright "${telvo_copyright}")
    file(READ ${telvo_packaging}/copyright-gcc-runtime licence)
    string(APPEND telvo_copyright "${licence}")
  endif()
endif()
file(WRITE ${PROJECT_BINARY_DIR}/packaging/copyright.new "${telvo_copyright}")
file(COPY_FILE ${PROJECT_BINARY_DIR}/packaging/copyright.new ${PROJECT_BINARY_DIR}/packaging/copyright ONLY_IF_DIFFERENT)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright DESTINATION ${telvo_doc})

# What a user reads first, the documents and the examples; the project file of the compiled-in site is printed by
# the command line when it is built, so that it is always one the program reads.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${telvo_doc})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${telvo_doc}/docs)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${telvo_doc}/examples)
if(TARGET telvo-menu)
  set(example ${PROJECT_BINARY_DIR}/examples/site.toml)
  add_custom_command(OUTPUT ${example}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/examples
    COMMAND telvo-menu project -o ${example}
    DEPENDS telvo-menu
    COMMENT "Example project file"
    VERBATIM)
  add_custom_target(telvo-example-project ALL DEPENDS ${example})
  install(FILES ${example} DESTINATION ${telvo_doc}/examples)
endif()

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
# Completion loaded on demand; Qt's own texts (the buttons of message boxes, the pane's menu) in the window's
# language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES /build/ /node_modules/ /\\.git/)
include(CPack)

if(TELVO_BUILD_TESTS)
  # The package, built into the build folder, taken apart into a root there and run from it; then lintian, the
  # AppStream and the desktop entry checks on what it holds. A sanitized build makes no package worth checking.
  if(NOT TELVO_SANITIZE AND TARGET telvo-menu AND TARGET telvo-menu-generator)
    set(package_dir ${PROJECT_BINARY_DIR}/package-test)
    add_test(NAME package_builds_installs_and_runs
      COMMAND ${telvo_packaging}/test-package.sh ${PROJECT_BINARY_DIR} ${package_dir})
    set_tests_properties(package_builds_installs_and_runs PROPERTIES TIMEOUT 600 RUN_SERIAL ON
      FIXTURES_SETUP package)

    # Each check fails on a warning (or a hint) as well as on an error.
    add_test(NAME package_lintian
      COMMAND sh -c "lintian --fail-on error,warning --allow-root --display-info \"$0\"/out/*.deb" ${package_dir})
    add_test(NAME package_metainfo_validates
      COMMAND sh -c "appstreamcli validate --strict --no-net \"$0\"/root/usr/share/metainfo/*.xml" ${package_dir})
    add_test(NAME package_desktop_entries_validate
      COMMAND sh -c "desktop-file-validate \"$0\"/root/usr/share/applications/*.desktop && echo validated"
        ${package_dir})
    # The desktop offers the programs for project files, known by their first line or their name, and not for
    # other TOML files.
    add_test(NAME package_mime_type
      COMMAND ${telvo_packaging}/test-mime-type.sh ${package_dir}/root)
    set_tests_properties(package_lintian package_metainfo_validates package_desktop_entries_validate
      package_mime_type PROPERTIES FIXTURES_REQUIRED package TIMEOUT 300)
    set_tests_properties(package_desktop_entries_validate PROPERTIES
      PASS_REGULAR_EXPRESSION "validated" FAIL_REGULAR_EXPRESSION "warning|hint|error")
  endif()
endif()
