# quarvel_add_test(<name> SOURCES <files...> LIBS <libs...> [GUI] [THREADS] [TIMEOUT <seconds>])
# One ctest test per executable. Headless tests carry the label "core" and
# run in the sanitizer build too; GUI tests carry "gui" and run under Xvfb (in the
# sanitizer build as well). THREADS adds the label "threads": such tests also run in a
# ThreadSanitizer build (scripts/test.sh).
function(quarvel_add_test name)
  cmake_parse_arguments(T "GUI;THREADS" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(T_GUI AND NOT QUARVEL_BUILD_GUI)
    return()
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  # The code under test keeps the build's optimisation; optimising the test programs
  # themselves (gtest's templates above all) would take most of the build's time.
  if(CMAKE_BUILD_TYPE MATCHES "Rel")
    target_compile_options(${name} PRIVATE -O0)
  endif()
  if(T_GUI)
    target_link_libraries(${name} PRIVATE ${T_LIBS} quarvel_gui_test_main)
    set(labels gui)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} quarvel_core_test_main)
    set(labels core)
  endif()
  if(T_THREADS)
    list(APPEND labels threads)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${labels}"
                       ENVIRONMENT "QUARVEL_SOURCE_DIR=${QUARVEL_SOURCE_DIR};QUARVEL_TEST_DATA=${QUARVEL_SOURCE_DIR}/tests/data")
endfunction()
