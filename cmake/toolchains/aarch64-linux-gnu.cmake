# SPDX-License-Identifier: MIT

# ARM64 Linux through Debian's cross compiler and its arm64 multiarch libraries (MPFR, GoogleTest).
# qemu-user runs the programs with the arm64 loader and libraries that multiarch installs.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
