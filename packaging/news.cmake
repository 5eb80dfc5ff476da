# NEWS is the one place for the version and the release notes, in
# AppStream's NEWS text format, newest release first:
#
#   Version 1.0.1
#   ~~~~~~~~~~~~~
#   Released: YYYY-MM-DD
#
#   Notes:
#    * a note, continued
#      by lines indented by three spaces
#
# The project version and the manual pages' date are the newest release's,
# read here when the build is configured; the AppStream <releases> are
# written from NEWS by appstreamcli news-to-metainfo (packaging/); the
# upstream version of debian/changelog has to be the newest release's
# (packaging/debian-version.cmake).

set(KALVARO_NEWS_HEADER
    "Version ([0-9]+\\.[0-9]+\\.[0-9]+)\n~+\nReleased: ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\n")

# Reads NEWS and sets KALVARO_NEWS_TEXT (the whole file),
# KALVARO_NEWS_VERSION and KALVARO_NEWS_DATE (the newest release's) in the
# caller's scope.
function(kalvaro_read_news news_file)
  file(READ "${news_file}" text)
  if(NOT text MATCHES "^${KALVARO_NEWS_HEADER}")
    message(FATAL_ERROR "${news_file}: must begin with the newest release: \"Version X.Y.Z\", "
                        "a line of \"~\" and \"Released: YYYY-MM-DD\"")
  endif()
  set(KALVARO_NEWS_VERSION "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(KALVARO_NEWS_DATE "${CMAKE_MATCH_2}" PARENT_SCOPE)
  set(KALVARO_NEWS_TEXT "${text}" PARENT_SCOPE)
endfunction()

# The releases NEWS lists, newest first, as a list of "VERSION (DATE)".
function(kalvaro_news_releases text out)
  string(REGEX MATCHALL "(^|\n)${KALVARO_NEWS_HEADER}" headers "${text}")
  set(releases "")
  foreach(header IN LISTS headers)
    string(REGEX MATCH "${KALVARO_NEWS_HEADER}" unused "${header}")
    list(APPEND releases "${CMAKE_MATCH_1} (${CMAKE_MATCH_2})")
  endforeach()
  set(${out} "${releases}" PARENT_SCOPE)
endfunction()
