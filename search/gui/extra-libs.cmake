# The progress dialogs fill a tab page, and the Deep Search dialog and panel talk to the
# main window (configured after this folder, so linked by name).
if(TARGET quarvel_tabview_gui)
  target_link_libraries(quarvel_search_gui PUBLIC quarvel_tabview_gui)
endif()
target_link_libraries(quarvel_search_gui PUBLIC quarvel_app)
# The two libraries call each other: let the linker see them often enough.
set_property(TARGET quarvel_search_gui PROPERTY LINK_INTERFACE_MULTIPLICITY 3)
