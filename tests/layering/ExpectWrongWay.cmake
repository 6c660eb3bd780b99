# Runs CheckIncludes.cmake on the small tree in wrong-way/, where every kind of wrong include
# occurs once beside allowed ones, and fails unless exactly those are reported and the check fails.
# Usage: cmake -DCHECK=<CheckIncludes.cmake> -DROOT=<wrong-way tree> -P ExpectWrongWay.cmake
cmake_minimum_required(VERSION 3.25)

set(expected
  "wrong-way include: compat/Chars.h -> sim/Point.h"
  "Qt in compat: compat/Chars.h -> <QString>"
  "Qt in sim: sim/Math.h -> <QString>"
  "wrong-way include: sim/Point.h -> window/MainWndo.h"
  "wrong-way include: sim/Point.h -> io/Lesson.h"
  "wrong-way include: io/Lesson.h -> gui/Canvas.h"
  "Qt in io: io/Lesson.h -> <QJsonDocument>"
  "Qt in graphics: graphics/Raster.h -> <QImage>"
  "wrong-way include: graphics/Raster.h -> plot/Axis.h"
  "plot sees QPainter: plot/Axis.cpp -> plot/Axis.h -> window/MainWndo.h -> gui/Painting.h -> <QPainter>"
  "wrong-way include: plot/Axis.h -> window/MainWndo.h"
  "wrong-way include: plot/Axis.h -> gui/Canvas.h"
  "plot sees QPainter: plot/Axis.h -> window/MainWndo.h -> gui/Painting.h -> <QPainter>"
  "wrong-way include: plot/Legend.h -> orbitplot/Scene.h"
  "Qt in plot: plot/Legend.h -> <QWidget>"
  "wrong-way include: orbitplot/Scene.h -> window/KeptOrbits.h"
  "Qt in orbitplot: orbitplot/Scene.h -> <QRect>"
  "wrong-way include: session/Session.h -> window/MainWndo.h"
  "Qt in session: session/Session.h -> <QTimer>"
  "wrong-way include: gui/Canvas.h -> window/MainWndo.h"
  "wrong-way include: web/Page.cpp -> gui/Canvas.h"
  "Qt in web: web/Page.cpp -> <QWidget>"
)

execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${ROOT} -P "${CHECK}"
                RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE ignored)
string(REGEX MATCHALL "[^\n]+ -> [^\n]+" reported "${output}")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with wrong-way includes")
endif()
if(NOT reported STREQUAL expected)
  list(JOIN reported "\n  " got)
  message(FATAL_ERROR "the check reported:\n  ${got}")
endif()
