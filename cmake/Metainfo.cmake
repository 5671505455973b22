# SPDX-License-Identifier: MIT
# AppStream metainfo of a desktop program, with its releases taken from the package's changelog so that the two
# never disagree.

# telvo_xml_text(VAR TEXT): TEXT with the characters that XML reserves written as entities.
function(telvo_xml_text var text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# telvo_changelog_releases(VAR CHANGELOG): the <release> elements of every entry of a Debian changelog, newest
# first, each with its version, its date and its lines as a list.
function(telvo_changelog_releases var changelog)
  file(STRINGS ${changelog} lines)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(releases "")
  set(items "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\)")
      set(version ${CMAKE_MATCH_1})
      set(items "")
    elseif(line MATCHES "^  \\* (.*)$")
      telvo_xml_text(text "${CMAKE_MATCH_1}")
      string(APPEND items "          <li>${text}</li>\n")
    elseif(line MATCHES "^    (.*)$")
      # A line that continues the item above it.
      telvo_xml_text(text "${CMAKE_MATCH_1}")
      string(REGEX REPLACE "</li>\n$" " ${text}</li>\n" items "${items}")
    elseif(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
      set(day ${CMAKE_MATCH_1})
      set(year ${CMAKE_MATCH_3})
      list(FIND months ${CMAKE_MATCH_2} month)
      math(EXPR month "${month} + 1")
      foreach(part IN ITEMS day month)
        string(LENGTH "${${part}}" length)
        if(length EQUAL 1)
          set(${part} "0${${part}}")
        endif()
      endforeach()
      string(APPEND releases "    <release version=\"${version}\" date=\"${year}-${month}-${day}\">\n"
        "      <description>\n        <ul>\n${items}        </ul>\n      </description>\n    </release>\n")
    endif()
  endforeach()
  set(${var} "${releases}" PARENT_SCOPE)
endfunction()

# telvo_metainfo(ID TEMPLATE): ID.metainfo.xml from TEMPLATE, its @TELVO_RELEASES@ filled from the changelog,
# installed where software centres look.
function(telvo_metainfo id template)
  telvo_changelog_releases(TELVO_RELEASES ${PROJECT_BINARY_DIR}/packaging/changelog)
  set(file ${PROJECT_BINARY_DIR}/metainfo/${id}.metainfo.xml)
  configure_file(${template} ${file} @ONLY)
  install(FILES ${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endfunction()
