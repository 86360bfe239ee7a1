# Helpers shared by every folder's CMakeLists.
#
# The project's libraries are shared libraries. Classes register themselves by
# name from static initialisers, and a shared library runs every initialiser
# it holds when it is loaded, so nothing a program never names is dropped; a
# program links the whole closure of the libraries it needs with
# --no-as-needed, so that a library whose symbols it never names (a topic
# family, say) is still loaded. Linking a test program is then a matter of a
# second, not of copying every library into it.

# mt_closure(<out> <libs>...): the project libraries named, with every project
# library they need (MT_CLOSURE), lowest layer last.
function(mt_closure out)
  set(result)
  foreach(lib IN LISTS ARGN)
    if(lib MATCHES "^mt_" AND TARGET ${lib})
      get_target_property(deps ${lib} MT_CLOSURE)
      list(APPEND result ${lib})
      if(deps)
        list(APPEND result ${deps})
      endif()
    endif()
  endforeach()
  if(result)
    list(REMOVE_DUPLICATES result)
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# mt_externals(<out> <libs>...): the other libraries (the toolkit's modules,
# say) that the project libraries named link.
function(mt_externals out)
  set(result)
  foreach(lib IN LISTS ARGN)
    get_target_property(external ${lib} MT_EXTERNAL)
    if(external)
      list(APPEND result ${external})
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# mt_whole(<out> <libs>...): link items for a program: the project libraries
# (with everything they need), each loaded whether or not the program names
# one of its symbols, then the other libraries as they are.
function(mt_whole out)
  mt_closure(closure ${ARGN})
  set(items)
  if(closure)
    list(APPEND items "-Wl,--no-as-needed" ${closure})
  endif()
  foreach(lib IN LISTS ARGN)
    if(NOT lib MATCHES "^mt_")
      list(APPEND items "${lib}")
    endif()
  endforeach()
  set(${out} "${items}" PARENT_SCOPE)
endfunction()

# mt_precompile(<target> <libs>...): with clang, precompiled headers for a
# target of several sources: the standard and toolkit headers nearly every
# source includes (the toolkit modules' only where the target links them),
# the project's most included headers where the target links their library,
# and GoogleTest in a test. Parsing them was a third of a typical source's
# compile time there. GCC's precompiled headers cost more than they save: it
# reads the whole file (over 100 MB with debug information) for every source.
function(mt_precompile target)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  if(count LESS 3)
    return()
  endif()
  mt_closure(closure ${ARGN})
  mt_externals(modules ${closure})
  list(APPEND modules ${ARGN})
  set(headers <algorithm> <cmath> <functional> <map> <memory> <set> <string> <utility> <vector>
      <QtGlobal> <QByteArray> <QHash> <QList> <QMap> <QString> <QStringList> <QVector>)
  if(Qt5::Gui IN_LIST modules OR Qt5::Widgets IN_LIST modules)
    list(APPEND headers <QColor> <QFont> <QImage> <QPainter> <QPointF> <QRectF>)
  endif()
  if(Qt5::Widgets IN_LIST modules)
    list(APPEND headers <QCheckBox> <QComboBox> <QDialog> <QGroupBox> <QHBoxLayout> <QLabel>
         <QLineEdit> <QPushButton> <QRadioButton> <QVBoxLayout> <QWidget>)
  endif()
  if(Qt5::Test IN_LIST modules)
    list(APPEND headers <QTest>)
  endif()
  if(mt_common IN_LIST closure OR target STREQUAL "mt_common")
    list(APPEND headers "${PROJECT_SOURCE_DIR}/Common/MMathObject.h"
         "${PROJECT_SOURCE_DIR}/Common/expression/MExpression.h")
  endif()
  if(mt_document IN_LIST closure OR target STREQUAL "mt_document")
    list(APPEND headers "${PROJECT_SOURCE_DIR}/document/MExpQuestion.h")
  endif()
  if(GTest::gtest IN_LIST modules)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
  # Without it the header's time stamp is part of the compiler cache's key.
  target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
endfunction()

