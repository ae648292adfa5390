# The words the ray tracer reserves, from colors/reserved-words.tsv, as one
# generated header (colors/reserved_words.h in the build tree), so the list
# is kept in one place only.
#   include(colors/reserved_words.cmake) then qen_reserved_words(TARGET):
#     the target gets the header and its folder on the include path.
#   cmake -DWORDS=TSV -DHEADER=H -P colors/reserved_words.cmake: writes H.
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(VERSION 3.20)
  file(STRINGS "${WORDS}" lines)
  set(rows "")
  set(count 0)
  foreach(line IN LISTS lines)
    if(line STREQUAL "" OR line MATCHES "^#" OR line MATCHES "^word\t")
      continue()
    endif()
    if(NOT line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\t(current|newer)$")
      message(FATAL_ERROR "${WORDS}: not a word and its column: '${line}'")
    endif()
    set(word "${CMAKE_MATCH_1}")
    set(column "${CMAKE_MATCH_2}")
    set(refused_now false)
    if(column STREQUAL "current")
      set(refused_now true)
    endif()
    string(APPEND rows "    {\"${word}\", ${refused_now}},\n")
    math(EXPR count "${count} + 1")
  endforeach()
  file(WRITE "${HEADER}"
    "// Made by the build from colors/reserved-words.tsv: edit that file.\n"
    "#pragma once\n\n#include <string_view>\n\n"
    "struct ReservedWord {\n"
    "    std::string_view Word;\n"
    "    // Refused by the ray tracer's current release; else only by newer versions.\n"
    "    bool Current;\n"
    "};\n\n"
    "inline constexpr ReservedWord ReservedWords[${count}] = {\n${rows}};\n")
  return()
endif()

set(QEN_RESERVED_WORDS_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(qen_reserved_words target)
  get_filename_component(colors ${QEN_RESERVED_WORDS_SCRIPT} DIRECTORY)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/generated)
  set(header ${folder}/colors/reserved_words.h)
  add_custom_command(OUTPUT ${header}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/colors
    COMMAND ${CMAKE_COMMAND} -DWORDS=${colors}/reserved-words.tsv -DHEADER=${header}
      -P ${QEN_RESERVED_WORDS_SCRIPT}
    DEPENDS ${colors}/reserved-words.tsv ${QEN_RESERVED_WORDS_SCRIPT}
    COMMENT "Making colors/reserved_words.h from colors/reserved-words.tsv"
    VERBATIM)
  target_sources(${target} PRIVATE ${header})
  target_include_directories(${target} PRIVATE ${folder})
endfunction()
