# One target for each folder. A target's include path holds a link to its own folder and nothing else,
# so including a header of a folder that it does not use fails to compile.

set(QERL_PROGRAM_FOLDER ${CMAKE_BINARY_DIR}/bin)

function(qerl_expose target scope path)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()

function(qerl_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A header, or a folder of headers.
function(qerl_headers target path)
    cmake_parse_arguments(ARG "" "" USES ${ARGN})
    add_library(${target} INTERFACE)
    qerl_expose(${target} INTERFACE ${path})
    target_link_libraries(${target} INTERFACE ${ARG_USES})
endfunction()

# A folder that is linked into the program.
function(qerl_layer target folder)
    cmake_parse_arguments(ARG "" "" USES ${ARGN})
    qerl_sources(sources ${folder})
    add_library(${target} STATIC ${sources})
    qerl_expose(${target} PUBLIC ${folder})
    target_link_libraries(${target} PUBLIC ${ARG_USES})
endfunction()

# A folder that is loaded at run time from the program folder.
function(qerl_module target folder suffix)
    cmake_parse_arguments(ARG "" "" USES ${ARGN})
    qerl_sources(sources ${folder})
    add_library(${target} MODULE ${sources})
    qerl_expose(${target} PRIVATE ${folder})
    target_link_libraries(${target} PRIVATE ${ARG_USES})
    target_link_options(${target} PRIVATE LINKER:--version-script=${CMAKE_SOURCE_DIR}/cmake/module.map)
    if(NOT QERL_FUZZ) # clang leaves the sanitizers' routines to the program
        target_link_options(${target} PRIVATE LINKER:--no-undefined)
    endif()
    set_target_properties(${target} PROPERTIES
        PREFIX "" SUFFIX ${suffix} LIBRARY_OUTPUT_DIRECTORY ${QERL_PROGRAM_FOLDER})
    # Copied as a plain file: the program checks the core library's bytes.
    install(FILES $<TARGET_FILE:${target}> DESTINATION .)
endfunction()
