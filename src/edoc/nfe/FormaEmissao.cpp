/*
 * Turns the mode box's item and the manager's reply texts into small values, with no state between
 * calls. The form built from the box gives a description, and that description is the key for the
 * manager's word and for the registration test, so the spellings must match across these
 * functions. Replies are read by searching for literal, mostly case-sensitive keys, and a missing
 * key gives an empty or unchanged text instead of an error.
 */
#include "src/edoc/nfe/FormaEmissao.h"

namespace edoc {

namespace {

// The text after `chave` (and `salto` more characters); without the key, the text as
// it is.
QString depoisDe(const QString& texto, const QString& chave, int salto = 0) {
    const qsizetype pos = texto.indexOf(chave);
    return pos < 0 ? texto : texto.mid(pos + chave.size() + salto);
}

// The text before `marca`, bars and semicolons blanked, trimmed; empty without the mark.
QString secao(const QString& texto, const QString& marca) {
    const qsizetype pos = texto.indexOf(marca);
    if (pos < 0) return {};
    QString valor = texto.left(pos);
    valor.replace(u'|', u' ');
    valor.replace(u';', u' ');
    return valor.trimmed();
}

}  // namespace

TFormaEmissao formaEmissaoDoModo(int itemIndex, const QString& texto) {
    TFormaEmissao forma;
    // The index is tested before the text, so a label with a suffix still yields the bare "FS-DA"
    // that palavraModoManager compares exactly.
    if (itemIndex == 1) {
        forma.codigo = 5;
        forma.descricao = QStringLiteral("FS-DA");
    } else if (texto == u"SVC-AN") {
        forma.codigo = 6;
        forma.descricao = texto;
    } else if (texto == u"SVC-RS") {
        forma.codigo = 7;
        forma.descricao = texto;
    } else if (texto == u"EPEC") {
        forma.codigo = 4;
        forma.descricao = texto;
    }
    return forma;
}

QStringList motivosContingencia(const QString& texto) {
    QStringList motivos;
    for (const QString& peca : texto.split(u';')) {
        const QString motivo = peca.trimmed();
        if (!motivo.isEmpty()) motivos << motivo;
    }
    return motivos;
}

QString palavraModoManager(const QString& descricao) {
    if (descricao == u"FS-DA") return QStringLiteral("FSDA");
    if (descricao == u"SVC-AN") return QStringLiteral("SVCAN");
    if (descricao == u"SVC-RS") return QStringLiteral("SVCRS");
    return descricao;
}

// The numbers follow the order in which carregarModosNFe fills the box: Normal, FS-DA, one SVC
// item, EPEC. Both SVC words therefore share 2, and reordering the box means changing them here.
int indiceModoStatus(const QString& palavra) {
    if (palavra == u"Normal") return 0;
    if (palavra == u"FSDA" || palavra == u"FS") return 1;
    if (palavra == u"SVCAN" || palavra == u"SVCRS") return 2;
    if (palavra == u"EPEC") return 3;
    return -1;
}

StatusServico lerStatusServico(const QString& retorno, int salto) {
    QString s = retorno;
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s = s.trimmed();
    StatusServico status;
    // The keys are consumed left to right: secao reads up to the next key without altering s, then
    // depoisDe drops everything through that key. With salto 4, "SCAN=107|Ativo|NORMAL=" leaves
    // "Ativo|NORMAL=" and scan becomes "Ativo".
    s = depoisDe(s, QStringLiteral("AMBIENTE="));
    status.ambiente = secao(s, QStringLiteral("MODOATUAL"));
    s = depoisDe(s, QStringLiteral("MODOATUAL="));
    status.modo = secao(s, QStringLiteral("SCAN="));
    // After each service's key come its three-digit code and a separator.
    s = depoisDe(s, QStringLiteral("SCAN="), salto);
    status.scan = secao(s, QStringLiteral("NORMAL="));
    s = depoisDe(s, QStringLiteral("NORMAL="), salto);
    status.sefaz = secao(s, QStringLiteral("[Estatística]"));
    return status;
}

QString textoRetornoModo(const QString& retorno, const QString& delimitador) {
    const qsizetype pos = delimitador.isEmpty() ? -1 : retorno.indexOf(delimitador);
    return (pos < 0 ? retorno : retorno.mid(pos + delimitador.size())).trimmed();
}

QString valorConfiguracao(const QString& retorno, const QString& nome) {
    for (const QString& linha : retorno.split(u'\n')) {
        const qsizetype igual = linha.indexOf(u'=');
        // Only the first "=" splits the line, so "Modo = a=b" gives "a=b" for "modo". The trim
        // also drops the carriage return that splitting on the line feed leaves, and the first
        // matching line wins.
        if (igual > 0 && linha.left(igual).trimmed().compare(nome, Qt::CaseInsensitive) == 0)
            return linha.mid(igual + 1).trimmed();
    }
    return {};
}

bool registradaEmContingencia(const QString& modo, const QString& linha) {
    const auto tem = [&linha](const char* texto) { return linha.contains(QLatin1String(texto)); };
    if (modo == u"FS-DA") return tem("REGISTRADA") && tem("999");
    if (modo == u"CONTINGENCIA") return tem("REGISTRADA");
    if (modo == u"DPEC") return tem("DPEC") && tem("124") && tem("RECEBIDO");
    // "ENVIAD" is cut short so that it matches both "ENVIADO" and "ENVIADA".
    if (modo == u"EPEC") return tem("EPEC") && tem("124") && (tem("RECEBIDO") || tem("ENVIAD"));
    return false;
}

}  // namespace edoc
