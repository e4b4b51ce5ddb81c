// The TX2 text of a coupon, as NFC-e or as an NF-e of the coupon: header, totals, items,
// payments with the intermediary, printer and e-mail lines, and the change row of
// layout 3.10 after "SALVAR"; with the coupon's lookups. Every coupon statement runs on
// the point-of-sale connection.

#include "src/edoc/U_eDoc.h"

#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/data/Query.h"
#include "src/edoc/TX2.h"
#include "src/edoc/manager/EndpointsManager.h"
#include "src/edoc/pdv/TagsNFCeSql.h"
#include "src/edoc/pdv/U_Global_Library.h"
#include "src/frame/U_ORBEX.h"

namespace {

// A query of the point-of-sale connection with its statement.
void prepararTagsCupom(db::Query& q, const QStringList& sql, const char* nome) {
    q.Name = QString::fromLatin1(nome);
    q.SQL = sql;
}

// The first column of the first row of a lookup by one key; empty without a row.
QString primeiroValorCupom(db::Database& conexao, const QString& sql, double chave) {
    db::Query q(conexao);
    q.SQL = {sql};
    // Each statement passed in must name its parameter :CHAVE, since the key is bound by that
    // name.
    q.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

// Each row of a payment query between its opening and closing lines.
void escreverParteCupom(QStringList& TX2, db::Query& q, const QString& grupo) {
    // A query without rows writes nothing, not even an empty opening and closing pair.
    for (q.First(); !q.Eof(); q.Next()) {
        TX2 << QStringLiteral("INCLUIRPARTE=") + grupo;
        edoc::escreverTags(TX2, q);
        TX2 << QStringLiteral("SALVARPARTE=") + grupo;
    }
}

}  // namespace

// ---- Lookups ----------------------------------------------------------------------------------

double TF_eDoc::retornaEmpresaCupom(double id_cupom) {
    return primeiroValorCupom(ConexaoPDV(), QStringLiteral("SELECT CODIGO_EMPRESA FROM ORBEX_PDV.CUPOM WHERE ID_CUPOM = :CHAVE"),
                              id_cupom)
        .toDouble();
}

double TF_eDoc::retornaCategoriaCupom(double id_cupom) {
    return primeiroValorCupom(db::Data_Base(),
                              QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM ORBEX_PDV.CUPOM WHERE ID_CUPOM = :CHAVE"),
                              id_cupom)
        .toDouble();
}

void TF_eDoc::retornaCNPJIntermediadorCategoria(double categoria, QString& cnpj) {
    cnpj = primeiroValorCupom(db::Data_Base(),
                              QStringLiteral("SELECT CNPJ_INTERMEDIADOR FROM ORBEX_PDV.CATEGORIA_PEDIDO"
                                             " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CHAVE"),
                              categoria);
}

QString TF_eDoc::perfilCategoriaPDV(double categoria) {
    return primeiroValorCupom(db::Data_Base(),
                              QStringLiteral("SELECT IDENTIFICACAO_PERFIL FROM ORBEX_PDV.CATEGORIA_PEDIDO"
                                             " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CHAVE"),
                              categoria);
}

// The inner join gives no row when the coupon has no matching model, so the result is then empty.
// gerarPagamentosTX2NFCe replaces that empty text with "65" before using it.
QString TF_eDoc::modeloDocumentoCupom(double id_cupom) {
    return primeiroValorCupom(ConexaoPDV(),
                              QStringLiteral("SELECT M.CODIGO FROM ORBEX_PDV.CUPOM C"
                                             "  JOIN ORBEX_PDV.MODELO_DOCUMENTO_EFD M"
                                             "    ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD"
                                             " WHERE C.ID_CUPOM = :CHAVE"),
                              id_cupom);
}

// The database function decides the date from the note, company, model, version and environment.
// The caller must test the result with isValid before comparing it.
QDateTime TF_eDoc::dataVigenciaNotaTecnicaFD(const QString& codigo, const QString& modelo, const QString& ambiente,
                                             double versao, double empresa) {
    db::Query q(ConexaoPDV());
    q.SQL = {QStringLiteral(
        "SELECT ORBEX_PDV.DATAVIGENCIANOTATECNICA(:CODTECNICO, :EMPRESA, :MODELO_DOCUMENTO, :VERSAO, :AMBIENTE) DATA_VIGENCIA")};
    q.ParamByName(QStringLiteral("CODTECNICO")).SetAsString(codigo);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa);
    q.ParamByName(QStringLiteral("MODELO_DOCUMENTO")).SetAsString(modelo);
    q.ParamByName(QStringLiteral("VERSAO")).SetAsFloat(versao);
    q.ParamByName(QStringLiteral("AMBIENTE")).SetAsString(ambiente);
    q.Open();
    return q.FieldByName(QStringLiteral("DATA_VIGENCIA")).AsDateTime();
}

