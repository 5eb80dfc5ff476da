# debian/changelog is NEWS in the Debian changelog's form, signed by the
# package's maintainer (debian/control). After a new entry in NEWS:
#   cmake -P packaging/debian-changelog.cmake
# writes it anew; with -DCHECK=ON it only fails when the two differ, which
# the package build and the release test do.
cmake_minimum_required(VERSION 3.25)
get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include(${source_dir}/packaging/news.cmake)

kalvaro_read_news(${source_dir}/NEWS)
file(STRINGS ${source_dir}/debian/control maintainer REGEX "^Maintainer: ")
string(REGEX REPLACE "^Maintainer: *" "" maintainer "${maintainer}")
kalvaro_news_debian_changelog("${KALVARO_NEWS_TEXT}" "${maintainer}" changelog)

set(changelog_file ${source_dir}/debian/changelog)
if(CHECK)
  file(READ ${changelog_file} written)
  if(NOT written STREQUAL changelog)
    message(FATAL_ERROR "debian/changelog does not say what NEWS says; write it anew with\n"
                        "  cmake -P packaging/debian-changelog.cmake")
  endif()
else()
  file(WRITE ${changelog_file} "${changelog}")
endif()
