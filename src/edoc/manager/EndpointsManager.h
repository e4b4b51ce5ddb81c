#pragma once

// Every path of the e-doc manager that the console and its dialogs use, in one place.
// Paths are relative to the company's ServerURL. A value placed into a query string
// goes percent-encoded (keys, numbers and CNPJ digits come out as written); a literal
// blank of a path goes as "%20". The form fields of each POST are named beside it.

#include <QString>

#include <string>

#include "platform/net/Http.h"

namespace edoc::endpoint {

inline QString valor(const QString& texto) { return QString::fromStdString(net::percentEncode(texto.toStdString())); }

// The document families under /ManagerAPIWeb/.
inline const QString nfe = QStringLiteral("nfe");
inline const QString nfse = QStringLiteral("nfse");
inline const QString cte = QStringLiteral("cte");
inline const QString mdfe = QStringLiteral("mdfe");
inline const QString nfce = QStringLiteral("nfce");

inline QString raiz(const QString& familia) { return QStringLiteral("/ManagerAPIWeb/") + familia; }

// POST "arquivo" (field style; NF-e, NFS-e, CT-e, MDF-e, NFC-e and CF-e SAT).
inline QString envia(const QString& familia) { return raiz(familia) + QStringLiteral("/envia"); }
// POST "chaveNota" (NFS-e: "Handle").
inline QString resolve(const QString& familia) { return raiz(familia) + QStringLiteral("/resolve"); }
// POST "chaveNota" (NFS-e: "NomeCidade", "handle").
inline QString descarta(const QString& familia) { return raiz(familia) + QStringLiteral("/descarta"); }
// POST NF-e "ChaveNota", "Justificativa", "CNPJ", "Grupo"; CT-e adds "fuso"; MDF-e
// "ChaveNota", "Justificativa", "DHEvento"; NFS-e "NomeCidade", "SerieRPS", "NumRPS",
// "IDIntegracao", "CNPJ", "Grupo".
inline QString cancela(const QString& familia) { return raiz(familia) + QStringLiteral("/cancela"); }
// POST NF-e and NFS-e "Grupo", "CNPJ", "Ano", "Serie", "NFIni", "NFFin", "Justificativa";
// CT-e "Ano", "cnpj", "Serie", "CTIni", "CTFin", "Justificativa", "arquivo".
inline QString inutiliza(const QString& familia) { return raiz(familia) + QStringLiteral("/inutiliza"); }
// POST (whole-text style) NF-e, CT-e, MDF-e "EmailDestinatario", "ChaveNota", "Assunto",
// "Texto", "AnexaPDF"; NFS-e "EmailTomador", "Handle", "CNPJ", "NomeCidade", "Assunto", "Texto".
inline QString email(const QString& familia) { return raiz(familia) + QStringLiteral("/email"); }
inline QString status(const QString& familia) { return raiz(familia) + QStringLiteral("/status"); }
// The communication check.
inline QString modo(const QString& familia) { return raiz(familia) + QStringLiteral("/modo"); }
inline QString mudaModo(const QString& familia, const QString& modo) {
    return raiz(familia) + (familia == nfce ? QStringLiteral("/modo?modo=") : QStringLiteral("/modo?Modo=")) +
           valor(modo);
}
inline QString configuracao(const QString& familia) { return raiz(familia) + QStringLiteral("/modo?GetConfig=1"); }
inline QString configuracaoCTe() { return raiz(cte) + QStringLiteral("/modo?getconfig"); }
inline QString imprimeUnidadeTributada(const QString& flag) {
    return raiz(nfe) + QStringLiteral("/modo?ImprimirUnidadeTributada=") + valor(flag);
}
// "nfe", "cte", "mdfe" or "nfse" (which names the city).
inline QString vencimentoCertificado(const QString& tipo, const QString& grupo, const QString& cnpj,
                                     const QString& cidade = {}) {
    QString caminho = QStringLiteral("/ManagerAPIWeb/") + tipo + QStringLiteral("/modo?GETVENCIMENTOCERTIFICADO");
    if (tipo == nfse) caminho += QStringLiteral("&nomecidade=") + valor(cidade);
    return caminho + QStringLiteral("&Grupo=") + valor(grupo) + QStringLiteral("&CNPJ=") + valor(cnpj);
}

// Consults.
inline QString consultaLoteNFe(const QString& lote) {
    return raiz(nfe) + QStringLiteral("/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,"
                                      "dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario"
                                      "&Visao=TspdNFe&Filtro=lote=") +
           valor(lote);
}
inline QString consultaChaveNFe(const QString& chave) {
    return raiz(nfe) + QStringLiteral("/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,"
                                      "dtCancelamento,dtAutorizacao,numero,serie,nprotcanc&Filtro=chave=") +
           valor(chave);
}
inline QString xmlCancelamentoNFe(const QString& chave) {
    return raiz(nfe) + QStringLiteral("/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=") +
           valor(chave);
}
inline QString xmlDestinatarioNFe(const QString& chave) {
    return raiz(nfe) + QStringLiteral("/consulta?&Campos=xmldestinatario&Visao=TspdNFe&Filtro=chave=") + valor(chave);
}
inline QString xml(const QString& familia, const QString& chave) {
    return raiz(familia) + QStringLiteral("/xml?ChaveNota=") + valor(chave);
}
inline QString xmlCTe(const QString& cnpj, const QString& grupo, const QString& chave) {
    return raiz(cte) + QStringLiteral("/xml?CNPJ=") + valor(cnpj) + QStringLiteral("&Grupo=") + valor(grupo) +
           QStringLiteral("&chavenota=") + valor(chave);
}
inline QString imprime(const QString& familia, const QString& chave, const QString& impressora = {}) {
    QString caminho = raiz(familia) + QStringLiteral("/imprime?ChaveNota=") + valor(chave);
    if (!impressora.isEmpty()) caminho += QStringLiteral("&Impressora=") + valor(impressora);
    return caminho;
}
inline QString imprimeNFSe(const QString& cidade, const QString& numero, const QString& serie, const QString& chave,
                           const QString& impressora = {}) {
    QString caminho = raiz(nfse) + QStringLiteral("/imprime?NomeCidade=") + valor(cidade) +
                      QStringLiteral("&NumRPS=") + valor(numero) + QStringLiteral("&SerieRPS=") + valor(serie) +
                      QStringLiteral("&ChaveNota=") + valor(chave);
    if (!impressora.isEmpty()) caminho += QStringLiteral("&Impressora=") + valor(impressora);
    return caminho;
}

// NFS-e: consult by integration id, by handle, or by CNPJ filter; the handle lookup;
// the XML export (POST whole-text "DtInicial", "DtFinal", "NInicial", "NFinal", "Tipo",
// "NomeCidade", "URL", "CNPJ").
inline const QString camposNFSe =
    QStringLiteral("/consulta?Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,"
                   "dtAutorizacao,nrps,serie,nprotcanc");
inline QString consultaNFSeIntegracao(const QString& id) {
    return raiz(nfse) + camposNFSe + QStringLiteral("&visao=TspdNFSe&Filtro=idintegracao=") + valor(id);
}
inline QString consultaNFSeHandle(const QString& handle) {
    return raiz(nfse) + camposNFSe + QStringLiteral("&visao=TspdNFSe&Filtro=handle=") + valor(handle);
}
inline QString consultaNFSeCnpj(const QString& filtro) {
    return raiz(nfse) + camposNFSe + QStringLiteral("&Visao=TspdNFSe&Filtro=cnpj=") + valor(filtro);
}
inline QString handleNFSe(const QString& filtro) {
    return raiz(nfse) + QStringLiteral("/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=") + valor(filtro);
}
inline QString exportaXmlNFSe() { return raiz(nfse) + QStringLiteral("/exportaxml"); }

// CT-e.
inline QString consultaLoteCTe(const QString& lote) {
    return raiz(cte) + QStringLiteral("/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,"
                                      "dtCancelamento,dtAutorizacao,nct,serie,nprotcanc,xmlcteautorizado"
                                      "&Visao=TspdCTe&Filtro=lote=") +
           valor(lote);
}
inline QString consultaChaveCTe(const QString& chave) {
    return raiz(cte) + QStringLiteral("/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,"
                                      "emailtomador,dtCancelamento,dtAutorizacao,numero,serie&Filtro=chave=") +
           valor(chave);
}
inline QString xmlCancelamentoCTe(const QString& chave) {
    return raiz(cte) + QStringLiteral("/consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave=") +
           valor(chave);
}

// MDF-e: consult, its XML and cancellation XML; close ("ChaveNota", "DHEvento",
// "NumProtocolo", "DataEncerramento", "CodUfEncerramento", "CodMunicipioEncerramento")
// and driver insertion ("ChaveNota", "DHEvento", "NumProtocolo", "NomeCondutor", "CPFCondutor").
inline QString consultaMDFe(const QString& chave) {
    return raiz(mdfe) + QStringLiteral("/consulta?Campos=nprotenvio,chave,motivo,situacao,envemail,email,dtCancelamento,"
                                       "dtAutorizacao,nmdf,serie,nprotcanc,dtEncerramento,nprotenc,nlote&Filtro=chave=") +
           valor(chave);
}
inline QString consultaChaveMDFe(const QString& chave) {
    return raiz(mdfe) + QStringLiteral("/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,"
                                       "dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,dtencerramento,nprotenc"
                                       "&Filtro=chave=") +
           valor(chave);
}
inline QString xmlConsultaMDFe(const QString& chave) {
    return raiz(mdfe) + QStringLiteral("/consulta?limite=1&Campos=xml&Visao=TspdMDFe&Filtro=chave=") + valor(chave);
}
inline QString xmlCancelamentoMDFe(const QString& chave) {
    return raiz(mdfe) + QStringLiteral("/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdMDFe&Filtro=chave=") +
           valor(chave);
}
inline QString encerraMDFe() { return raiz(mdfe) + QStringLiteral("/encerra"); }
inline QString incluiCondutorMDFe() { return raiz(mdfe) + QStringLiteral("/inccond"); }

// NFC-e and CF-e SAT.
inline QString consultaNFCe(const QString& chave, bool limite = true) {
    return raiz(nfce) + QStringLiteral("/consulta?") + (limite ? QStringLiteral("limite=1&") : QString()) +
           QStringLiteral("Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
                          "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFCe&Filtro=chave=") +
           valor(chave);
}
// POST "chave", "cnpj", "grupo".
inline QString printManager() { return QStringLiteral("/ManagerAPIWeb/printmanager"); }
inline QString consultaSAT(const QString& id) {
    return raiz(nfce) + QStringLiteral("/consultaoffline?consulta=sat&filtro=idintegracao=") + valor(id);
}

}  // namespace edoc::endpoint
