# The maker-wide program roster the editor joins at every start. Included by
# the editor's CMakeLists.txt: include(${CMAKE_CURRENT_SOURCE_DIR}/roster.cmake)
add_library(songlade_roster STATIC
    ${CMAKE_CURRENT_LIST_DIR}/starts/roster.h ${CMAKE_CURRENT_LIST_DIR}/starts/roster.cpp
)
target_include_directories(songlade_roster PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(songlade_roster PUBLIC songlade_platform)
