# The version text, configured from the project's version into a folder of its own and
# included as "shell/Version.h"; the command line tool, the picture writers and the fuzz build
# take it without the rest of shell/.
set(configured ${CMAKE_BINARY_DIR}/configured)
configure_file(${CMAKE_SOURCE_DIR}/shell/Version.h.in ${configured}/shell/Version.h @ONLY)
add_library(barwick_version INTERFACE)
target_include_directories(barwick_version INTERFACE ${configured})