void TF_eDoc::adicionarCamposTX2FD(QStringList& TX2, const db::DataSet& Query) { edoc::escreverTags(TX2, Query); }

QString TF_eDoc::ambienteNFCe() {
    // The label is the first source, and the manager is asked over HTTP only when the caption is
    // blank. If that answer is blank too, "P" is used, so callers never get an empty environment.
    QString texto = lblAmbiente->Caption().trimmed();
    if (texto.isEmpty()) texto = ValidarStatusNFCe(IdHTTP1.Get(edoc::endpoint::status(edoc::endpoint::nfce))).Ambiente;
    return texto.trimmed().isEmpty() ? QStringLiteral("P") : texto.trimmed();
}

// ---- The document ------------------------------------------------------------------------------

void TF_eDoc::gerarTX2NFCe(TNFCe& nfce, ui::TRichEdit* mmFita) {
    // The parameters are opened on first use and must hold a row before anything below reads them.
    // gerarPagamentosTX2NFCe reads the same dataset without opening it, so it relies on this step
    // having run.
    if (!Q_Parametros_NFCe_DBE || !Q_Parametros_NFCe_DBE->Active()) abrirParametrosPDV();
    if (Q_Parametros_NFCe_DBE->IsEmpty())
        throw std::runtime_error("Atenção! Parâmetros do PDV não encontrados para a empresa.");
    const auto parametro = [this](const char* campo) {
        return Q_Parametros_NFCe_DBE->FieldByName(QString::fromLatin1(campo)).AsString().trimmed();
    };
    const QString versaoNFCe = parametro("VERSAO_XML_NFCE");
    const QString versaoNFe = parametro("VERSAO_XML");
    const TTipoEnvioNFCe tipo = nfce.TipoEnvio;
    const double id = nfce.id_NFCe;

    // 1.
    QStringList TX2{QStringLiteral("INCLUIR")};
    // 2.
    const QString ambiente = edoc::tagsLetraAmbiente(ambienteNFCe());
    const double empresa = retornaEmpresaCupom(id);
    const QString modelo = modeloDocumentoCupom(id);
    db::Database& pdv = ConexaoPDV();
    // 3.
    db::Query existe900(pdv);
    prepararTagsCupom(existe900, tagsnfce::existeCST900(), "Q_existeCST900_NFCe");
    existe900.ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(id);
    existe900.Open();
    // Both tests are needed, because a query for a highest value can return one row holding NULL
    // when no item matches. Such a row must count as no item of code 900.
    const bool item900 = !existe900.IsEmpty() && !existe900.Fields(0).IsNull();
    // 4.
    db::Query cabecalho(pdv);
    prepararTagsCupom(cabecalho, tagsnfce::cabecalho(), "Q_TagsNFCe");
    cabecalho.ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(id);
    cabecalho.ParamByName(QStringLiteral("PVERSAO_XML_NFE")).SetAsString(versaoNFe);
    cabecalho.ParamByName(QStringLiteral("PTIPO_ENVIO")).SetAsString(edoc::pdv::textoTipoEnvio(tipo));
    cabecalho.ParamByName(QStringLiteral("AMBIENTE")).SetAsString(ambiente);
    cabecalho.ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa);
    cabecalho.ParamByName(QStringLiteral("MODELO_DOC")).SetAsString(modelo);
    cabecalho.Open();
    // A missing coupon stops the work here, before any tag is written.
    if (cabecalho.IsEmpty())
        throw std::runtime_error(QStringLiteral("Atenção! Cupom %1 não encontrado.").arg(id, 0, 'f', 0).toStdString());
    // 5.
    db::Query totais(pdv);
    prepararTagsCupom(totais, tagsnfce::totais(), "Q_TagsNFCe_Soma_Totais");
    totais.ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(id);
    totais.ParamByName(QStringLiteral("PVERSAO_XML_NFE")).SetAsString(versaoNFe);
    // The answer of the earlier item query enters the totals as 1 or 0, so that query has to run
    // before this one.
    totais.ParamByName(QStringLiteral("PEXISTECST900")).SetAsInteger(item900 ? 1 : 0);
    totais.Open();
    // 6.
    const bool layout310 = versaoNFe == u"3.10";
    db::Query extra(pdv);
    // The change row exists only for version "3.10". It is read here but written after "SALVAR",
    // which is why the query object lives outside this block.
    if (layout310) {
        prepararTagsCupom(extra, tagsnfce::extra(), "Q_TagsNFCeExtra");
        extra.ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(id);
        extra.Open();
    }
    // 7.
    adicionarCamposTX2FD(TX2, cabecalho);
    // Header and totals go in before the items and payments. The payment step searches the lines
    // already in TX2 for the intermediary indicator, so it cannot run ahead of them.
    if (!totais.IsEmpty()) adicionarCamposTX2FD(TX2, totais);
    // 8.
    gerarItensTX2NFCe(TX2, mmFita, id);
    // 9.
    if (tipo == TTipoEnvioNFCe::teNFCE || versaoNFe == u"4.00") gerarPagamentosTX2NFCe(TX2, id);
    // 10.
    if (tipo == TTipoEnvioNFCe::teNFCE && parametro("FORMA_IMPRESSAO") == u"E" && !parametro("NFCE_IMPRESSORA").isEmpty())
        TX2 << QStringLiteral("Impressora=") + Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("NFCE_IMPRESSORA")).AsString();
    // 11.
    incluirEmailTX2NFCe(TX2, mmFita, tipo, id);
    // 12.
    TX2 << QStringLiteral("SALVAR");
    // 13.
    if (layout310 && !extra.IsEmpty()) adicionarCamposTX2FD(TX2, extra);
    // The text is built in a local list and handed over only at the end. If a query or a check
    // throws on the way, nfce keeps the lines it had before.
    nfce.NFCe = TX2;
}

