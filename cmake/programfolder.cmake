# The installation keeps each program together with its files in one
# program folder, <prefix>/lib/songlade: the programs find their files
# (the New template, the guides, the welcome demonstration, the audio
# module, lyrimport's window) beside their own program file. <prefix>/bin
# holds symbolic links to the programs, and nothing else of ours.
set(SONGLADE_PROGRAM_DIR lib/songlade)

# Installs a program into the program folder and links it from bin/.
function(songlade_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${SONGLADE_PROGRAM_DIR})
  file(RELATIVE_PATH link_target /${CMAKE_INSTALL_BINDIR} /${SONGLADE_PROGRAM_DIR}/${target})
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(REMOVE \"\${bin}/${target}\")
    file(CREATE_LINK \"${link_target}\" \"\${bin}/${target}\" SYMBOLIC)
    message(STATUS \"Installing: \${bin}/${target} -> ${link_target}\")
  ")
endfunction()

# Files that lie beside the programs: copied beside them in the build tree
# (bin/) at configure time, and installed into the program folder.
function(songlade_files_beside_programs)
  foreach(file IN LISTS ARGN)
    get_filename_component(name ${file} NAME)
    configure_file(${file} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name} COPYONLY)
  endforeach()
  install(FILES ${ARGN} DESTINATION ${SONGLADE_PROGRAM_DIR})
endfunction()
