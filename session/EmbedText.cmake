# Writes the file IN into the C++ source OUT as the string examplesLessonText, whole: a raw
# string whose delimiter the file must not hold.
# Usage: cmake -DIN=<file> -DOUT=<source> -P EmbedText.cmake
file(READ "${IN}" text)
string(FIND "${text}" ")quillon\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} holds the raw string's delimiter )quillon\"")
endif()
file(WRITE "${OUT}" "// Made by session/EmbedText.cmake from ${IN}.\nextern const char* const examplesLessonText;\nconst char* const examplesLessonText = R\"quillon(${text})quillon\";\n")