void TF_eDoc::gerarItensTX2NFCe(QStringList& TX2, ui::TRichEdit*, double id_cupom) {
    db::Query itens(ConexaoPDV());
    prepararTagsCupom(itens, tagsnfce::itens(), "Q_TagsNFCeItem");
    itens.ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(id_cupom);
    itens.Open();
    // Each row becomes its own INCLUIRITEM and SALVARITEM block, in the order the query returns. A
    // coupon without items adds no lines.
    for (itens.First(); !itens.Eof(); itens.Next()) {
        TX2 << QStringLiteral("INCLUIRITEM");
        adicionarCamposTX2FD(TX2, itens);
        TX2 << QStringLiteral("SALVARITEM");
    }
    itens.Close();
}

// Takes the intermediary indicator from the lines already written, corrects it by the technical
// note's date, and only then runs the payment and intermediary queries with it. TX2 is both input
// and output: one line may be removed before the new blocks are appended.
void TF_eDoc::gerarPagamentosTX2NFCe(QStringList& TX2, double id_cupom) {
    // 1.
    const int linhaIntermediador = edoc::tagsIndiceIntermediador(TX2);
    // section from field 1 keeps everything after the first "=", so a line ending in "=1" gives
    // "1". A negative index, meaning no such line, or another value gives "0".
    QString enviou = linhaIntermediador >= 0 && TX2[linhaIntermediador].section(QLatin1Char('='), 1).trimmed() == u"1"
                         ? QStringLiteral("1")
                         : QStringLiteral("0");
    // 2. A coupon without a document model is an NFC-e (65).
    const QString textoAmbiente = ambienteNFCe();
    // Two forms of the environment are kept: the letter for the query parameters and the full text
    // for the message to the operator.
    const QString ambiente = edoc::tagsLetraAmbiente(textoAmbiente);
    const double empresa = retornaEmpresaCupom(id_cupom);
    QString modelo = modeloDocumentoCupom(id_cupom);
    if (modelo.trimmed().isEmpty()) modelo = QStringLiteral("65");
    QDateTime vigencia = dataVigenciaNotaTecnicaFD(QStringLiteral("2020.006"), modelo, ambiente, 1, empresa);
    // A missing date is replaced by the marker for "never in force", so the comparisons below
    // always work on a valid date.
    if (!vigencia.isValid()) vigencia = edoc::tagsNuncaVigente;
    // The strict comparison with the marker keeps a missing date from counting as in force. A real
    // date counts from its exact moment on, by the server's clock.
    const bool vigente = vigencia > edoc::tagsNuncaVigente && DataHoraServidor() >= vigencia;
    if (!vigente && linhaIntermediador > 0) {
        // Before the note is in force the indicator must not be sent. The line and enviou change
        // together, so that the queries below agree with the text. Later lines move up by one, so
        // linhaIntermediador must not be used after this.
        TX2.removeAt(linhaIntermediador);
        enviou = QStringLiteral("0");
    }
    // 3.
    const double categoria = retornaCategoriaCupom(id_cupom);
    QString cnpjIntermediador;
    retornaCNPJIntermediadorCategoria(categoria, cnpjIntermediador);
    db::Query pagamentos(ConexaoPDV());
    prepararTagsCupom(pagamentos, tagsnfce::pagamentos(), "Q_ParteNFCe");
    pagamentos.ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(id_cupom);
    pagamentos.ParamByName(QStringLiteral("PVERSAO_XML"))
        .SetAsString(Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("VERSAO_XML_NFCE")).AsString());
    // This is the corrected indicator, not necessarily the one the header query produced.
    pagamentos.ParamByName(QStringLiteral("ENVIOU_B25C")).SetAsString(enviou);
    pagamentos.ParamByName(QStringLiteral("CNPJ_INTERMED")).SetAsString(cnpjIntermediador);
    pagamentos.ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa);
    pagamentos.ParamByName(QStringLiteral("MODELO_DOC")).SetAsString(modelo);
    pagamentos.ParamByName(QStringLiteral("AMBIENTE")).SetAsString(ambiente);
    pagamentos.Open();
    // 4. Payment means 16 to 19 exist only from the technical note's date on.
    if (!pagamentos.IsEmpty() &&
        edoc::tagsCodigoMeioPagamentoNovo(pagamentos.FieldByName(QStringLiteral("tPag_YA02")).AsString()) &&
        relogioEstacao() < vigencia) {
        // The check comes before the first payment line is appended, and the log line names the
        // date and environment that caused the refusal.
        exibirLog(QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir "
                                 "do dia ") +
                      db::DateTimeToStr(vigencia) + QStringLiteral(" para o ambiente de ") + textoAmbiente +
                      QStringLiteral("."),
                  ui::clRed);
        db::Abort();
    }
    // 5.
    db::Query intermediador(db::Data_Base());
    prepararTagsCupom(intermediador, tagsnfce::intermediador(), "Q_Parte_YB");
    // The indicator, CNPJ and category profile are all passed in as parameters, so they must be
    // settled before this query opens.
    intermediador.ParamByName(QStringLiteral("ENVIOU_B25C")).SetAsString(enviou);
    intermediador.ParamByName(QStringLiteral("CNPJ_INTERMED")).SetAsString(cnpjIntermediador);
    intermediador.ParamByName(QStringLiteral("ID_PERFIL")).SetAsString(perfilCategoriaPDV(categoria));
    intermediador.Open();
    // 6.
    escreverParteCupom(TX2, pagamentos, QStringLiteral("YA"));
    // 7.
    if (enviou == u"1" && !intermediador.IsEmpty()) {
        // Unlike the payments, the intermediary is a single block: only the current row is
        // written, after all the YA blocks. It needs both the indicator at "1" and a row from the
        // query.
        TX2 << QStringLiteral("INCLUIRPARTE=YB");
        edoc::escreverTags(TX2, intermediador);
        TX2 << QStringLiteral("SALVARPARTE=YB");
    }
}
