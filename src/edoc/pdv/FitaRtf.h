#pragma once

// The point of sale's tape as its rich edit saves it: RTF of its lines with their
// colour and weight, in the ANSI code page (Windows-1252) the point-of-sale programs
// read. The reader takes back what the writer wrote (and plain text, a line each), so
// that a stored tape can be continued.

#include <QString>

#include <vector>

#include "platform/ui/StdCtrls.h"

namespace edoc::pdv {

using LinhaFita = ui::TRichEdit::Line;

QString rtfDaFita(const std::vector<LinhaFita>& linhas);
std::vector<LinhaFita> linhasDoRtf(const QString& texto);

}  // namespace edoc::pdv
