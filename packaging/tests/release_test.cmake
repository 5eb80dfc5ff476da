# Every place that names the release agrees with NEWS: debian/changelog's
# upstream version, the version both built programs print, the metainfo's
# releases and the manual pages' headers. Run by CTest with SOURCE_DIR,
# METAINFO, MAN_DIR and PROGRAMS (comma-separated) set.
cmake_minimum_required(VERSION 3.25)

include(${SOURCE_DIR}/packaging/debian-version.cmake)

include(${SOURCE_DIR}/packaging/news.cmake)
kalvaro_read_news(${SOURCE_DIR}/NEWS)
set(version ${KALVARO_NEWS_VERSION})
set(failures "")

# --version's second line names the copyright holder as debian/copyright does.
file(STRINGS ${SOURCE_DIR}/debian/copyright holder REGEX "^Copyright: " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright: *" "© " holder "${holder}")
string(REPLACE "," ";" programs "${PROGRAMS}")
foreach(program IN LISTS programs)
  get_filename_component(command ${program} NAME)
  execute_process(COMMAND ${program} --version OUTPUT_VARIABLE printed
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT printed STREQUAL "${command} ${version}\n${holder}")
    string(APPEND failures "${command} --version printed \"${printed}\" (exit ${result})\n")
  endif()
endforeach()

kalvaro_news_releases("${KALVARO_NEWS_TEXT}" releases)
list(JOIN releases ", " expected)
file(READ ${METAINFO} metainfo)
string(REGEX MATCHALL "<release [^>]*>" elements "${metainfo}")
set(listed "")
foreach(element IN LISTS elements)
  string(REGEX MATCH "version=\"([^\"]*)\"" unused "${element}")
  set(release_version "${CMAKE_MATCH_1}")
  string(REGEX MATCH "date=\"([0-9-]*)[^\"]*\"" unused "${element}")
  list(APPEND listed "${release_version} (${CMAKE_MATCH_1})")
endforeach()
list(JOIN listed ", " listed)
if(NOT listed STREQUAL expected)
  string(APPEND failures "the metainfo lists the releases ${listed}, NEWS ${expected}\n")
endif()

foreach(page amortisation.1 konfig.1)
  file(STRINGS ${MAN_DIR}/${page} header REGEX "^\\.TH ")
  if(NOT header MATCHES " \"${KALVARO_NEWS_DATE}\" \"Kalvaro ${version}\" ")
    string(APPEND failures "${page} has the header ${header}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "Not the release NEWS names (${version}, ${KALVARO_NEWS_DATE}):\n${failures}")
endif()
