# A distribution can rebuild and upload the package with entries of its own
# in debian/changelog, and a changelog of another upstream version is still
# refused (packaging/debian-version.cmake). Each case puts an entry on top of
# the project's debian/changelog. Run by CTest with SOURCE_DIR and WORK_DIR
# set.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/packaging/news.cmake)
kalvaro_read_news(${SOURCE_DIR}/NEWS)
set(v ${KALVARO_NEWS_VERSION})
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$" unused "${v}")
math(EXPR next_patch "${CMAKE_MATCH_3} + 1")
set(next "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${next_patch}")

# VERSION;DISTRIBUTION;EXPECTED (pass or fail)
set(cases
    "${v}+b1|unstable|pass"          # a binary rebuild (binNMU)
    "${v}+nmu1|unstable|pass"        # a non-maintainer upload
    "${v}~bpo12+1|bookworm-backports|pass"
    "${v}+deb12u1|bookworm|pass"     # a stable update
    "1:${v}|unstable|pass"           # an epoch
    "${v}-2|unstable|pass"           # packed as a non-native package
    "${next}|unstable|fail"          # an upstream version NEWS does not know
    "${next}+b1|unstable|fail"
    "${v}.1|unstable|fail")
file(READ ${SOURCE_DIR}/debian/changelog project_entries)
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 version)
  list(GET case 1 distribution)
  list(GET case 2 expected)
  file(WRITE ${WORK_DIR}/changelog
       "kalvaro (${version}) ${distribution}; urgency=medium\n\n"
       "  * Rebuild.\n\n"
       " -- Someone Else <someone@example.org>  Mon, 14 Dec 2026 10:00:00 +0000\n\n"
       "${project_entries}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${WORK_DIR}/changelog
                          -P ${SOURCE_DIR}/packaging/debian-version.cmake
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE error)
  if(result EQUAL 0)
    set(outcome pass)
  else()
    set(outcome fail)
  endif()
  if(NOT outcome STREQUAL expected)
    string(APPEND failures "kalvaro (${version}): ${outcome}ed, expected to ${expected}\n${error}")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
