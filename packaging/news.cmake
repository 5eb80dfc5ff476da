# NEWS is the one place for the version and the release notes: the project
# version, the AppStream <releases> and the manual pages' date are taken from
# it when the build is configured, and debian/changelog is written from it
# (packaging/debian-changelog.cmake), so none of them can tell another story.
#
# An entry is a line "Kalvaro VERSION (YYYY-MM-DD)" followed by its notes in
# the Debian changelog's form: "  * " opens a note, four spaces continue it.
# The newest entry comes first. Lines stay within 80 columns, the limit of a
# Debian changelog.

set(KALVARO_NEWS_HEADER "Kalvaro ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)")

# Reads NEWS, refuses a line that is none of the above, and sets
# KALVARO_NEWS_TEXT (the whole file), KALVARO_NEWS_VERSION and
# KALVARO_NEWS_DATE (the newest entry's) in the caller's scope.
function(kalvaro_read_news news_file)
  file(READ "${news_file}" text)
  # The lines are only looked at here, so the characters that CMake's lists
  # treat specially may be blurred.
  string(REGEX REPLACE "[][;\\]" "_" scan "${text}")
  string(REPLACE "\n" ";" lines "${scan}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(LENGTH "${line}" length)
    if(length GREATER 80)
      message(FATAL_ERROR "${news_file}:${number}: longer than 80 columns")
    endif()
    if(NOT line MATCHES "^(${KALVARO_NEWS_HEADER}|  \\* [^ ].*|    [^ ].*|)$")
      message(FATAL_ERROR "${news_file}:${number}: neither \"Kalvaro VERSION (YYYY-MM-DD)\" "
                          "nor a note (\"  * \", continued by four spaces) nor empty")
    endif()
  endforeach()
  if(NOT text MATCHES "^${KALVARO_NEWS_HEADER}\n\n  \\* ")
    message(FATAL_ERROR "${news_file}: must begin with the newest entry and its notes")
  endif()
  set(KALVARO_NEWS_VERSION "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(KALVARO_NEWS_DATE "${CMAKE_MATCH_2}" PARENT_SCOPE)
  set(KALVARO_NEWS_TEXT "${text}" PARENT_SCOPE)
endfunction()

# Splits NEWS into its entries, newest first: sets KALVARO_RELEASE_COUNT and,
# for each entry i from 0, KALVARO_RELEASE_<i>_VERSION, _DATE and _NOTES (the
# note lines as written) in the caller's scope.
function(kalvaro_news_releases text)
  string(REGEX MATCHALL "(^|\n)${KALVARO_NEWS_HEADER}\n" headers "${text}")
  set(count 0)
  foreach(header IN LISTS headers)
    string(STRIP "${header}" header)
    string(REGEX MATCH "^${KALVARO_NEWS_HEADER}$" unused "${header}")
    set(KALVARO_RELEASE_${count}_VERSION "${CMAKE_MATCH_1}" PARENT_SCOPE)
    set(KALVARO_RELEASE_${count}_DATE "${CMAKE_MATCH_2}" PARENT_SCOPE)
    # The notes reach from behind the header to the next header or the end.
    string(FIND "${text}" "${header}\n" begin)
    string(LENGTH "${header}\n" header_length)
    math(EXPR begin "${begin} + ${header_length}")
    string(SUBSTRING "${text}" ${begin} -1 notes)
    string(REGEX REPLACE "\nKalvaro [0-9].*" "" notes "${notes}")
    string(STRIP "${notes}" notes)
    set(KALVARO_RELEASE_${count}_NOTES "  ${notes}" PARENT_SCOPE)
    math(EXPR count "${count} + 1")
  endforeach()
  set(KALVARO_RELEASE_COUNT ${count} PARENT_SCOPE)
endfunction()

# The AppStream <releases> element, indented to stand inside <component>.
function(kalvaro_news_metainfo_releases text out)
  kalvaro_news_releases("${text}")
  set(xml "  <releases>\n")
  set(i 0)
  while(i LESS KALVARO_RELEASE_COUNT)
    set(notes "${KALVARO_RELEASE_${i}_NOTES}")
    string(REPLACE "&" "&amp;" notes "${notes}")
    string(REPLACE "<" "&lt;" notes "${notes}")
    string(REPLACE ">" "&gt;" notes "${notes}")
    string(REPLACE "\n    " " " notes "${notes}")
    string(REGEX REPLACE "(^|\n)  \\* ([^\n]*)" "\\1          <li>\\2</li>" notes "${notes}")
    string(APPEND xml
           "    <release version=\"${KALVARO_RELEASE_${i}_VERSION}\" "
           "date=\"${KALVARO_RELEASE_${i}_DATE}\">\n"
           "      <description>\n        <ul>\n${notes}\n        </ul>\n"
           "      </description>\n    </release>\n")
    math(EXPR i "${i} + 1")
  endwhile()
  string(APPEND xml "  </releases>")
  set(${out} "${xml}" PARENT_SCOPE)
endfunction()

# A date "YYYY-MM-DD" as a Debian changelog writes it, at noon UTC so that it
# names the same day in every time zone.
function(kalvaro_changelog_date date out)
  string(REGEX MATCH "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$" unused "${date}")
  set(year ${CMAKE_MATCH_1})
  set(month ${CMAKE_MATCH_2})
  set(day ${CMAKE_MATCH_3})
  # Sakamoto's rule for the day of the week (0 is Sunday).
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  list(GET months ${index} month_name)
  if(day LESS 10)
    set(day "0${day}")
  endif()
  set(${out} "${weekday_name}, ${day} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

# debian/changelog as NEWS says it: one entry per release, signed by the
# package's maintainer.
function(kalvaro_news_debian_changelog text maintainer out)
  kalvaro_news_releases("${text}")
  set(changelog "")
  set(i 0)
  while(i LESS KALVARO_RELEASE_COUNT)
    kalvaro_changelog_date("${KALVARO_RELEASE_${i}_DATE}" when)
    if(i GREATER 0)
      string(APPEND changelog "\n")
    endif()
    string(APPEND changelog
           "kalvaro (${KALVARO_RELEASE_${i}_VERSION}) unstable; urgency=medium\n\n"
           "${KALVARO_RELEASE_${i}_NOTES}\n\n -- ${maintainer}  ${when}\n")
    math(EXPR i "${i} + 1")
  endwhile()
  set(${out} "${changelog}" PARENT_SCOPE)
endfunction()
