#pragma once

#include "tools/TraceOptions.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

// The tool's own parse of these arguments, in process; the UTF-8 texts are kept alive for the
// views the parser takes.
inline Result<ParsedArguments> parse(const QStringList& arguments)
{
    std::vector<std::string> texts;
    for (const QString& argument : arguments)
        texts.push_back(argument.toStdString());
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return parseTraceArguments(views);
}
