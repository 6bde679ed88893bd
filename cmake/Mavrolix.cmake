# Build helpers shared by every folder.
#
#   mvx_library(<target> [HEADLESS] [FILE_BY_FILE] [PUBLIC <libs...>] [PRIVATE <libs...>])
#       A static library of all *.cpp/*.h files of the calling folder (not its subfolders).
#       Include paths are rooted at src/, so code includes "platform/db/Database.h".
#       PUBLIC: the libraries its headers need; PRIVATE: those only its sources need.
#       HEADLESS: logic without windows; mvx_check_headless() fails the configuration when such a
#       library reaches Qt Widgets.
#       FILE_BY_FILE: compiled one file at a time even in a batched build (see CMAKE_UNITY_BUILD in
#       the top CMakeLists), for a folder whose files keep same-named helpers of their own.
#   mvx_test(<name> [FILE_BY_FILE] LABELS <labels...> [DEPS <libs...>])
#       One GoogleTest executable of all *.cpp files of the calling folder, registered with CTest,
#       run with the Qt platform "offscreen". FILE_BY_FILE as for mvx_library.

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

# A library's headers that declare Q_OBJECT or Q_GADGET get their meta-object code made by moc as
# ordinary sources, added to `sources_var`: the batched build then compiles that code inside a batch
# of the library's files, instead of in a translation unit of its own per target that reads Qt's
# headers once more. A library whose .cpp files declare such classes keeps the automatic moc
# (which handles `#include "x.moc"`): then `<sources_var>_AUTOMOC` is set ON for the caller.
function(mvx_moc_into_batches target sources_var)
  set(sources ${${sources_var}})
  set(in_cpp OFF)
  set(headers "")
  foreach(file IN LISTS sources)
    file(STRINGS "${file}" hit REGEX "Q_OBJECT|Q_GADGET" LIMIT_COUNT 1)
    if(hit)
      if(file MATCHES "\\.h$")
        list(APPEND headers "${file}")
      else()
        set(in_cpp ON)
      endif()
    endif()
  endforeach()
  set(${sources_var}_AUTOMOC ${in_cpp} PARENT_SCOPE)
  if(in_cpp OR NOT headers)
    return()
  endif()
  # After every .cpp, so that the .cpp files keep the batches they have always had.
  qt6_wrap_cpp(moc_sources ${headers} TARGET ${target})
  list(APPEND sources ${moc_sources})
  set(${sources_var} ${sources} PARENT_SCOPE)
endfunction()

function(mvx_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
  # In a batch the files are included into one translation unit, so GCC takes a test fixture of a
  # file's anonymous namespace for a header's type and warns of every test derived from it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_UNITY_BUILD)
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

function(mvx_library target)
  cmake_parse_arguments(ARG "HEADLESS;FILE_BY_FILE" "" "PUBLIC;PRIVATE" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "mvx_library(${target}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  mvx_moc_into_batches(${target} sources)
  add_library(${target} STATIC ${sources})
  if(sources_AUTOMOC)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  target_compile_definitions(${target} PUBLIC
      MVX_VERSION_MAJOR=${PROJECT_VERSION_MAJOR} MVX_VERSION_MINOR=${PROJECT_VERSION_MINOR}
      MVX_VERSION_PATCH=${PROJECT_VERSION_PATCH})
  mvx_warnings(${target})
  if(ARG_FILE_BY_FILE)
    set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
  endif()
  if(ARG_HEADLESS)
    set_property(GLOBAL APPEND PROPERTY MVX_HEADLESS_TARGETS ${target})
  else()
    set_property(GLOBAL APPEND PROPERTY MVX_WIDGET_TARGETS ${target})
  endif()
endfunction()

# Every target a target reaches through its link libraries (public and private, imported targets
# included), into `out`.
# Targets in the optional list `skip` are neither entered nor reported.
function(mvx_reached_targets target out)
  set(seen "")
  set(skip ${ARGN})
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    if(current IN_LIST skip)
      continue()
    endif()
    get_target_property(type ${current} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(iface ${current} INTERFACE_LINK_LIBRARIES)
    if(iface)
      list(APPEND links ${iface})
    endif()
    foreach(link IN LISTS links)
      # $<LINK_ONLY:x> and other wrappers: take the names inside.
      string(REGEX MATCHALL "[A-Za-z0-9_:.+-]+" names "${link}")
      foreach(name IN LISTS names)
        if(TARGET ${name} AND NOT name IN_LIST seen)
          list(APPEND queue ${name})
        endif()
      endforeach()
    endforeach()
  endwhile()
  list(REMOVE_ITEM seen ${target} ${skip})
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The libraries declared HEADLESS hold logic without windows: the configuration fails when one of
# them reaches a widget library, directly or through another library.
function(mvx_check_headless)
  get_property(headless GLOBAL PROPERTY MVX_HEADLESS_TARGETS)
  set(forbidden Qt6::Widgets Qt6::PrintSupport Qt6::OpenGLWidgets)
  foreach(target IN LISTS headless)
    mvx_reached_targets(${target} reached)
    foreach(f IN LISTS forbidden)
      if(f IN_LIST reached)
        message(FATAL_ERROR "The logic library ${target} reaches ${f}: a library without windows must not "
                            "link a widget library (move the screen code into a library of its own).")
      endif()
    endforeach()
  endforeach()
endfunction()

function(mvx_test name)
  cmake_parse_arguments(ARG "FILE_BY_FILE" "SHARDS" "LABELS;DEPS" ${ARGN})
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
  if(ARG_FILE_BY_FILE)
    set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
  endif()
  # The tests' own code is light optimised: the code under test (the libraries) keeps the build's
  # optimisation, and a test file's GoogleTest expansions cost far more to optimise than they run.
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O1>)
  endif()
  # A long folder runs as SHARDS processes, each taking its share of the tests (GoogleTest's own
  # sharding): ctest runs them side by side and none comes near the time limit on a loaded machine.
  if(ARG_SHARDS AND ARG_SHARDS GREATER 1)
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(k RANGE 0 ${last})
      math(EXPR n "${k} + 1")
      add_test(NAME ${name}_${n} COMMAND ${target} --gtest_brief=1)
      set_tests_properties(${name}_${n} PROPERTIES LABELS "${ARG_LABELS}"
          ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;MVX_TEST=1;GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${k}"
          TIMEOUT 600)
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;MVX_TEST=1"
        TIMEOUT 600)
  endif()
endfunction()

# A test that runs the real browser engine: sandbox and GPU off (tests run as root, without a
# display). Under the address sanitizer the engine's own allocator frees some objects with a size
# that differs from the one they were made with, and the engine leaves objects of its own alive at
# exit: that check is turned off and those leaks are suppressed, for these tests only.
function(mvx_webengine_test name)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox --disable-gpu")
  if(CMAKE_CXX_FLAGS MATCHES "sanitize=address")
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT_MODIFICATION
                 "ASAN_OPTIONS=string_append::new_delete_type_mismatch=0"
                 "LSAN_OPTIONS=string_append::suppressions=${PROJECT_SOURCE_DIR}/tests/support/webengine.lsan.supp")
  endif()
