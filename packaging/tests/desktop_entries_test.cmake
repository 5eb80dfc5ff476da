# Each menu entry names its program the way the program names itself to the
# desktop (desktop/program.cpp): the command as the windows' class
# (StartupWMClass), the entry's own name as its icon. Run by CTest with
# SOURCE_DIR set.
cmake_minimum_required(VERSION 3.25)

set(failures "")
foreach(command amortisation konfig)
  set(entry ${SOURCE_DIR}/packaging/de.kalvaro.${command}.desktop)
  foreach(expected "Exec=${command}" "Icon=de.kalvaro.${command}" "StartupWMClass=${command}")
    string(REGEX REPLACE "=.*" "" key "${expected}")
    file(STRINGS ${entry} line REGEX "^${key}=")
    if(NOT line STREQUAL expected)
      string(APPEND failures "de.kalvaro.${command}.desktop: \"${line}\" instead of \"${expected}\"\n")
    endif()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
