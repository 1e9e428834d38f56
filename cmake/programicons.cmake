# A program's window icon is its menu entry's icon (assets/icons, drawn by
# make_icons.py), compiled into the program at the sizes a window uses as
# plain pixels, so that no image file is decoded while the program starts:
# widgets/programicon.h names the same sizes.
function(songlade_window_icon target program)
  set(files)
  foreach(side 16 22 24 32 48 64)
    list(APPEND files ${CMAKE_SOURCE_DIR}/assets/icons/window/${program}-${side}.rgba)
  endforeach()
  qt_add_resources(${target} ${program}_window_icon
      PREFIX /icons BASE ${CMAKE_SOURCE_DIR}/assets/icons/window FILES ${files})
endfunction()
