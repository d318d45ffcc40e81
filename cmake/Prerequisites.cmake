# Checks, before anything is built, that the tools, libraries and fonts the build calls
# are installed, and stops with the Debian package to install when one is missing (the
# whole list is deps/debian-packages.txt; scripts/install-deps.sh installs it). Tools that
# only some tests call are reported with a warning: those tests fail or are skipped.

function(quarvel_missing what package)
  message(FATAL_ERROR "Missing: ${what}.\nOn Debian, install it with:\n"
                      "  sudo apt-get install ${package}\n"
                      "(scripts/install-deps.sh installs every package the build and the tests need.)")
endfunction()

# wxWidgets 3.2, through wx-config; the GUI needs the GTK 3 port.
find_program(WX_CONFIG NAMES wx-config wx-config-3.2)
if(NOT WX_CONFIG)
  quarvel_missing("wx-config (wxWidgets 3.2)" "libwxgtk3.2-dev")
endif()
execute_process(COMMAND ${WX_CONFIG} --version OUTPUT_VARIABLE quarvel_wx_version
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE quarvel_wx_result)
if(NOT quarvel_wx_result EQUAL 0 OR NOT quarvel_wx_version MATCHES "^3\\.2\\.")
  quarvel_missing("wxWidgets 3.2 (${WX_CONFIG} gives \"${quarvel_wx_version}\")" "libwxgtk3.2-dev")
endif()
if(QUARVEL_BUILD_GUI)
  execute_process(COMMAND ${WX_CONFIG} --libs core,base OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE quarvel_wx_result)
  if(NOT quarvel_wx_result EQUAL 0)
    quarvel_missing("wxWidgets' GUI library (wx-config --libs core)" "libwxgtk3.2-dev")
  endif()
endif()

# cairo draws the PDF pages and Pango lays their texts out; fontconfig finds the fonts;
# FriBidi tells which way a name's letters run.
find_package(PkgConfig QUIET)
if(NOT PKG_CONFIG_FOUND)
  quarvel_missing("pkg-config" "pkg-config")
endif()
pkg_check_modules(QUARVEL_CHECK_CAIRO QUIET cairo)
if(NOT QUARVEL_CHECK_CAIRO_FOUND)
  quarvel_missing("cairo (pkg-config cairo)" "libcairo2-dev")
endif()
pkg_check_modules(QUARVEL_CHECK_PANGOCAIRO QUIET pangocairo)
if(NOT QUARVEL_CHECK_PANGOCAIRO_FOUND)
  quarvel_missing("Pango for cairo (pkg-config pangocairo)" "libpango1.0-dev")
endif()
pkg_check_modules(QUARVEL_CHECK_FRIBIDI QUIET fribidi)
if(NOT QUARVEL_CHECK_FRIBIDI_FOUND)
  quarvel_missing("GNU FriBidi (pkg-config fribidi)" "libfribidi-dev")
endif()
pkg_check_modules(QUARVEL_CHECK_FONTCONFIG QUIET fontconfig)
if(NOT QUARVEL_CHECK_FONTCONFIG_FOUND)
  quarvel_missing("fontconfig (pkg-config fontconfig)" "libfontconfig-dev")
endif()

if(QUARVEL_BUILD_TESTS)
  find_package(GTest QUIET)
  if(NOT GTest_FOUND)
    quarvel_missing("GoogleTest" "libgtest-dev")
  endif()
endif()

# The user manuals are typeset by groff as PDF: groff-base alone has no PDF device, and the
# build would fail deep inside with "invalid device 'pdf'". A page is typeset here to see.
if(QUARVEL_BUILD_GUI)
  find_program(GROFF_PROGRAM groff)
  if(NOT GROFF_PROGRAM)
    quarvel_missing("groff" "groff")
  endif()
  set(quarvel_groff_check ${CMAKE_BINARY_DIR}/CMakeFiles/groff-pdf-check)
  file(WRITE ${quarvel_groff_check}.ms ".LP\nQuarvel\n")
  execute_process(COMMAND ${GROFF_PROGRAM} -k -ms -Tpdf ${quarvel_groff_check}.ms
                  OUTPUT_FILE ${quarvel_groff_check}.pdf ERROR_VARIABLE quarvel_groff_error
                  RESULT_VARIABLE quarvel_groff_result)
  set(quarvel_groff_start "")
  if(EXISTS ${quarvel_groff_check}.pdf)
    file(READ ${quarvel_groff_check}.pdf quarvel_groff_start LIMIT 4)
  endif()
  if(NOT quarvel_groff_result EQUAL 0 OR NOT quarvel_groff_start MATCHES "^%PDF")
    string(STRIP "${quarvel_groff_error}" quarvel_groff_error)
    quarvel_missing("groff's PDF device (${GROFF_PROGRAM} -Tpdf said: \"${quarvel_groff_error}\")" "groff")
  endif()
