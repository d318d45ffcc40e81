# quarvel_add_test(<name> SOURCES <files...> LIBS <libs...> [GUI] [THREADS] [SUITES] [TIMEOUT <seconds>])
# One ctest test per executable. Headless tests carry the label "core" and
# run in the sanitizer build too; GUI tests carry "gui" and run under Xvfb (in the
# sanitizer build as well). THREADS adds the label "threads": such tests also run in a
# ThreadSanitizer build (scripts/test.sh).
# SUITES registers one ctest test per GoogleTest suite instead, named <name>.<suite>, for
# programs whose whole run takes long: a failure then names its suite, and a hang stops one
# suite only. The suites are listed from the program after each link (no display needed).
#
# TIMEOUT (seconds, default 120) only stops a test that hangs; it lies far above the time the
# test takes on an idle machine, so that a slow or busy machine passes. It is multiplied by
# QUARVEL_TEST_TIMEOUT_SCALE (see quarvel_hang_guard()); with SUITES it holds for each suite.
# The tests see the scale in the environment variable QUARVEL_TEST_TIMEOUT_SCALE, so that
# their own waits stretch alike.
set(QUARVEL_TEST_TIMEOUT_SCALE "" CACHE STRING
    "Factor for every test's time limit; empty: 4 in a sanitizer build, else 1")

# Sets the time limit of the named tests to <seconds> times the scale: the sanitizers run
# the code several times slower.
function(quarvel_hang_guard seconds)
  quarvel_check_test_scale_later()
  quarvel_scaled_timeout(timeout ${seconds})
  quarvel_timeout_scale(scale)
  set_tests_properties(${ARGN} PROPERTIES TIMEOUT ${timeout})
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT "QUARVEL_TEST_TIMEOUT_SCALE=${scale}")
endfunction()

function(quarvel_timeout_scale out)
  set(scale "${QUARVEL_TEST_TIMEOUT_SCALE}")
  if(NOT scale)
    if(QUARVEL_SANITIZE OR QUARVEL_SANITIZE_THREADS)
      set(scale 4)
    else()
      set(scale 1)
    endif()
  endif()
  set(${out} ${scale} PARENT_SCOPE)
endfunction()

function(quarvel_scaled_timeout out seconds)
  quarvel_timeout_scale(scale)
  math(EXPR timeout "${seconds} * ${scale}")
  set(${out} ${timeout} PARENT_SCOPE)
endfunction()

# Compile options of test code (<kind>: core_tests or gui_tests).
function(quarvel_test_code target kind)
  # The code under test keeps the build's optimisation; optimising the test programs
  # themselves (gtest's templates above all) would take most of the build's time.
  if(CMAKE_BUILD_TYPE MATCHES "Rel")
    target_compile_options(${target} PRIVATE -O0)
  endif()
  quarvel_precompile_headers(${target} ${kind})
endfunction()

function(quarvel_add_test name)
  cmake_parse_arguments(T "GUI;THREADS;SUITES" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(T_GUI AND NOT QUARVEL_BUILD_GUI)
    return()
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  quarvel_scaled_timeout(timeout ${T_TIMEOUT})
  quarvel_check_test_scale_later()
  add_executable(${name} ${T_SOURCES})
  if(T_GUI)
    target_link_libraries(${name} PRIVATE ${T_LIBS} quarvel_gui_test_main)
    quarvel_test_code(${name} gui_tests)
    set(labels gui)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} quarvel_core_test_main)
    quarvel_test_code(${name} core_tests)
    set(labels core)
  endif()
  if(T_THREADS)
    list(APPEND labels threads)
  endif()
  quarvel_timeout_scale(scale)
  set(environment "QUARVEL_SOURCE_DIR=${QUARVEL_SOURCE_DIR};QUARVEL_TEST_DATA=${QUARVEL_SOURCE_DIR}/tests/data")
  list(APPEND environment "QUARVEL_TEST_TIMEOUT_SCALE=${scale}")
  if(NOT T_SUITES)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout} LABELS "${labels}" ENVIRONMENT "${environment}")
    return()
  endif()

  set(suite_list ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${name}> -D VARIABLE=suites
                             -D OUTPUT=${suite_list} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ListTestSuites.cmake
                     VERBATIM)
  # Read by ctest: before the program is built there is only a test that says so.
  set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_tests.cmake)
  file(GENERATE OUTPUT ${ctest_file} CONTENT "\
if(EXISTS \"${suite_list}\")
  include(\"${suite_list}\")
  foreach(suite IN LISTS suites)
    add_test(\"${name}.\${suite}\" \"$<TARGET_FILE:${name}>\" \"--gtest_filter=\${suite}.*\")
    set_tests_properties(\"${name}.\${suite}\" PROPERTIES TIMEOUT ${timeout} LABELS \"${labels}\"
                         ENVIRONMENT \"${environment}\")
  endforeach()
else()
  add_test(${name}_NOT_BUILT sh -c \"echo '${name} is not built' >&2; exit 1\")
  set_tests_properties(${name}_NOT_BUILT PROPERTIES LABELS \"${labels}\")
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${ctest_file})
endfunction()

# At the end of the directory that calls it (once per directory): stops the configuration
# when a test of that directory lacks the scale in its environment. Setting a test's
# ENVIRONMENT after quarvel_hang_guard() replaces the scale, and the test's waits then no
# longer stretch with its limit. (The per-suite tests of SUITES programs get it from the
# generated file of quarvel_add_test.)
function(quarvel_check_test_scale_later)
  get_property(deferred DIRECTORY PROPERTY QUARVEL_TEST_SCALE_CHECKED)
  if(NOT deferred)
    set_property(DIRECTORY PROPERTY QUARVEL_TEST_SCALE_CHECKED TRUE)
    cmake_language(DEFER CALL quarvel_check_test_scale)
  endif()
endfunction()

function(quarvel_check_test_scale)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} ENVIRONMENT environment)
    if(NOT environment MATCHES "(^|;)QUARVEL_TEST_TIMEOUT_SCALE=")
      message(SEND_ERROR "test ${test} has no QUARVEL_TEST_TIMEOUT_SCALE in its environment: give it "
                         "quarvel_hang_guard() after its other properties, or append to its ENVIRONMENT")
    endif()
  endforeach()
endfunction()
