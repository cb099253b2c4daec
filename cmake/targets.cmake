# A library of every source in this folder and below, except those of programs (*main.cpp).
# The arguments after its name say what it links, and so what it may use.
function(latchkey_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} ${ARGN})
endfunction()
