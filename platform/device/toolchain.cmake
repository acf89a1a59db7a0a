# The handheld build: Debian's bare-metal ARM compiler with newlib, for the
# ARM926EJ-S processor. Use with
#   cmake -S . -B build-device -DCMAKE_TOOLCHAIN_FILE=platform/device/toolchain.cmake
# A missing compiler is installed by scripts/setup.sh device (as root; else it
# prints the apt-get command).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)

find_program(PADKIT_ARM_GCC arm-none-eabi-gcc)
if(NOT PADKIT_ARM_GCC)
  execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/../../scripts/setup.sh" device
                  RESULT_VARIABLE padkit_setup_result)
  if(NOT padkit_setup_result EQUAL 0)
    message(FATAL_ERROR "The ARM cross toolchain is missing (scripts/setup.sh device).")
  endif()
  unset(PADKIT_ARM_GCC CACHE)
  find_program(PADKIT_ARM_GCC arm-none-eabi-gcc REQUIRED)
endif()
set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
# No operating system to run a test program on: probe by compiling only.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(padkit_device_flags "-mcpu=arm926ej-s -marm -fno-short-enums")
# Extra include folders for every source, such as the handheld runtime's
# headers (-DPADKIT_DEVICE_INCLUDE_DIRS="DIR;DIR"): searched before the C
# library's own, and without touching the flags above.
set(PADKIT_DEVICE_INCLUDE_DIRS "${PADKIT_DEVICE_INCLUDE_DIRS}" CACHE STRING
  "Extra include folders for the handheld build (the runtime's headers)")
set(CMAKE_C_STANDARD_INCLUDE_DIRECTORIES ${PADKIT_DEVICE_INCLUDE_DIRS})
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${PADKIT_DEVICE_INCLUDE_DIRS})
set(CMAKE_C_FLAGS_INIT "${padkit_device_flags}")
set(CMAKE_CXX_FLAGS_INIT "${padkit_device_flags} -fno-exceptions -fno-rtti")
set(CMAKE_C_FLAGS_MINSIZEREL_INIT "-Os")
set(CMAKE_CXX_FLAGS_MINSIZEREL_INIT "-Os")
set(CMAKE_BUILD_TYPE MinSizeRel CACHE STRING "")
set(PADKIT_PLATFORM device CACHE STRING "" FORCE)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
