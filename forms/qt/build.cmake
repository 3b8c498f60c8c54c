# SPDX-License-Identifier: MIT

# What a build on the Qt backend brings besides the backend itself (backend.cmake); included at the
# top, before any target.
# The Debian package.
set(TRIANGLE_PACKAGING packaging)
# The X11 driver, with which the end-to-end tests and the benchmarks drive programs.
set(TRIANGLE_TEST_SUPPORT ${PROJECT_SOURCE_DIR}/tests/support/x11_driver.cmake)
# The suites of the program on a desktop; wine, the harness that drives Windows programs under
# Wine; web/pictures, the pictures the web build compares its page with.
set(TRIANGLE_TEST_FOLDERS support/desktop form wayland install e2e wine web/pictures)
