# Precompiled headers: the wxWidgets, GoogleTest and standard headers that nearly every file
# includes took a large part of each batch's compile time. There is one header per kind of
# target (cmake/precompiled/<kind>.h); the first target of a kind compiles it and the others
# reuse the result, so the targets of one kind must be compiled with the same flags and
# definitions (GCC would otherwise warn that it cannot use the header, and parse it again).
# A file must still include what it uses: a build with the option OFF shows what is missing.
option(QUARVEL_PRECOMPILE_HEADERS "Compile the headers that most files include once per kind of target" ON)

# quarvel_precompile_headers(<target> <kind>), kind: core, gui, core_tests or gui_tests.
function(quarvel_precompile_headers target kind)
  if(NOT QUARVEL_PRECOMPILE_HEADERS)
    return()
  endif()
  get_property(host GLOBAL PROPERTY QUARVEL_PRECOMPILED_${kind})
  if(host)
    target_precompile_headers(${target} REUSE_FROM ${host})
  else()
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/precompiled/${kind}.h)
    set_property(GLOBAL PROPERTY QUARVEL_PRECOMPILED_${kind} ${target})
  endif()
endfunction()
