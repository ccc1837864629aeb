# Project-wide compile flags and the helpers that define one library per src/ folder.

add_library(hb_flags INTERFACE)
# -Wrestrict misfires on std::string concatenation in GCC 12 at -O3 (GCC bug 105329).
target_compile_options(hb_flags INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
target_compile_definitions(hb_flags INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
if(HB_SANITIZE)
  target_compile_options(hb_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(hb_flags INTERFACE -fsanitize=address,undefined)
  target_compile_definitions(hb_flags INTERFACE HB_SANITIZE)
endif()
if(HB_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "HB_FUZZ needs clang (the fuzz preset sets it)")
  endif()
  # Coverage for libFuzzer everywhere; only the fuzz targets link its main.
  target_compile_options(hb_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()

set(HB_ALL_LIBRARIES "" CACHE INTERNAL "")

# hb_library(NAME FOLDER [DEPS ...] [PRIVATE DEPS ...]): a static library of every .cpp under
# src/FOLDER. What follows PRIVATE is used by the library's own sources only: its headers stay out of
# the include path of everything that links the library.
function(hb_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PRIVATE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC hb_flags ${arg_UNPARSED_ARGUMENTS} PRIVATE ${arg_PRIVATE})
  set(HB_ALL_LIBRARIES ${HB_ALL_LIBRARIES} ${name} CACHE INTERNAL "")
endfunction()

# Components register themselves from static initialisers, so programs take every
# object file of the game's libraries, not only those something refers to.
function(hb_link_game target)
  target_link_libraries(${target} PRIVATE ${HB_ALL_LIBRARIES})
  set(archives "")
  foreach(lib ${HB_ALL_LIBRARIES})
    list(APPEND archives "$<TARGET_FILE:${lib}>")
  endforeach()
  target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${archives} "LINKER:--no-whole-archive")
endfunction()
