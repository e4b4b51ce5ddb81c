#pragma once

// The NF-e emission forms of the console's mode box and the texts the e-doc manager
// answers about them: the service status, a mode change, its configuration lines and
// the contingency registration a consult line reports. Pure functions of their texts.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace edoc {

// The emission form the mode box stands on (the tpEmis code of the NF-e standard).
struct TFormaEmissao {
    std::int16_t codigo = 1;
    QString descricao = QStringLiteral("Normal");
    QString MotivoContingencia;
};

// The second item of the box is always FS-DA whatever its text says (it may read
// "FS-DA (Desabilitado)"); the others go by their text: "SVC-AN" 6, "SVC-RS" 7,
// "EPEC" 4; anything else is the normal form.
TFormaEmissao formaEmissaoDoModo(int itemIndex, const QString& texto);

// The reasons of a company's setting, separated by ";": each piece trimmed, the blank
// ones left out, in their order.
QStringList motivosContingencia(const QString& texto);

// The manager's word for a mode of the box: "FS-DA" "FSDA", "SVC-AN" "SVCAN",
// "SVC-RS" "SVCRS"; "Normal" and "EPEC" as they are.
QString palavraModoManager(const QString& descricao);

// The item of the box a mode word of the status selects (exact words, case included:
// the manager writes "Normal"); -1 leaves the box as it is.
int indiceModoStatus(const QString& palavra);

// The status reply of the manager: the environment, the mode word and the texts of the
// contingency (SCAN) and normal (SEFAZ) services, each service's text without its
// three-digit code and separator (`salto` characters after the service's key; the
// NF-e status the points of sale read carries a longer prefix).
struct StatusServico {
    QString ambiente;
    QString modo;
    QString scan;
    QString sefaz;
};
StatusServico lerStatusServico(const QString& retorno, int salto = 4);

// The outcome a mode-change reply reports: the text after its first delimiter, trimmed.
QString textoRetornoModo(const QString& retorno, const QString& delimitador);

// The value of a "name=value" line of the manager's configuration (GetConfig); empty
// when the line is missing.
QString valorConfiguracao(const QString& retorno, const QString& nome);

// Whether a reply line (upper-cased) tells that a document was registered in the
// contingency of the given mode: FS-DA "REGISTRADA" and "999", CONTINGENCIA
// "REGISTRADA", DPEC "DPEC", "124" and "RECEBIDO", EPEC "EPEC", "124" and
// "RECEBIDO" or "ENVIAD".
bool registradaEmContingencia(const QString& modo, const QString& linhaMaiuscula);

// The mode word of a CT-e status reply's "MODOATUAL=" text: judged on its first ten
// characters upper-cased, "NORMAL" takes six characters of the text, "FSDA" four,
// "SVCRS" and "SVCSP" five, trimmed; anything else an empty word.
QString palavraModoCTe(const QString& modoAtual);

}  // namespace edoc
