#pragma once

// The processed document (nfeProc, cteProc) that a consult reply of the e-doc manager
// carries at the end of its line.

#include <QString>

namespace edoc {

// The tab the console works on decides the reply's last fields and the closing tag of
// the processed XML it carries.
enum class ContextoRetorno { NFe, NFSe, CTe, MDFe };

// The processed document at the start of the rest of a reply line: the first 9
// characters ("<![CDATA[") are dropped and the text runs up to the end of the closing
// tag ("</cteProc>" on CT-e, else "</nfeProc>"); empty when the tag is missing.
QString extrairXMLProcessado(const QString& texto, ContextoRetorno contexto);

}  // namespace edoc
