// The pure texts of a coupon's TX2 document and batch: the document kind, the card
// brands of the payment rows, the batch lines and the e-mail lines.

#include "src/edoc/pdv/TiposPDV.h"

#include <QRegularExpression>

namespace edoc::pdv {

namespace {

// Tested in this order; "%" stands for any text.
struct Bandeira {
    const char* padrao;
    const char* codigo;
};
// The first match wins, so a name that contains another must come before it: "ALELO" contains
// "ELO" and "HIPERCARD" contains "HIPER". With ELO first, an Alelo card would get 06 instead of
// 10.
constexpr Bandeira kBandeiras[] = {
    {"VISA", "01"},         {"MASTERCARD", "02"}, {"AMERICAN%EXPRESS", "03"}, {"SOROCRED", "04"},
    {"DINERS%CLUB", "05"},  {"ALELO", "10"},      {"ELO", "06"},              {"HIPERCARD", "07"},
    {"AURA", "08"},         {"CABAL", "09"},      {"BANES CARD", "11"},       {"CALCARD", "12"},
    {"CREDZ", "13"},        {"DISCOVER", "14"},   {"GOODCARD", "15"},         {"GREENCARD", "16"},
    {"HIPER", "17"},        {"JCB", "18"},        {"MAIS", "19"},             {"MAXVAN", "20"},
    {"POLICARD", "21"},     {"REDECOMPRAS", "22"}, {"SODEXO", "23"},          {"VALECARD", "24"},
    {"VEROCHEQUE", "25"},   {"VR", "26"},         {"TICKET", "27"},
};

// Looks for the pieces between "%" signs in order, each from the end of the one before. For
// "AMERICAN EXPRESS" the first piece is found at 0, the search resumes at 8 and finds "EXPRESS" at
// 9. Text before, between and after the pieces is ignored.
bool contemPadrao(const QString& texto, const QString& padrao) {
    qsizetype inicio = 0;
    for (const QString& peca : padrao.split(u'%')) {
        const qsizetype pos = texto.indexOf(peca, inicio);
        if (pos < 0) return false;
        inicio = pos + peca.size();
    }
    return true;
}

}  // namespace

QString textoTipoEnvio(TTipoEnvioNFCe tipo) {
    return tipo == TTipoEnvioNFCe::teNFCE ? QStringLiteral("NFCE") : QStringLiteral("NFE");
}

QString bandeiraCartao(const QString& descricao) {
    const QString texto = descricao.toUpper();
    for (const Bandeira& b : kBandeiras)
        if (contemPadrao(texto, QString::fromLatin1(b.padrao))) return QString::fromLatin1(b.codigo);
    return QStringLiteral("99");
}

QString sqlBandeiraCartao(const QString& expressao) {
    // The WHEN branches keep the table's order, so SQL picks the same first match as
    // bandeiraCartao. In '%%2%' the outer signs stay as LIKE wildcards around the pattern, giving
    // '%VISA%' for the first row.
    QString sql = QStringLiteral("CASE");
    for (const Bandeira& b : kBandeiras)
        sql += QStringLiteral(" WHEN UPPER(%1) LIKE '%%2%' THEN '%3'")
                   .arg(expressao, QString::fromLatin1(b.padrao), QString::fromLatin1(b.codigo));
    return sql + QStringLiteral(" ELSE '99' END");
}

bool ignorarModoNFCe(TTipoEnvioNFCe tipo, const QString& chaveArmazenada, std::int16_t codigoEmissao) {
    // The size test must come first, because at(34) needs at least 35 characters. A key with "9"
    // there and emission code 1 gives true; the same key with code 9 gives false.
    if (tipo != TTipoEnvioNFCe::teNFCE || chaveArmazenada.size() < 35) return false;
    const QChar tipoChave = chaveArmazenada.at(34);
    return tipoChave == u'9' && QString::number(codigoEmissao) != QString(tipoChave);
}

QStringList loteCupom(double numeroLote, const QStringList& documento, bool ignorarModo) {
    // Format 'f' with no decimals keeps large numbers whole: 1234567 would come out as 1.23457e+06
    // in the default format.
    QStringList lote{QStringLiteral("Formato=tx2"), QStringLiteral("NumLote=") + QString::number(numeroLote, 'f', 0)};
    lote << documento;
    if (ignorarModo) lote << QStringLiteral("ignorarmodo=true");
    return lote;
}

QStringList linhasEmailCupom(const QString& email, TTipoEnvioNFCe tipo) {
    if (email.trimmed().isEmpty()) return {};
    const bool nfe = tipo != TTipoEnvioNFCe::teNFCE;
    return {QStringLiteral("EmailDestinatario=") + email,
            nfe ? QStringLiteral("Assunto= Você recebeu uma NF-e!") : QStringLiteral("Assunto= Você recebeu uma NFC-e!"),
            nfe ? QStringLiteral("Texto=Segue em anexo o XML e o PDF da NF-e")
                : QStringLiteral("Texto=Segue em anexo o XML e o PDF da NFC-e"),
            QStringLiteral("AnexaPDF=1")};
}

QString ReplaceCaracteres(const QString& value) {
    // The two strings are paired by position, so they must keep the same length: "ç" at index 1
    // becomes "c" at index 1. A character that is not listed stays as it is.
    static const QString origem = QStringLiteral("áçéíóúàèìòùâêîôûãõËÜÁÇÉÍÓÚÀÈÌÒÙÂÊÎÔÛÃÕËÜºª");
    static const QString destino = QStringLiteral("aceiouaeiouaeiouaoeuACEIOUAEIOUAEIOUAOEU..");
    QString texto = value;
    for (QChar& c : texto) {
        const qsizetype pos = origem.indexOf(c);
        if (pos >= 0) c = destino.at(pos);
    }
    return texto;
}

}  // namespace edoc::pdv
