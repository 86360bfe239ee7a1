# Helpers shared by every folder's CMakeLists.
#
# Libraries are static, and classes register themselves by name from static
# initialisers. A static initialiser in an object file that nothing references
# would be dropped by the linker, so every project library is linked whole.

# Project libraries do not link each other: each records the closure of the
# project libraries it needs (MT_CLOSURE), and a program links that whole
# closure once, as whole archives. Linking them through each other would make
# the linker see one archive twice, once whole and once not.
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

# mt_whole(<out> <libs>...): link items for a program: the project libraries
# (with everything they need) as whole archives, other libraries as they are.
function(mt_whole out)
  mt_closure(closure ${ARGN})
  set(items)
  if(closure)
    list(JOIN closure "," joined)
    list(APPEND items "$<LINK_LIBRARY:WHOLE_ARCHIVE,${joined}>")
  endif()
  foreach(lib IN LISTS ARGN)
    if(NOT lib MATCHES "^mt_")
      list(APPEND items "${lib}")
    endif()
  endforeach()
  set(${out} "${items}" PARENT_SCOPE)
endfunction()

# mt_add_library(<target> [DEPS <targets>...] [EXCLUDE <files>...])
# Every .cpp/.h below the calling folder belongs to the library, except the
# files named in EXCLUDE (relative to the folder; a program's main, say).
function(mt_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${excluded}")
  endforeach()
  if(NOT sources)
    # A folder whose first sources have not landed yet.
    return()
  endif()
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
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
  foreach(dep IN LISTS closure)
    get_target_property(inherited ${dep} MT_EXTERNAL)
    if(inherited)
      list(APPEND external ${inherited})
    endif()
  endforeach()
  if(external)
    list(REMOVE_DUPLICATES external)
  endif()
  target_link_libraries(${name} PUBLIC ${external})
  set_target_properties(${name} PROPERTIES MT_CLOSURE "${closure}" MT_EXTERNAL "${external}")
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
  mt_whole(libs ${ARG_LIBS})
  target_link_libraries(${name} PRIVATE ${libs} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE MT_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  # The address sanitizer keeps a stack for every allocation. The expression
  # passes recurse deeply, so with its thirty frames nearly every stack is a
  # new one and their store grows large: ten frames name the place as well,
  # and the trigonometric identity topics' checks run a quarter faster in a
  # third less memory.
  set(environment "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=malloc_context_size=10;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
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

# mt_add_fuzz(<target> <source> LIBS <targets>...)
function(mt_add_fuzz name source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${source})
  mt_whole(libs ${ARG_LIBS})
  target_link_libraries(${name} PRIVATE ${libs})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# mt_add_bench(<target> <source> LIBS <targets>...)
function(mt_add_bench name source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${source})
  mt_whole(libs ${ARG_LIBS})
  target_link_libraries(${name} PRIVATE ${libs} benchmark::benchmark benchmark::benchmark_main)
endfunction()
