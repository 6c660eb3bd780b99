#pragma once

#include "io/OptionParser.h"
#include "sim/OrbitStart.h"

// The options that choose a start, shared by every program that takes one so that the names,
// ranges and messages are the same everywhere:
//   --r0 R  --omfrac F  --spin A  --newton  --tdiv N
// Each value is checked against StartLimits as it is read, and --spin other than 0 with
// --newton is refused once all are read. Whether the start then has a circular orbit is
// checkStart's question, not the parser's. The parser stores into start, which must outlive
// it; the fields keep their values where no option is given.
//
//   OrbitStart start;
//   OptionParser parser;
//   addStartOptions(parser, start);
//   parser.addStop("--help", "show this text");
//   const Result<OptionParser::Parsed> parsed = parser.parse(arguments);
void addStartOptions(OptionParser& parser, OrbitStart& start);
