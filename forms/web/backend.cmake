# SPDX-License-Identifier: MIT

# The form library in the browser, on Emscripten's HTML5 API and the page's own JavaScript
# (page.js); included where the library is defined.
target_sources(forms PRIVATE web/application.cpp web/form_window.cpp web/page_pixels.cpp)
set(Script ${CMAKE_CURRENT_LIST_DIR}/page.js)
target_link_options(forms INTERFACE "SHELL:--js-library ${Script}")
set_property(TARGET forms APPEND PROPERTY INTERFACE_LINK_DEPENDS ${Script})

include(described_window.cmake)

# Makes a program of the form library (a script and its WebAssembly) into its page, NAME.html beside
# it: page.html with both in it (make_page.mjs). Emscripten's own pages go through an HTML minifier
# that Debian's Emscripten cannot run, and embed the WebAssembly as base64 that is four thirds of
# its size.
function(forms_make_page Target)
    set(Directory ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    # The page's Module gives the script only these three (page.html): it reads no other setting.
    # The page calls main itself, once the runtime is up: Emscripten's own call ends a main that
    # has returned by throwing, to stop the program, and the page's program goes on in the page.
    target_link_options(${Target} PRIVATE -sENVIRONMENT=web -sSINGLE_FILE=0 -sINVOKE_RUN=0
        -sINCOMING_MODULE_JS_API=instantiateWasm,onAbort,onRuntimeInitialized)
    add_custom_command(TARGET ${Target} POST_BUILD
                       COMMAND ${NODE_JS_EXECUTABLE} ${Directory}/make_page.mjs
                               ${Directory}/page.html $<TARGET_FILE:${Target}>
                               ${CMAKE_CURRENT_BINARY_DIR}/${Target}.wasm
                               ${CMAKE_CURRENT_BINARY_DIR}/${Target}.html
                       BYPRODUCTS ${CMAKE_CURRENT_BINARY_DIR}/${Target}.html
                       COMMENT "Making ${Target} into its page ${Target}.html" VERBATIM)
    set_property(TARGET ${Target} APPEND PROPERTY LINK_DEPENDS ${Directory}/page.html
                                                               ${Directory}/make_page.mjs)
endfunction()
