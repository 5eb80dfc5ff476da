# The package is the release NEWS names: the upstream part of the version in
# debian/changelog (without an epoch "1:", a Debian revision "-2" or the
# suffix of a rebuild or of another upload, "+b1", "+nmu1", "~bpo12+1",
# "+deb12u1") is the newest version in NEWS. debian/changelog may carry
# entries NEWS does not (a binary rebuild, a non-maintainer upload, a
# backport). The package build (debian/rules) and the release test run
#   cmake [-DCHANGELOG=FILE] [-DNEWS=FILE] -P packaging/debian-version.cmake
# which fails when the two differ. A new release gets its entry with
#   dch --newversion VERSION --distribution unstable
cmake_minimum_required(VERSION 3.25)
get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include(${source_dir}/packaging/news.cmake)
if(NOT CHANGELOG)
  set(CHANGELOG ${source_dir}/debian/changelog)
endif()
if(NOT NEWS)
  set(NEWS ${source_dir}/NEWS)
endif()

kalvaro_read_news(${NEWS})
execute_process(COMMAND dpkg-parsechangelog -l ${CHANGELOG} -S Version
                OUTPUT_VARIABLE debian_version OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${CHANGELOG}: dpkg-parsechangelog failed: ${error}")
endif()
string(REGEX REPLACE "^[0-9]+:" "" upstream "${debian_version}")
string(REGEX REPLACE "-[^-]*$" "" upstream "${upstream}")
string(REGEX REPLACE "[+~].*$" "" upstream "${upstream}")
if(NOT upstream STREQUAL KALVARO_NEWS_VERSION)
  message(FATAL_ERROR "${CHANGELOG} names the version ${debian_version}, whose upstream "
                      "version ${upstream} is not the newest release in NEWS, "
                      "${KALVARO_NEWS_VERSION}")
endif()
