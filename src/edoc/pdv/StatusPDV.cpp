/*
 * Converts a parsed service status into the point-of-sale record and emission codes into manager
 * modes; both status readers go through statusDe, whose flag admits the extra mode words for the
 * NF-e service alone.
 */
#include "src/edoc/pdv/TiposPDV.h"

#include "src/edoc/nfe/FormaEmissao.h"

namespace edoc::pdv {

namespace {

TStatusNFCe statusDe(const edoc::StatusServico& lido, bool nfe) {
    TStatusNFCe status;
    status.Ambiente = lido.ambiente;
    status.SitScan = lido.scan;
    status.SitSefaz = lido.sefaz;
    const QString& modo = lido.modo;
    // A word that matches no branch leaves Modo at its default 0: "EPEC" gives 4 when nfe is true,
    // but 0 when it is false.
    if (modo == u"Normal")
        status.Modo = 0;
    else if (modo == u"FSDA" || modo == u"FS")
        status.Modo = 1;
    else if (modo == u"DPEC")
        status.Modo = 2;
    else if (modo == u"SCAN")
        status.Modo = 3;
    else if (nfe && (modo == u"SVCAN" || modo == u"EPEC"))
        status.Modo = 4;
    else if (nfe && modo == u"SVCRS")
        status.Modo = 5;
    return status;
}

}  // namespace

TStatusNFCe lerStatusNFCe(const QString& retorno) { return statusDe(edoc::lerStatusServico(retorno), false); }

TStatusNFCe lerStatusNFeParametros(const QString& retorno) {
    return statusDe(edoc::lerStatusServico(retorno, 13), true);
}

QString modoManagerNFCe(const QString& codigo) {
    if (codigo == u"1") return QStringLiteral("1");
    if (codigo == u"5") return QStringLiteral("FSDA");
    if (codigo == u"9") return QStringLiteral("10");
    return {};
}

QString modoManagerNFeParametros(const QString& modo) {
    return modo == u"FS-DA" ? QStringLiteral("FSDA") : modo;
}

}  // namespace edoc::pdv
