# The Power Tab export lives in powertab/, which is configured after this folder: link it by
# name when its export builder is part of the tree.
if(EXISTS ${CMAKE_SOURCE_DIR}/powertab/PowerTabExportBuilder.cpp)
  target_link_libraries(quarvel_tabview_gui PUBLIC quarvel_powertab)
  target_compile_definitions(quarvel_tabview_gui PRIVATE QUARVEL_HAVE_POWERTAB)
endif()
