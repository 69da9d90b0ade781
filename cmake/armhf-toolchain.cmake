# Cross build for the printer's board: 32-bit ARM, hard-float Linux.
# The target's libraries come from Debian multiarch (the :armhf -dev packages
# under /usr/lib/arm-linux-gnueabihf), so no separate sysroot is needed.
# Qt's code generators (moc, rcc, uic, lrelease) run on the build machine and
# are this machine's own; programs the build runs itself (the picture
# renderer, the sample-job makers) and the tests go through qemu-arm.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)

# Libraries and packages of the target only; programs of the build machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/arm-linux-gnueabihf/pkgconfig:/usr/share/pkgconfig")
unset(ENV{PKG_CONFIG_PATH})

# Programs of the target (the build's own tools, the tests) run under
# qemu-arm, always through cmake/qemu-arm-contained.c, which the top
# CMakeLists.txt builds with the host's compiler and makes the emulator: a
# Qt program under plain qemu-arm can signal every process of the machine.
# The target's loader and libraries sit in multiarch folders (libc6:armhf),
# where qemu-arm finds them without a prefix.
find_program(QV61_QEMU_ARM qemu-arm)
# Qt's translation tools have no armhf CMake package of their own here; the
# build machine's package describes the native lrelease, which is what the
# build must run.
execute_process(COMMAND gcc -print-multiarch OUTPUT_VARIABLE _qv61_host_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(_qv61_host_multiarch AND EXISTS "/usr/lib/${_qv61_host_multiarch}/cmake/Qt5LinguistTools/Qt5LinguistToolsConfig.cmake")
  set(Qt5LinguistTools_DIR "/usr/lib/${_qv61_host_multiarch}/cmake/Qt5LinguistTools" CACHE PATH "Native Qt translation tools")
endif()
