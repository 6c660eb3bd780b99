#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The texts a user reads, for code that knows no toolkit, from the physics up. A text is written
// in English where it is made, inside a local tr() that names its context, so that Qt Linguist's
// lupdate gathers it into the translations as it gathers the windows' own:
//
//     namespace Legend {
//     using std::string; // a function returning std::string would put its texts under "std"
//     string tr(const char* source) { return translate("Legend", source); }
//     }
//
// and it reaches the user through the translator installed, which knows the language: the
// services' Translate once services are installed (graphics/Services.cpp), the English source
// until then and in a program that has none.
std::string translate(const char* context, const char* source);

// Who answers translate(); returns the one answering before. Null puts back the English source.
using Translator = std::string (*)(const char* context, const char* source);
Translator SetTranslator(Translator translator);

// text with its markers %1 .. %9 replaced by args[0] .. args[8] in one pass, as QString::arg
// fills them, so that an argument holding a marker is left as it is; a marker without its
// argument stays.
std::string fillIn(std::string_view text, std::initializer_list<std::string_view> args);
