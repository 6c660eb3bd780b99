#pragma once

#include "io/OptionParser.h"
#include "sim/OrbitStart.h"

// The options that choose a start, shared by every program that takes one so that the names,
// ranges and messages are the same everywhere:
//   --r0 R  --omfrac F  --L L  --E E  --spin A  --newton  --tdiv N
// Each value is checked against StartLimits as it is read; once all are read, --spin other than
// 0 with --newton is refused, as are --E without --L and --L with --omfrac (a start by L,
// ConservedStart.h, or by the fraction of the circular speed, not both). Whether the start then has a circular orbit is
// checkStart's question, not the parser's. The parser stores into start, which must outlive
// it; the fields keep their values where no option is given.
//
//   OrbitStart start;
//   OptionParser parser;
//   addStartOptions(parser, start);
//   parser.addStop("--help", "show this text");
//   const Result<OptionParser::Parsed> parsed = parser.parse(arguments);
void addStartOptions(OptionParser& parser, OrbitStart& start);
