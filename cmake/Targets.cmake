# driftline_library(NAME FOLDERS folder... [USES target...] [OWNS library...])
#
# A static library of every source below the folders. USES names the targets that its headers may include;
# OWNS names the third-party libraries that stay hidden behind it.
function(driftline_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES;OWNS" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_OWNS})
endfunction()

# driftline_program(NAME SOURCES pattern... USES target...)
function(driftline_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
endfunction()