# mt_add_library(<target> [DEPS <targets>...] [EXCLUDE <files>...] [ALONE <files>...])
# Every .cpp/.h below the calling folder belongs to the library, except the
# files named in EXCLUDE (relative to the folder; a program's main, say). The
# files named in ALONE are compiled on their own (see mt_unity_library).
function(mt_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE;ALONE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${excluded}")
  endforeach()
  if(NOT sources)
    # A folder whose first sources have not landed yet.
    return()
  endif()
  add_library(${name} SHARED ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  if(MT_FUZZ)
    # Coverage for the fuzzers, in the code they reach.
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  set(project_deps)
  set(external)
  foreach(dep IN LISTS ARG_DEPS)
    if(dep MATCHES "^mt_")
      list(APPEND project_deps ${dep})
    else()
      list(APPEND external ${dep})
    endif()
  endforeach()
  mt_closure(closure ${project_deps})
  mt_externals(inherited ${closure})
  list(APPEND external ${inherited})
  if(external)
    list(REMOVE_DUPLICATES external)
  endif()
  # A library links the libraries it needs itself, so that the loader runs
  # their initialisers (the class registry's, say) before its own.
  target_link_libraries(${name} PUBLIC ${project_deps} ${external})
  set_target_properties(${name} PROPERTIES MT_CLOSURE "${closure}" MT_EXTERNAL "${external}")
  mt_precompile(${name} ${ARG_DEPS})
  foreach(alone IN LISTS ARG_ALONE)
    set_source_files_properties("${CMAKE_CURRENT_SOURCE_DIR}/${alone}" PROPERTIES
                                SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
  mt_unity_library(${name})
endfunction()

# mt_unity_library(<target>): a library's sources are compiled eight to a
# unit. Nearly all of a source's compile time went to parsing the toolkit's and
# the project's headers, which a unit parses once. So the names a source keeps
# to itself (in its unnamed namespace, or static) must differ from those of the
# other sources in its unit; the compiler says where two meet. A source whose
# helpers share a name with another's is named in ALONE where renaming them
# would only make them harder to read.
set(MT_UNITY_LIBRARY_BATCH 8)
function(mt_unity_library target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                        UNITY_BUILD_BATCH_SIZE ${MT_UNITY_LIBRARY_BATCH})
endfunction()

# mt_add_test(<target> [GUI|WIDGETS|ISOLATED] [SHARDS <n>] LIBS <targets>...):
# one GoogleTest executable per folder. GUI links the shared test environment
# that creates the application object, for tests that measure or draw; WIDGETS
# the one that creates a widget application, for tests that build widgets;
# ISOLATED a widget application whose log and settings live in a temporary
# folder of the test's own, for tests that build dialogs. SHARDS
# splits a long program into n CTest tests, each running every n-th test case
# (GoogleTest's sharding), so that CTest runs its parts on several cores.
function(mt_add_test name)
  cmake_parse_arguments(ARG "GUI;WIDGETS;ISOLATED" "SHARDS" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  if(ARG_GUI)
    list(APPEND sources "${PROJECT_SOURCE_DIR}/tests/support/gui_environment.cpp")
  endif()
  if(ARG_WIDGETS)
    list(APPEND sources "${PROJECT_SOURCE_DIR}/tests/support/widgets_environment.cpp")
  endif()
  if(ARG_ISOLATED)
    list(APPEND sources "${PROJECT_SOURCE_DIR}/tests/support/isolated_widgets_environment.cpp")
  endif()
  add_executable(${name} ${sources})
  mt_unity_tests(${name} ${sources})
  mt_whole(libs ${ARG_LIBS})
  target_link_libraries(${name} PRIVATE ${libs} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE MT_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  mt_test_code(${name})
  mt_precompile(${name} ${ARG_LIBS} GTest::gtest)
  # The address sanitizer keeps a stack for every allocation. The expression
  # passes recurse deeply, so with its thirty frames nearly every stack is a
  # new one and their store grows large: ten frames name the place as well,
  # and the trigonometric identity topics' checks run a quarter faster in a
  # third less memory.
  # Freed blocks wait in a quarantine of 16 MB before they are reused (the
  # size the sanitizer itself takes on small-memory systems) instead of
  # 256 MB: a use after free is still caught while the block waits, and each
  # test process takes a third of the memory, faults in half the fresh pages
  # and spends a quarter less time. A small CI machine runs several at once.
  set(environment "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=malloc_context_size=10:quarantine_size_mb=16;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  if(ARG_SHARDS AND ARG_SHARDS GREATER 1)
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${name}_${shard} COMMAND ${name})
      set_tests_properties(${name}_${shard} PROPERTIES
        ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}"
        TIMEOUT 900)
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 900)
  endif()
endfunction()

# mt_unity_tests(<target> <sources>...): a test program's test files are
# compiled eight to a unit. Each test file parses GoogleTest, the toolkit and
# the project's headers for a few checks, so apart they cost four times as
# much to compile. A test file joins a unit when its code after the includes
# is in a namespace named after the file (its helpers then cannot meet
# another file's); the others, and the shared support files, compile alone.
set(MT_UNITY_BATCH 8)
function(mt_unity_tests target)
  set(joined)
  foreach(source IN LISTS ARGN)
    get_filename_component(stem "${source}" NAME_WE)
    if(source MATCHES "_test\\.cpp$")
      file(STRINGS "${source}" marker REGEX "^namespace ${stem} {$" LIMIT_COUNT 1)
      if(marker)
        list(APPEND joined "${source}")
      endif()
    endif()
  endforeach()
  list(LENGTH joined count)
  if(count LESS 2)
    return()
  endif()
  list(SORT joined)
  set(index 0)
  foreach(source IN LISTS joined)
    math(EXPR unit "${index} / ${MT_UNITY_BATCH}")
    set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${target}_${unit}")
    math(EXPR index "${index} + 1")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A fixture in a file's unnamed namespace is no longer in the unit's main
    # file, which GCC takes for a header; each unit is a program's only
    # definition of it all the same.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# mt_test_code(<target>): a test program's own code is built for a quick
# compile, unoptimised in every build: the code it tests is in the libraries,
# built as the build type says. The test bodies (a few thousand expectations,
# each its own branch) are nearly all of a test file's code: optimising them,
# even at -O1, took two to three times as long to compile (most of the
# sanitizer build's time went there) and made the tests about 5 % faster.
function(mt_test_code target)
  target_compile_options(${target} PRIVATE -O0 $<$<CONFIG:RelWithDebInfo>:-g1>)
endfunction()

# mt_add_fuzz(<target> <source> LIBS <targets>...)
function(mt_add_fuzz name source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${source})
  mt_whole(libs ${ARG_LIBS})
  target_link_libraries(${name} PRIVATE ${libs})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# mt_add_bench(<target> <source> LIBS <targets>...)
function(mt_add_bench name source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${source})
  mt_whole(libs ${ARG_LIBS})
  target_link_libraries(${name} PRIVATE ${libs} benchmark::benchmark benchmark::benchmark_main)
endfunction()
