# cmake -DOBJDUMP=<objdump> -DLIBS=<archive;...> -P check_state.cmake
# Every mutable global of the program lives in its subsystem's state unit (*_globals.cpp): the
# check reads the symbol tables of the built libraries and fails on every object in writable data
# (.data, .bss and their kin, file-scope and function-local statics alike) that another unit
# defines. Tables that never change but are built at start land in writable data too; they are
# named below, each with its reason.
cmake_minimum_required(VERSION 3.20)
if(NOT OBJDUMP OR NOT LIBS)
  message(FATAL_ERROR "usage: cmake -DOBJDUMP=<objdump> -DLIBS=<archive;...> -P check_state.cmake")
endif()

# "<unit>: <symbol>" of the constant tables built at start.
set(_constant_tables
  "main_actions.cpp: ActionSpecs()::specs"             # the menu commands, one row each
  "main_actions.cpp: ActionGroupSpecs()::groups"       # the radio groups of the menu
  "menu_state.cpp: MenuSwitches()::s"                   # which switch each checked command shows
  "menu_state.cpp: MenuGroups()::g"                     # which value each radio group shows
  "boxes.cpp: plat::(anonymous namespace)::gDefault"   # the boxes without a window: no state
  "qt_boxes.cpp: plat::InstallQtBoxes()::boxes"        # the Qt boxes: no state
  "number_board.cpp: (anonymous namespace)::gMarks"    # the board the ball list marks: no state
)

set(_faults 0)
set(_seen)
set(_units)
foreach(_lib ${LIBS})
  execute_process(COMMAND ${OBJDUMP} -t -C ${_lib} OUTPUT_VARIABLE _table RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} could not read ${_lib}")
  endif()
  string(REPLACE "\n" ";" _lines "${_table}")
  set(_unit "")
  foreach(_l ${_lines})
    if(_l MATCHES "^([^ ]+)\\.o:[ \t]+file format")
      set(_unit "${CMAKE_MATCH_1}")
      list(APPEND _units "${_unit}")
      continue()
    endif()
    # value, flags (O: an object), section, size, name
    if(NOT _l MATCHES "^[0-9a-f]+ [^\t]* O (\\.[^ \t]+)\t[0-9a-f]+ +(.*)$")
      continue()
    endif()
    set(_section "${CMAKE_MATCH_1}")
    set(_name "${CMAKE_MATCH_2}")
    string(REGEX REPLACE "^\\.hidden " "" _name "${_name}")
    if(NOT _section MATCHES "^\\.(t?bss|t?data)" OR _section MATCHES "^\\.data\\.rel\\.ro")
      continue()
    endif()
    # The compiler's own (exception personality, guards of statics) and Qt's meta-type records.
    if(_name MATCHES "^(DW\\.ref\\.|guard variable for )" OR _name MATCHES "QtPrivate::|QMetaType")
      continue()
    endif()
    if(_unit MATCHES "_globals\\.cpp$")
      continue()
    endif()
    if("${_unit}: ${_name}" IN_LIST _constant_tables)
      list(APPEND _seen "${_unit}: ${_name}")
      continue()
    endif()
    message("${_unit}: ${_name}: mutable state outside the subsystem's *_globals.cpp")
    math(EXPR _faults "${_faults} + 1")
  endforeach()
endforeach()

foreach(_c ${_constant_tables})
  string(REGEX MATCH "^[^:]+" _u "${_c}")
  if(_u IN_LIST _units AND NOT _c IN_LIST _seen)
    message("check_state.cmake: ${_c}: no such table; remove its line")
    math(EXPR _faults "${_faults} + 1")
  endif()
endforeach()

if(_faults GREATER 0)
  message(FATAL_ERROR "${_faults} fault(s): see CONTRIBUTING.md, State")
endif()
