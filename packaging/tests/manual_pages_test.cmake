# The built manual pages as man shows them: groff with all its warnings says
# nothing, and no paragraph is empty (a paragraph macro followed at once by
# another one or by .RS, which man renders as a stray blank line or not at
# all). Run by CTest with MAN_DIR and GROFF set.
cmake_minimum_required(VERSION 3.25)

set(failures "")
foreach(page amortisation.1 konfig.1)
  execute_process(COMMAND ${GROFF} -k -ww -man -Tutf8 -z ${MAN_DIR}/${page}
                  ERROR_VARIABLE warnings RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    string(APPEND failures "${page}: groff (exit ${result}):\n${warnings}")
  endif()
  file(READ ${MAN_DIR}/${page} text)
  string(REGEX MATCHALL "\n\\.(PP|LP|P|IP|TP)[ \t]*\n\\.(PP|LP|P|IP|TP|RS|SH|SS)[ \t\n]" empty "${text}")
  foreach(pair IN LISTS empty)
    string(STRIP "${pair}" pair)
    string(REPLACE "\n" " " pair "${pair}")
    string(APPEND failures "${page}: an empty paragraph: ${pair}\n")
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
