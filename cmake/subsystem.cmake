# Every test folder is one GoogleTest executable made of all its .cpp files. The Qt-free build
# leaves out the files that include Qt, SDL or the platform's Qt side, and the libraries of those.
function(tivarro_tests name)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(_libs ${ARGN})
  if(TIVARRO_CORE_ONLY)
    set(_core)
    foreach(_f ${_src})
      file(STRINGS ${_f} _qt REGEX "#include [<\"](Q[A-Za-z]|SDL|platform/qt/|qt_app\\.h|ui/)")
      if(NOT _qt)
        list(APPEND _core ${_f})
      endif()
    endforeach()
    set(_src ${_core})
    list(REMOVE_ITEM _libs tivarro_platform_qt tivarro_ui)
  endif()
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE tivarro_testsupport ${_libs} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=disk;TIVARRO_COMDEV=/nonexistent/ttyS"
    DISCOVERY_TIMEOUT 60)
endfunction()