endif()

# Fonts, looked up as fontconfig finds them. The tests draw with all of them; the program
# draws notes with Noto Music or else FreeSerif, and texts with Liberation where installed,
# with Noto's fonts for the characters Liberation lacks (Chinese, Arabic, Hebrew, emoji).
find_program(QUARVEL_FC_LIST fc-list)
function(quarvel_font_missing family result)
  set(${result} TRUE PARENT_SCOPE)
  if(QUARVEL_FC_LIST)
    execute_process(COMMAND ${QUARVEL_FC_LIST} "${family}" family OUTPUT_VARIABLE found ERROR_QUIET)
    if(found MATCHES "${family}")
      set(${result} FALSE PARENT_SCOPE)
    endif()
  endif()
endfunction()
set(quarvel_fonts "Noto Music" fonts-noto-core "FreeSerif" fonts-freefont-ttf
                  "Liberation Serif" fonts-liberation2 "Liberation Sans" fonts-liberation2
                  "Liberation Mono" fonts-liberation2 "Noto Sans CJK SC" fonts-noto-cjk
                  "Noto Naskh Arabic" fonts-noto-core "Noto Sans Hebrew" fonts-noto-core
                  "Noto Color Emoji" fonts-noto-color-emoji)
set(quarvel_missing_fonts "")
set(quarvel_missing_font_packages "")
while(quarvel_fonts)
  list(POP_FRONT quarvel_fonts family package)
  quarvel_font_missing("${family}" missing)
  if(missing)
    list(APPEND quarvel_missing_fonts "${family}")
    list(APPEND quarvel_missing_font_packages ${package})
  endif()
endwhile()
if(quarvel_missing_fonts)
  list(REMOVE_DUPLICATES quarvel_missing_font_packages)
  list(JOIN quarvel_missing_fonts ", " families)
  list(JOIN quarvel_missing_font_packages " " packages)
  if(NOT QUARVEL_FC_LIST)
    quarvel_missing("fc-list (to look for the fonts)" "fontconfig")
  elseif(QUARVEL_BUILD_TESTS)
    quarvel_missing("the fonts ${families}" "${packages}")
  elseif(QUARVEL_BUILD_GUI)
    message(WARNING "Missing fonts: ${families}. The tab page draws notes with Noto Music or "
                    "FreeSerif and texts with Liberation. On Debian: sudo apt-get install ${packages}")
  endif()
endif()

# Tools that some tests call: without them those tests fail or are skipped.
if(QUARVEL_BUILD_TESTS)
  set(quarvel_tools pdfinfo poppler-utils pdftotext poppler-utils pdftoppm poppler-utils
                    abc2midi abcmidi javac default-jdk-headless)
  if(QUARVEL_BUILD_GUI)
    list(APPEND quarvel_tools xvfb-run xvfb xauth xauth openbox openbox xdotool xdotool wmctrl wmctrl
                              xdpyinfo x11-utils desktop-file-validate desktop-file-utils)
  endif()
  set(quarvel_missing_tools "")
  set(quarvel_missing_tool_packages "")
  while(quarvel_tools)
    list(POP_FRONT quarvel_tools tool package)
    find_program(QUARVEL_TOOL_${tool} ${tool})
    if(NOT QUARVEL_TOOL_${tool})
      list(APPEND quarvel_missing_tools ${tool})
      list(APPEND quarvel_missing_tool_packages ${package})
    endif()
  endwhile()
  if(NOT EXISTS /usr/share/tuxguitar)
    list(APPEND quarvel_missing_tools "TuxGuitar")
    list(APPEND quarvel_missing_tool_packages tuxguitar)
  endif()
  execute_process(COMMAND /usr/bin/python3 -c "import mido" RESULT_VARIABLE quarvel_mido_result
                  OUTPUT_QUIET ERROR_QUIET)
  if(NOT quarvel_mido_result EQUAL 0)
    list(APPEND quarvel_missing_tools "mido for /usr/bin/python3")
    list(APPEND quarvel_missing_tool_packages python3-mido)
  endif()
  if(quarvel_missing_tools)
    list(REMOVE_DUPLICATES quarvel_missing_tool_packages)
    list(JOIN quarvel_missing_tools ", " tools)
    list(JOIN quarvel_missing_tool_packages " " packages)
    message(WARNING "Missing: ${tools}. The tests that call them will fail or be skipped. On Debian:\n"
                    "  sudo apt-get install ${packages}")
  endif()
endif()