endfunction()

# The lines of `file` that match one of the regular expressions of the list `regex` once its //
# comments are cut off, as "line: text" items
# in `out`. file(STRINGS) filters first, so a file without a candidate line costs one read.
function(mvx_scan_file file prefilter regex out)
  set(hits "")
  file(STRINGS "${file}" lines REGEX "${prefilter}")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "//.*$" "" code "${line}")
    foreach(r IN LISTS regex)
      if(code MATCHES "${r}")
        string(STRIP "${line}" line)
        list(APPEND hits "${line}")
        break()
      endif()
    endforeach()
  endforeach()
  set(${out} "${hits}" PARENT_SCOPE)
endfunction()

# The source files of `target` under src/, as paths relative to src/ in `out`.
function(mvx_target_sources target out)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(result "")
  foreach(s IN LISTS sources)
    if(NOT IS_ABSOLUTE "${s}")
      set(s "${dir}/${s}")
    endif()
    if(s MATCHES "^${PROJECT_SOURCE_DIR}/src/(.*\\.(cpp|h))$")
      list(APPEND result "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Splits the entries "<path> — <reason>" of an exception list into the paths, in `out`; an entry
# without its reason fails the configuration.
function(mvx_exception_paths listname out)
  set(paths "")
  foreach(entry IN LISTS ${listname})
    if(NOT entry MATCHES "^([^ ]+) — (.+)$")
      message(FATAL_ERROR "${listname}: \"${entry}\" is not \"<path under src/> — <reason>\".")
    endif()
    list(APPEND paths "${CMAKE_MATCH_1}")
  endforeach()
  set(${out} ${paths} PARENT_SCOPE)
endfunction()

# Scans the sources of `targets` with `regex` (lines prefiltered by `prefilter`): a file with a hit
# that is not in the exception list `listname` fails the configuration with `rule` and its lines;
# a listed file without a hit fails too (the list only shrinks). The paths of the listed files that
# were found go to `found_out`.
function(mvx_source_rule targets prefilter regex listname rule)
  mvx_exception_paths(${listname} listed)
  set(unlisted "")
  set(found "")
  foreach(target IN LISTS targets)
    mvx_target_sources(${target} files)
    foreach(f IN LISTS files)
      mvx_scan_file("${PROJECT_SOURCE_DIR}/src/${f}" "${prefilter}" "${regex}" hits)
      if(NOT hits)
        continue()
      endif()
      if(f IN_LIST listed)
        list(APPEND found "${f}")
      else()
        list(GET hits 0 first)
        string(APPEND unlisted "\n  src/${f} (${target}): ${first}")
      endif()
    endforeach()
  endforeach()
  set(stale "")
  foreach(f IN LISTS listed)
    if(NOT f IN_LIST found)
      string(APPEND stale "\n  ${f}")
    endif()
  endforeach()
  if(unlisted)
    message(FATAL_ERROR "${rule}${unlisted}")
  endif()
  if(stale)
    message(FATAL_ERROR "${listname} (cmake/LayerExceptions.cmake) lists files that no longer break the rule "
                        "(or are gone): take them out of the list.${stale}")
  endif()
endfunction()

# The program state (the period in force, the user and his rights, the values the screens hand one
# another: Durum, durum(), ProgramDonemi and the shorthands on them) lives in common_durum, above
# the logic. A library declared HEADLESS is given the period, a database or a year as an argument:
# the configuration fails when one of its sources includes a header of the state library or calls
# durum(), and when it reaches common_durum through its links. The files still listed in
# MVX_PROGRAM_STATE_READERS (cmake/LayerExceptions.cmake) are the debt, each with its reason; only
# their libraries may link the state library.
function(mvx_check_program_state)
  get_property(headless GLOBAL PROPERTY MVX_HEADLESS_TARGETS)
  mvx_source_rule("${headless}" "durum|ProgramDonemi"
                  "(^|[^A-Za-z0-9_.>])durum\\(\\)[ \t]*[.;,)]|#[ \t]*include[ \t]*\"common/durum/|ProgramDonemi::"
                  MVX_PROGRAM_STATE_READERS
                  "A logic library reads the program state: give the function the period (const Donem&), the database or the year it needs as an argument, and let the screen pass it.")
  mvx_exception_paths(MVX_PROGRAM_STATE_READERS listed)
  set(allowed "")
  foreach(f IN LISTS listed)
    foreach(target IN LISTS headless)
      get_target_property(dir ${target} SOURCE_DIR)
      get_filename_component(fdir "${PROJECT_SOURCE_DIR}/src/${f}" DIRECTORY)
      if(fdir STREQUAL dir)
        list(APPEND allowed ${target})
      endif()
    endforeach()
  endforeach()
  foreach(target IN LISTS headless)
    if(target IN_LIST allowed)
      continue()
    endif()
    # Not through a library of the debt list either: that one answers for its own link.
    mvx_reached_targets(${target} reached ${allowed})
    if(common_durum IN_LIST reached)
      message(FATAL_ERROR "The logic library ${target} reaches common_durum, the program state of the screens: "
                          "a logic library is given the period as an argument and never links the state.")
    endif()
  endforeach()
endfunction()

# The SQL surface of the database layer (platform/db) belongs to the logic: a library not declared
# HEADLESS (a screen, the shell, the program state) asks the logic for rows and for saves and is
# handed a Database only to pass it on (open, close, isOpen, filePath and the handle carried by a
# Donem are no SQL). The configuration fails when one of its sources
#   - includes a header of the SQL surface: Statement, Recordset, UnitOfWork, Attach, Schema,
#     RecordBinding, StoredRow, WriteGuard, SqliteFile;
#   - names a type of it: Statement, Recordset, UnitOfWork, AttachedDatabase, mvx::db::Cursor,
#     mvx::db::Table, mvx::db::Params;
#   - calls execute, query, lookup (with arguments), executeScript, attach, detach, lastInsertId;
#   - holds SQL text: a string that starts with SELECT, INSERT, UPDATE, DELETE, CREATE, DROP,
#     ALTER, PRAGMA, ATTACH or DETACH followed by a blank.
# The files still listed in MVX_SCREEN_SQL_CALLERS (cmake/LayerExceptions.cmake) are the debt, each
# with its reason.
function(mvx_check_screen_sql)
  get_property(widgets GLOBAL PROPERTY MVX_WIDGET_TARGETS)
  set(headers "Statement|Recordset|UnitOfWork|Attach|Schema|RecordBinding|StoredRow|WriteGuard|SqliteFile")
  set(regex "#[ \t]*include[ \t]*\"platform/db/(${headers})\\.h\"")
  list(APPEND regex "(^|[^A-Za-z0-9_])(Statement|Recordset|UnitOfWork|AttachedDatabase)([^A-Za-z0-9_]|$)")
  list(APPEND regex "mvx::db::(Cursor|Table|Params)([^A-Za-z0-9_]|$)")
  list(APPEND regex "(\\.|->)(execute|query|lookup)\\([^)]" "(\\.|->)(executeScript|attach|detach|lastInsertId)\\(")
  list(APPEND regex "\"[ \t]*(SELECT|INSERT|UPDATE|DELETE|CREATE|DROP|ALTER|PRAGMA|ATTACH|DETACH)[ \t]")
  mvx_source_rule("${widgets}" "platform/db|Statement|Recordset|UnitOfWork|AttachedDatabase|mvx::db::|execute|query|lookup|attach|detach|lastInsertId|SELECT|INSERT|UPDATE|DELETE|CREATE|DROP|ALTER|PRAGMA|ATTACH|DETACH"
                  "${regex}" MVX_SCREEN_SQL_CALLERS
                  "A screen uses the SQL surface of the database layer: move the read or the save into its subsystem's logic as a function of the period (const Donem&) or of the database, and let the screen call it and show its answer.")
endfunction()
