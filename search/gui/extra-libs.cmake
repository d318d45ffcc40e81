# The progress dialogs fill a tab page, and the Deep Search dialog and panel talk to the
# main window (configured after this folder, so linked by name).
if(TARGET quarvel_tabview_gui)
  target_link_libraries(quarvel_search_gui PUBLIC quarvel_tabview_gui)
endif()
target_link_libraries(quarvel_search_gui PUBLIC quarvel_app)
