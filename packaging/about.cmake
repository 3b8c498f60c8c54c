# SPDX-License-Identifier: MIT

# What every package says of the program, Debian's and Windows' alike: who makes it, where it
# lives, and the copyright holders and terms from LICENSE.
set(TRIANGLE_VENDOR "The Triangle developers")
set(TRIANGLE_HOMEPAGE "https://github.com/triangleapp/triangle"
    CACHE STRING "Where the project lives; the metainfo links to it and to its screenshot")
set(TRIANGLE_CONTACT "${TRIANGLE_VENDOR} <triangle@users.noreply.github.com>")

file(READ ${PROJECT_SOURCE_DIR}/LICENSE License)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
if(NOT License MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
    message(FATAL_ERROR "LICENSE: no line \"Copyright (c) YEAR HOLDERS\" before the terms")
endif()
set(TRIANGLE_COPYRIGHT ${CMAKE_MATCH_1})
set(TRIANGLE_LICENSE_TEXT ${CMAKE_MATCH_2})
