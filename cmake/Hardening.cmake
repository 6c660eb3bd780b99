# Release builds, and so the Debian package, take Debian's hardening flags from dpkg-buildflags:
# fortified string and memory functions, the stack protector, format checks and full RELRO with
# immediate binding. Its optimisation and debug flags are left out: the build type sets those.
# The sanitized test build has protections of its own and keeps its flags as they are; the
# WebAssembly build runs in the browser's sandbox, and its compiler knows no such flags.
if(EMSCRIPTEN OR QUILLON_SANITIZE OR NOT CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
  return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags (dpkg-dev) not found: the build is not hardened")
  return()
endif()

function(quillon_hardening_flags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O[0-9s]?|ffile-prefix-map=.*)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

quillon_hardening_flags(CPPFLAGS cppFlags)
quillon_hardening_flags(CXXFLAGS cxxFlags)
quillon_hardening_flags(LDFLAGS ldFlags)
add_compile_options(${cppFlags} ${cxxFlags})
add_link_options(${ldFlags})
message(STATUS "Hardening: ${cppFlags} ${cxxFlags} ${ldFlags}")
