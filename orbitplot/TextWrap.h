#pragma once

#include <string>
#include <vector>

class Graphics;

// text cut into lines no wider than width in g's present text state, between the pieces that
// separator joins (", " between a legend's values, " " between a note's words). A line that goes
// on ends in the separator's mark (its text without the trailing spaces, "," of ", ") and is
// measured with it. A piece wider than width has a line of its own, wider than width: the caller
// that needs it narrower chooses a smaller text.
std::vector<std::string> wrapText(Graphics& g, const std::string& text, double width,
                                  const std::string& separator);
