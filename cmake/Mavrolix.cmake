# Build helpers shared by every folder.
#
#   mvx_library(<target> [DEPS <libs...>])
#       A static library of all *.cpp/*.h files of the calling folder (not its subfolders).
#       Include paths are rooted at src/, so code includes "platform/db/Database.h".
#   mvx_test(<name> LABELS <labels...> [DEPS <libs...>])
#       One GoogleTest executable of all *.cpp files of the calling folder, registered with CTest,
#       run with the Qt platform "offscreen".

# Runs moc only for targets whose sources declare Q_OBJECT or Q_GADGET (most tests and several
# libraries have none; a needless moc step per target costs build time).
function(mvx_automoc_if_needed target)
  set(needed OFF)
  foreach(file IN LISTS ARGN)
    file(STRINGS "${file}" hit REGEX "Q_OBJECT|Q_GADGET" LIMIT_COUNT 1)
    if(hit)
      set(needed ON)
      break()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC ${needed})
endfunction()

function(mvx_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
endfunction()

function(mvx_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  add_library(${target} STATIC ${sources})
  mvx_automoc_if_needed(${target} ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  target_compile_definitions(${target} PUBLIC
      MVX_VERSION_MAJOR=${PROJECT_VERSION_MAJOR} MVX_VERSION_MINOR=${PROJECT_VERSION_MINOR}
      MVX_VERSION_PATCH=${PROJECT_VERSION_PATCH})
  mvx_warnings(${target})
endfunction()

function(mvx_test name)
  cmake_parse_arguments(ARG "" "" "LABELS;DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  set(target test_${name})
  if(NOT sources)
    # A test folder whose first file is still being written: nothing to build yet.
    message(STATUS "Test folder without sources skipped: ${CMAKE_CURRENT_SOURCE_DIR}")
    return()
  endif()
  add_executable(${target} ${sources} ${headers})
  mvx_automoc_if_needed(${target} ${sources} ${headers})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} mvx_test_support GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE
      MVX_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  # Every test prints Qt values readably in its failures.
  set(printers "${PROJECT_SOURCE_DIR}/tests/support/QtPrinters.h")
  target_compile_options(${target} PRIVATE "$<IF:$<CXX_COMPILER_ID:MSVC>,/FI${printers},SHELL:-include ${printers}>")
  mvx_warnings(${target})
  add_test(NAME ${name} COMMAND ${target} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}"
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;MVX_TEST=1"
      TIMEOUT 600)
endfunction()
