# Copyright 2026 The Agregar y borrar Items authors
#
# SPDX-License-Identifier: MIT

# The hardening of release builds (Release, RelWithDebInfo, MinSizeRel): the stack protector, the
# checked forms of the C library's functions, stack clash probes, branch-target marks, and
# relocations made read-only and bound at start. Debug builds keep -O0, at which the checked
# functions do not work.
set(hardened_configurations Release,RelWithDebInfo,MinSizeRel)

if(WIN32)
  # MinGW's stack protector; with -static its library, libssp, is linked into the executable.
  # Windows' own protections, address randomisation with high-entropy addresses and
  # no-execute data, are the linker's defaults.
  add_compile_options($<$<CONFIG:${hardened_configurations}>:-fstack-protector-strong>)
  add_link_options($<$<CONFIG:${hardened_configurations}>:-fstack-protector-strong>)
  return()
endif()

# On Debian, the flags are those dpkg-buildflags gives a package that asks for every hardening
# feature, so that the program follows the distribution when its choice changes. Only what the
# hardening features add is taken: the build type keeps its own optimisation and debugging
# flags, and the sources their paths.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(STATUS "No dpkg-buildflags: the build is not hardened")
  return()
endif()

function(dpkg_buildflags options flag result)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${options} ${DPKG_BUILDFLAGS} --get ${flag}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(value UNIX_COMMAND "${value}")
  set(${result} ${value} PARENT_SCOPE)
endfunction()

function(hardening_flags flag result)
  dpkg_buildflags(hardening=+all ${flag} hardened)
  dpkg_buildflags(hardening=-all ${flag} plain)
  if(plain)
    list(REMOVE_ITEM hardened ${plain})
  endif()
  set(${result} ${hardened} PARENT_SCOPE)
endfunction()

hardening_flags(CPPFLAGS preprocessor_flags)
hardening_flags(CXXFLAGS compiler_flags)
hardening_flags(LDFLAGS linker_flags)

# Stack clash probes and x86 branch-target marks are hardening features of later dpkg-buildflags
# (stackclash, branch); where this one does not know them yet, the compiler's own flags for them
# are added, as those versions add them.
execute_process(COMMAND ${DPKG_BUILDFLAGS} --query-features hardening
                OUTPUT_VARIABLE known_features COMMAND_ERROR_IS_FATAL ANY)
include(CheckCXXCompilerFlag)
foreach(feature_and_flag stackclash=-fstack-clash-protection branch=-fcf-protection)
  string(REPLACE "=" ";" feature_and_flag ${feature_and_flag})
  list(GET feature_and_flag 0 feature)
  list(GET feature_and_flag 1 flag)
  if(NOT known_features MATCHES "Feature: ${feature}\n")
    check_cxx_compiler_flag(${flag} compiler_has_${feature})
    if(compiler_has_${feature})
      list(APPEND compiler_flags ${flag})
    endif()
  endif()
endforeach()

foreach(flag IN LISTS preprocessor_flags compiler_flags)
  add_compile_options($<$<CONFIG:${hardened_configurations}>:${flag}>)
endforeach()
foreach(flag IN LISTS linker_flags)
  add_link_options($<$<CONFIG:${hardened_configurations}>:${flag}>)
endforeach()
list(JOIN preprocessor_flags " " shown_preprocessor_flags)
list(JOIN compiler_flags " " shown_compiler_flags)
list(JOIN linker_flags " " shown_linker_flags)
message(STATUS "Hardened release builds: ${shown_preprocessor_flags} ${shown_compiler_flags} ${shown_linker_flags}")
