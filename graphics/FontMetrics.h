#pragma once

#include "graphics/FontFace.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

// The pixel size a text state's size asks for: rounded, and held within 1 .. 1000 (NaN gives 1),
// so that no font engine sees a size it cannot use.
int PixelSizeOf(double size);

// Whether family names the font whose Latin letters stand for Greek ones.
bool IsSymbolFamily(std::string_view family);

// The Greek letter that the Symbol encoding assigns to Latin letter c (a -> α, b -> β, ...);
// any other character as it is.
char32_t SymbolToGreek(char32_t c);

// The files of a family's regular, bold, italic and bold italic faces.
struct FaceFiles;

// The one source of the plot's text measures, on every platform: read from the font files of
// the faces that its family names stand for, so that a layout is the same to the pixel wherever
// it is made. The files are fonts-urw-base35's, the stand-ins for the faces the layout was drawn
// for, and the ones fontconfig gives Qt for these names:
// - "Helvetica", and "System" or no name (the application's font, which the window sets to
//   Helvetica): Nimbus Sans;
// - "Times": Nimbus Roman;
// - "Symbol": its Latin letters as Greek ones (SymbolToGreek), measured in the first of Standard
//   Symbols PS and Nimbus Roman whose regular face has every one of those letters.
// Names are matched without regard to case. Each in a regular, bold, italic and bold italic face.
// Other families are not known here; a file that is missing or no font leaves its faces unknown
// too, and is reported once. Safe to use from several threads.
class FontMetrics {
public:
    using Report = std::function<void(const std::string& message)>;

    // Reads the faces' files from directory, each when it is first needed; report hears why a file
    // gives no face.
    FontMetrics(std::string directory, Report report);

    // The face that family, bold and italic name; none when the family is not known here or its
    // file gives no face.
    const FontFace* Face(std::string_view family, bool bold, bool italic);
    // The name of the file in the directory that Face reads for family, bold and italic; none
    // when the family is not known here. A platform that draws text itself with the same files
    // (a browser's canvas) draws in the face that measures it.
    std::optional<std::string> FileOf(std::string_view family, bool bold, bool italic);

    // The width of UTF-8 text in pixels at size (as PixelSizeOf takes it), and the height of a
    // line; none where Face gives none or, for a width, the face lacks a character of the text.
    // Line ends and Unicode's invisible format characters (a soft hyphen, joiners, direction
    // marks) have no width, as Qt's shaping hides them.
    std::optional<double> StringWidth(std::string_view family, double size, bool bold, bool italic,
                                      std::string_view text);
    std::optional<double> TextHeight(std::string_view family, double size, bool bold, bool italic);

private:
    // The files of the faces that family names, or null.
    const FaceFiles* filesOf(std::string_view family);
    // The face in file (a name in the directory), read once; null when there is none.
    const FontFace* faceIn(const char* file);
    // The files the Greek letters of a Symbol run are measured in.
    const FaceFiles* greekFiles();

    std::string m_directory;
    Report m_report;
    std::mutex m_mutex;
    std::map<std::string, std::optional<FontFace>, std::less<>> m_faces; // by file name
    std::once_flag m_greekChosen;
    const FaceFiles* m_greek = nullptr;
};
