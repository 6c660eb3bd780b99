# Checks every #include of the libraries under ROOT against the arrows between them. The core,
# which builds without Qt, is compat (the portability layer), sim, io, graphics (the drawing
# core), plot, orbitplot and session:
#   session -> io -> sim -> compat, session -> orbitplot -> plot -> graphics, orbitplot -> sim,
#   graphics -> io for its one result form;
# the desktop shell stands on it: gui (Qt's painter, widgets and services) -> plot, graphics, io;
#   video (animations through FFmpeg) -> graphics, io; window -> gui and the whole core, app above
#   window, tools -> gui, video and the core for its pictures and their legends;
# the browser's shell, web, stands on the core alone.
# No core library nor web includes a Qt header, and nothing in plot sees <QPainter>, not even
# through a header it includes.
# Usage: cmake -DROOT=<source tree> -P CheckIncludes.cmake
# Prints one line per wrong-way include and fails when there is any.
cmake_minimum_required(VERSION 3.25)

set(layers compat sim io graphics plot orbitplot session gui video window app tools web)
set(core compat sim io graphics plot orbitplot session)
set(allowed_compat compat)
set(allowed_sim sim compat)
set(allowed_io io sim compat)
set(allowed_graphics graphics io compat)
set(allowed_plot plot graphics)
set(allowed_orbitplot orbitplot plot graphics sim)
set(allowed_session session orbitplot plot graphics io sim)
set(allowed_gui gui plot graphics io)
set(allowed_window window session gui video io orbitplot plot graphics sim)
set(allowed_app app window session gui video io orbitplot plot graphics sim)
set(allowed_video video graphics io)
set(allowed_tools tools gui video session io sim compat orbitplot plot graphics)
set(allowed_web web ${core})

# The includes of a file: quoted ones as written, angle ones with a leading "<".
function(includes_of file out)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  set(found "")
  foreach(line IN LISTS lines)
    if(line MATCHES "include[ \t]*\"([^\"]+)\"")
      list(APPEND found "${CMAKE_MATCH_1}")
    elseif(line MATCHES "include[ \t]*<([^>]+)>")
      list(APPEND found "<${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The chain of project headers by which file reaches <QPainter>, or "" when it does not.
function(painter_chain file out)
  get_property(known GLOBAL PROPERTY "painter_${file}" SET)
  if(known)
    get_property(chain GLOBAL PROPERTY "painter_${file}")
    set(${out} "${chain}" PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL PROPERTY "painter_${file}" "") # a cycle ends here
  includes_of("${ROOT}/${file}" incs)
  set(chain "")
  foreach(inc IN LISTS incs)
    if(inc MATCHES "^<(QPainter|QtGui/QPainter)$")
      set(chain "<QPainter>")
      break()
    elseif(NOT inc MATCHES "^<" AND EXISTS "${ROOT}/${inc}")
      painter_chain("${inc}" sub)
      if(sub)
        set(chain "${inc} -> ${sub}")
        break()
      endif()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY "painter_${file}" "${chain}")
  set(${out} "${chain}" PARENT_SCOPE)
endfunction()

if(NOT DEFINED ROOT OR NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "CheckIncludes: ROOT must name the source tree")
endif()

set(wrong 0)
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  list(SORT files)
  foreach(file IN LISTS files)
    includes_of("${ROOT}/${file}" incs)
    foreach(inc IN LISTS incs)
      if(inc MATCHES "^([a-z]+)/" AND CMAKE_MATCH_1 IN_LIST layers
         AND NOT CMAKE_MATCH_1 IN_LIST allowed_${layer})
        message("wrong-way include: ${file} -> ${inc}")
        math(EXPR wrong "${wrong} + 1")
      elseif((layer IN_LIST core OR layer STREQUAL "web") AND inc MATCHES "^<Q")
        message("Qt in ${layer}: ${file} -> ${inc}>")
        math(EXPR wrong "${wrong} + 1")
      endif()
    endforeach()
    if(layer STREQUAL "plot")
      painter_chain("${file}" chain)
      if(chain)
        message("plot sees QPainter: ${file} -> ${chain}")
        math(EXPR wrong "${wrong} + 1")
      endif()
    endif()
  endforeach()
endforeach()

if(wrong GREATER 0)
  message(FATAL_ERROR "${wrong} include(s) against the layering")
endif()
