# cmake --install puts each program with its files in the program folder
# <prefix>/lib/songlade and a symbolic link to each program in <prefix>/bin,
# and nothing else there; the programs run through their links. The build
# tree keeps the same files beside its programs.
# Run with -DBUILD_DIR=... -DPREFIX=... -DSOURCE_DIR=...
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(result)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(programs lyredit lyrimport penmark)
set(folder ${PREFIX}/lib/songlade)
set(shipped
    editor/Normal.lrcm editor/README.TXT editor/LEGGIMI.TXT
    welcome/Welcome.lrc welcome/Welcome.MP3
    welcome/frst000.tmp welcome/frst001.tmp welcome/frst002.tmp welcome/frst003.tmp)

function(check_same file source)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing")
  endif()
  file(SHA256 ${file} got)
  file(SHA256 ${source} want)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "${file} differs from ${source}")
  endif()
endfunction()

# bin/ holds the links and nothing else.
file(GLOB in_bin RELATIVE ${PREFIX}/bin ${PREFIX}/bin/*)
list(SORT in_bin)
if(NOT in_bin STREQUAL "lyredit;lyrimport;penmark")
  message(FATAL_ERROR "bin/ holds ${in_bin}, not the three links")
endif()
foreach(program IN LISTS programs)
  set(link ${PREFIX}/bin/${program})
  if(NOT IS_SYMLINK ${link})
    message(FATAL_ERROR "${link} is not a symbolic link")
  endif()
  file(READ_SYMLINK ${link} target)
  if(IS_ABSOLUTE ${target})
    message(FATAL_ERROR "${link} points to ${target}: the installation could not move")
  endif()
  get_filename_component(real ${link} REALPATH)
  file(REAL_PATH ${folder}/${program} expected)
  if(NOT real STREQUAL expected)
    message(FATAL_ERROR "${link} leads to ${real}, not to the program folder")
  endif()
endforeach()

foreach(name lyrimport_window.so songlade_audio.so)
  if(NOT EXISTS ${folder}/${name})
    message(FATAL_ERROR "${name} is not in ${folder}")
  endif()
endforeach()
foreach(file IN LISTS shipped)
  get_filename_component(name ${file} NAME)
  check_same(${folder}/${name} ${SOURCE_DIR}/assets/${file})
endforeach()

# Through its link each program finds what lies beside it: lyredit
# answers, lyrimport converts (its window module and run path point into
# the program folder, not into bin/).
execute_process(COMMAND ${PREFIX}/bin/lyredit --version OUTPUT_VARIABLE version
    RESULT_VARIABLE result)
if(result OR NOT version MATCHES "^lyredit [0-9.]+\n$")
  message(FATAL_ERROR "bin/lyredit --version: ${result} ${version}")
endif()
file(WRITE ${PREFIX}/in.txt "line\r\n")
execute_process(COMMAND ${PREFIX}/bin/lyrimport ${PREFIX}/in.txt ${PREFIX}/out.lrc
    RESULT_VARIABLE result)
file(READ ${PREFIX}/out.lrc converted HEX)
if(result OR NOT converted STREQUAL "5b30303a30305d6c696e650d0a") # [00:00]line CR LF
  message(FATAL_ERROR "bin/lyrimport did not convert: ${result}")
endif()

# The build tree: the same files beside its programs. The markers are left
# out, since a start of the build's lyredit may have used them.
foreach(file IN LISTS shipped)
  get_filename_component(name ${file} NAME)
  if(NOT name MATCHES "^frst")
    check_same(${BUILD_DIR}/bin/${name} ${SOURCE_DIR}/assets/${file})
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
