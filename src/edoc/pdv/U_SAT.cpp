/*
 * Takes one coupon through the SAT by way of the manager's HTTP endpoints and records the outcome
 * in ORBEX_PDV.CUPOM. A TSAT constructor creates F_SAT when it is absent, reads the settings into
 * the object and sets the manager's address and cookie; the methods then work through the queries
 * and the HTTP client that F_SAT holds. enviarCFESat is the full path: build the text, post it,
 * store it, check the answer, consult and print. Answers are cut at FDelimitador, which the coupon
 * constructor alone loads, so an object built from a point of sale can print but cannot read
 * delimited answers.
 */
#include "src/edoc/pdv/U_SAT.h"

#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "src/edoc/manager/EndpointsManager.h"
#include "src/edoc/pdv/TagsNFCeSql.h"
#include "src/edoc/pdv/U_Global_Library.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"

// Null until a TSAT constructor creates it, and null again after ~TSAT.
TF_SAT* F_SAT = nullptr;

namespace {

const char* const kMensagemDelimitador =
    "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do Delimitador "
    "configurado no NeverStop, por favor verifique.";

// The query is left closed and its parameters unset; whoever opens it binds them first.
std::unique_ptr<db::Query> consultaSAT(db::Database& conexao, const char* nome, const QStringList& sql) {
    auto q = std::make_unique<db::Query>(conexao);
    q->Name = QString::fromLatin1(nome);
    q->SQL = sql;
    return q;
}

// Runs `passo`, raising any failure again with its message only.
template <typename F>
auto comMensagem(F&& passo) {
    try {
        return passo();
    } catch (const db::EAbort&) {
        throw;
    } catch (const TRegistroNaoEncontrado&) {
        // This handler has to stand before the std::exception one: TRegistroNaoEncontrado derives
        // from std::runtime_error and would otherwise lose its type, and a caller could no longer
        // tell a missing coupon from another failure.
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}

}  // namespace

TF_SAT::TF_SAT() {
    // The point-of-sale queries are built on this connection, so it has to stay in place for as
    // long as the form does.
    db::Database& pdv = ConexaoPDV();
    Q_PDV_CUPOM = consultaSAT(pdv, "Q_PDV_CUPOM", tagsnfce::satParametros());
    // Same statement as Q_PDV_CUPOM, run on the shared session; the coupon constructor picks one
    // of the two by its TTipoConexao.
    Q_PDV_CUPOM_DBE = consultaSAT(db::Data_Base(), "Q_PDV_CUPOM_DBE", tagsnfce::satParametros());
    // Used when there is no coupon to start from. It returns CODIGO_EMPRESA as well, because the
    // company cannot then be found through the coupon.
    Q_PARAMETRO_PDV = consultaSAT(
        pdv, "Q_PARAMETRO_PDV",
        {QStringLiteral("SELECT D.SAT_PORTA::text SAT_PORTA, D.SAT_IP, D.SEQUENCIAL_PDV, D.NFCE_IMPRESSORA,"),
         QStringLiteral("       D.SAT_SERIE::text SAT_SERIE, D.FORMA_IMPRESSAO, D.CODIGO_EMPRESA"),
         QStringLiteral("  FROM ORBEX_PDV.PDV D WHERE D.SEQUENCIAL_PDV = :sequencial_pdv")});
    Q_TagsSAT = consultaSAT(pdv, "Q_TagsSAT", tagsnfce::satCabecalho());
    Q_TagsSatItem = consultaSAT(pdv, "Q_TagsSatItem", tagsnfce::satItens());
    Q_TagsRecebCupom = consultaSAT(pdv, "Q_TagsRecebCupom", tagsnfce::satPagamentos());
}

void TF_SAT::GerarTags(QStringList& arquivo, const db::DataSet& Q_Tags) {
    for (int i = 0; i < Q_Tags.FieldCount(); ++i) {
        const db::Field& campo = Q_Tags.Fields(i);
        // The query decides what is written by column order: columns placed after FIM can be
        // selected without reaching the text.
        if (campo.ServerName().compare(QStringLiteral("FIM"), Qt::CaseInsensitive) == 0) break;
        if (campo.IsNull()) continue;
        // An empty value that is not null still writes its line: a column OBS holding "" gives
        // "OBS=", while a null OBS gives no line.
        arquivo << campo.ServerName() + u'=' + TextoEmLinha(ReplaceCaracteres(campo.AsString())).trimmed();
    }
}

// ---- Construction -------------------------------------------------------------------------------

namespace {

// A constructor that fails frees the form it created, as the destructor would.
struct FormaSatDoConstrutor {
    // Read before the body creates the form, so it tells a form made here from one that already
    // existed; only the former is freed on failure.
    bool criou = F_SAT == nullptr;
    // Set as the last step of each TSAT constructor. C++ does not run ~TSAT when the constructor
    // throws, so without this guard a failed check would leave F_SAT behind.
    bool pronto = false;
    FormaSatDoConstrutor() {
        if (criou) F_SAT = new TF_SAT();
    }
    ~FormaSatDoConstrutor() {
        if (criou && !pronto) {
            delete F_SAT;
            F_SAT = nullptr;
        }
    }
};

}  // namespace

QString TSAT::valorSat(const db::Query& q, const char* campo) {
    // A query without rows reads as empty text, so a missing record ends in the same "not
    // informed" errors as a blank setting.
    return q.IsEmpty() ? QString() : q.FieldByName(QString::fromLatin1(campo)).AsString().trimmed();
}

void TSAT::lerPontoDeVenda(db::Query& q, const QString& parametro, double valor) {
    // Closed first so that Open runs the statement again with the new key instead of keeping the
    // rows of an earlier one.
    q.Close();
    q.ParamByName(parametro).SetAsFloat(valor);
    q.Open();
    // Both kinds of settings query pass through here, so each has to return these six columns
    // under these names.
    FPortaSat = valorSat(q, "SAT_PORTA");
    FIpSat = valorSat(q, "SAT_IP");
    FSequencialPDV = valorSat(q, "SEQUENCIAL_PDV").toDouble();
    FNomeImpressora = valorSat(q, "NFCE_IMPRESSORA");
    FSerie = valorSat(q, "SAT_SERIE");
    FFormaImpressao = valorSat(q, "FORMA_IMPRESSAO");
    // Also the exit for a key that matches no row, since both values are then empty.
    if (FPortaSat.isEmpty() || FIpSat.isEmpty())
        throw std::runtime_error(
            "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.");
}

TSAT::TSAT(double id_cupom, TTipoConexao tipoConexao) {
    // 1.
    FormaSatDoConstrutor forma;
    // 2.
    db::Query& q = tipoConexao == TTipoConexao::tcDBE ? *F_SAT->Q_PDV_CUPOM : *F_SAT->Q_PDV_CUPOM_DBE;
    // 3. and the communication check of 4.
    lerPontoDeVenda(q, QStringLiteral("id_cupom"), id_cupom);
    const auto valor = [&q](const char* campo) { return valorSat(q, campo); };
    FNumeroCupom = valor("NUMERO_CUPOM");
    // Read without the trim that valorSat applies: a delimiter made of a tab or a space would
    // otherwise become empty and be reported as not configured.
    FDelimitador = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("SAT_DELIMITADOR")).AsString();
    // Fixed notation without decimals, because the default format keeps six significant digits:
    // 1234567 would become "1.23457e+06" instead of "1234567". The other methods turn this text
    // back into a number for their parameters.
    FIdCupom = QString::number(id_cupom, 'f', 0);
    // 4.
    const struct {
        const char* campo;
        const char* mensagem;
        // True for the customer's address columns, which are required only when INFORMADO_CLIENTE
        // is "1"; an unidentified customer passes without them.
        bool cliente;
    } exigidos[] = {
        {"SAT_DELIMITADOR",
         "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na "
         "orbex_pdv.parametros campo sat_delimitador.",
         false},
        {"CNPJ_SOFTWARE_HOUSE", "O CNPJ da Software House não está parametrizado.", false},
        {"SAT_VERSAO", "A versão do SAT utilizado não está parametrizada.", false},
        {"SAT_ID_MODELO_DOCUMENTO", "O modelo de documento utilizado para o SAT não está parametrizado.", false},
        {"SAT_SIGN_AC", "A assinatura do SAT não está parametrizada.", false},
        {"CLI_UF", "A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado.", true},
        {"CLI_MUNI",
         "O município do cliente não foi informado. Por favor verifique se o município está informado no cadastro do "
         "cliente.",
         true},
        {"CLI_BAIRRO",
         "O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente.",
         true},
        {"CLI_END",
         "O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no cadastro do "
         "cliente.",
         true},
    };
    const bool informado = valor("INFORMADO_CLIENTE") == u"1";
    // Checked in table order, and the first empty value raises its message, so one problem is
    // reported at a time. The delimiter is tested through FDelimitador, the untrimmed copy.
    // Comparing with a string_view compares the characters, where two plain char pointers would
    // compare addresses.
    for (const auto& e : exigidos)
        if ((!e.cliente || informado) && (e.campo == std::string_view("SAT_DELIMITADOR") ? FDelimitador.isEmpty()
                                                                                          : valor(e.campo).isEmpty()))
            throw std::runtime_error(e.mensagem);
    // Needs FIdCupom already set: the company is looked up through the coupon, and 0 is just the
    // fallback value.
    carregarCliente(0);
    // From here the guard leaves F_SAT alone and ~TSAT becomes responsible for it.
    forma.pronto = true;
}

TSAT::TSAT(double sequencialPDV) {
    FormaSatDoConstrutor forma;
    db::Query& q = *F_SAT->Q_PARAMETRO_PDV;
    lerPontoDeVenda(q, QStringLiteral("sequencial_pdv"), sequencialPDV);
    // FIdCupom is empty here and converts to 0, so the company comes from this argument rather
    // than from a coupon.
    carregarCliente(valorSat(q, "CODIGO_EMPRESA").toDouble());
    forma.pronto = true;
}

TSAT::~TSAT() {
    if (F_SAT == nullptr) return;
    // Closed before the form is deleted; the form owns the queries through unique_ptr, so they are
    // freed with it.
    for (db::Query* q : {F_SAT->Q_PDV_CUPOM.get(), F_SAT->Q_PARAMETRO_PDV.get(), F_SAT->Q_TagsSAT.get(),
                         F_SAT->Q_TagsSatItem.get(), F_SAT->Q_TagsRecebCupom.get(), F_SAT->Q_PDV_CUPOM_DBE.get()})
        q->Close();
    delete F_SAT;
    F_SAT = nullptr;
}

// The SAT instance is an e-doc manager: it takes the cookie line of the point of sale's
// manager (company, group, user and password of the company's point-of-sale settings).
void TSAT::carregarCliente(double codigoEmpresa) {
    // Set before the settings are read, so the address is in place even when the lookup below
    // finds no row.
    F_SAT->IdHTTP1.ServerURL = QStringLiteral("http://") + FIpSat + u':' + FPortaSat;
    db::Query q(ConexaoPDV());
    // The coupon's own company wins over the argument: for a coupon of company 3 the inner SELECT
    // gives 3 and :empresa is ignored, while with no such coupon it gives null and COALESCE takes
    // :empresa.
    q.SQL = {QStringLiteral("SELECT ORBEX_PDV.SO_NUMERO(E.CGC) CNPJ, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA"),
             QStringLiteral("  FROM ORBEX_PDV.PARAMETROS P JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
             QStringLiteral(" WHERE P.CODIGO_EMPRESA = COALESCE((SELECT C.CODIGO_EMPRESA FROM ORBEX_PDV.CUPOM C"),
             QStringLiteral("                                     WHERE C.ID_CUPOM = :id_cupom), :empresa)")};
    q.ParamByName(QStringLiteral("id_cupom")).SetAsFloat(FIdCupom.toDouble());
    q.ParamByName(QStringLiteral("empresa")).SetAsFloat(codigoEmpresa);
    q.Open();
    // No settings for the company is not an error here: the client simply gets no cookie.
    if (q.IsEmpty()) return;
    const auto valor = [&q](const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsString(); };
    F_SAT->IdHTTP1.DefineCookie(
        edoc::LinhaCookie(valor("CNPJ"), valor("EDOC_GRUPO"), valor("EDOC_USUARIO"), valor("EDOC_SENHA")));
}

// ---- Answers ----------------------------------------------------------------------------------

void TSAT::verificarExcecaoSAT(const QString& retorno) const {
    // Called before an answer is split, so that an error text is not read as key, status and
    // description. The word is looked for in any case and anywhere in the answer.
    if (!retorno.toUpper().contains(QStringLiteral("EXCEPTION"))) return;
    QString resto = retorno;
    // The first two fields are dropped and the rest becomes the message: with "|" as delimiter,
    // "EXCEPTION|12|Sem papel" raises " Sem papel".
    edoc::proximoToken(resto, FDelimitador);
    edoc::proximoToken(resto, FDelimitador);
    throw std::runtime_error((u' ' + resto).toStdString());
}

QStringList TSAT::campos(const QString& retorno) const {
    // The empty delimiter needs its own test, because every text contains the empty string and the
    // second condition alone would let it through.
    if (FDelimitador.isEmpty() || !retorno.contains(FDelimitador)) throw std::runtime_error(kMensagemDelimitador);
    return retorno.split(FDelimitador);
}

void TSAT::gravarTX2SAT(const QString& texto) {
    try {
        db::Query q(ConexaoPDV());
        q.SQL = {QStringLiteral("UPDATE ORBEX_PDV.CUPOM SET TXT2 = :txt2 WHERE ID_CUPOM = :id_cupom")};
        q.ParamByName(QStringLiteral("txt2")).SetAsString(texto);
        q.ParamByName(QStringLiteral("id_cupom")).SetAsFloat(FIdCupom.toDouble());
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw std::runtime_error((QStringLiteral("Erro ao atualizar o TX2!\r") + QString::fromUtf8(e.what())).toStdString());
    }
}

void TSAT::atualizarCupomSAT(const QString& situacao) {
    try {
        db::Query q(ConexaoPDV());
        // NULLIF turns an empty number or series into null, which CAST accepts where '' would
        // fail. The authorisation date is written only on the change to 'A' and only while it is
        // null, so a later cancellation keeps it. The last condition skips a coupon already in the
        // given state, so consulting an authorised coupon again changes no row; IS DISTINCT FROM
        // also lets a null SITUACAO be updated.
        q.SQL = {QStringLiteral("UPDATE ORBEX_PDV.CUPOM SET SITUACAO = :situacao, CHAVE_ACESSO = :chave,"),
                 QStringLiteral("       NUMERO_DOCUMENTO = CAST(NULLIF(:numero, '') AS NUMERIC),"),
                 QStringLiteral("       SERIE_NFE = CAST(NULLIF(:serie, '') AS NUMERIC),"),
                 QStringLiteral("       DATA_AUTORIZACAO = CASE WHEN :situacao = 'A' AND DATA_AUTORIZACAO IS NULL"),
                 QStringLiteral("                               THEN ORBEX_PDV.FORMAT_DATE_PDV(:emissao) ELSE DATA_AUTORIZACAO END"),
                 QStringLiteral(" WHERE ID_CUPOM = :id_cupom AND SITUACAO IS DISTINCT FROM :situacao")};
        q.ParamByName(QStringLiteral("situacao")).SetAsString(situacao);
        // Key, number and emission date come from the last consult, so ConsultarCFeSAT fills them
        // before calling this; the series comes from the point of sale's settings.
        q.ParamByName(QStringLiteral("chave")).SetAsString(FChave);
        q.ParamByName(QStringLiteral("numero")).SetAsString(FNumeroCupomConsulta);
        q.ParamByName(QStringLiteral("serie")).SetAsString(FSerie);
        q.ParamByName(QStringLiteral("emissao")).SetAsString(FDataEmissao + u' ' + FHoraEmissao);
        q.ParamByName(QStringLiteral("id_cupom")).SetAsFloat(FIdCupom.toDouble());
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw std::runtime_error((QStringLiteral("Falha ao atualizar o cupom! ") + QString::fromUtf8(e.what())).toStdString());
    }
}

// ---- Text, send, consult, cancel, print -------------------------------------------------------------

void TSAT::GerarTX2Sat(int, TNFCe& rCFe, const db::DataSet& q_Parametros, ui::TRichEdit*) {
    comMensagem([&] {
        // The integration id is the one ConsultarCFeSAT later asks for. The tag queries below use
        // rCFe.id_NFCe instead, so both have to name the same coupon.
        QStringList arquivo{QStringLiteral("Formato=tx2"), QStringLiteral("IdIntegracao=") + FIdCupom,
                            QStringLiteral("INCLUIR")};
        // Closes the header query on every way out, an exception included.
        struct Fecha {
            db::Query& q;
            ~Fecha() { q.Close(); }
        } fecha{*F_SAT->Q_TagsSAT};
        const auto abre = [&](db::Query& q) {
            q.Close();
            q.ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(rCFe.id_NFCe);
            q.Open();
        };
        db::Query& cabecalho = *F_SAT->Q_TagsSAT;
        abre(cabecalho);
        if (!cabecalho.IsEmpty()) F_SAT->GerarTags(arquivo, cabecalho);
        db::Query& itens = *F_SAT->Q_TagsSatItem;
        abre(itens);
        // One INCLUIRITEM ... SALVARITEM pair per row: two items give two blocks in the order of
        // the query, and none gives no block.
        for (itens.First(); !itens.Eof(); itens.Next()) {
            arquivo << QStringLiteral("INCLUIRITEM");
            F_SAT->GerarTags(arquivo, itens);
            arquivo << QStringLiteral("SALVARITEM");
        }
        db::Query& pagamentos = *F_SAT->Q_TagsRecebCupom;
        abre(pagamentos);
        for (pagamentos.First(); !pagamentos.Eof(); pagamentos.Next()) {
            arquivo << QStringLiteral("INCLUIRPARTE=PAGAMENTO");
            F_SAT->GerarTags(arquivo, pagamentos);
            arquivo << QStringLiteral("SALVARPARTE=PAGAMENTO");
        }
        // IsEmpty is tested first, so no field is read from a dataset without rows. The printer is
        // named only in mode "E", the mode in which ImprimirCFE leaves the printing to the
        // manager.
        if (!q_Parametros.IsEmpty() && q_Parametros.FieldByName(QStringLiteral("FORMA_IMPRESSAO")).AsString().trimmed() == u"E" &&
            !q_Parametros.FieldByName(QStringLiteral("NFCE_IMPRESSORA")).AsString().trimmed().isEmpty())
            arquivo << QStringLiteral("Impressora=") + q_Parametros.FieldByName(QStringLiteral("NFCE_IMPRESSORA")).AsString();
        // Closes the record opened by INCLUIR, so it has to come after the items, the payments and
        // the printer.
        arquivo << QStringLiteral("SALVAR");
        rCFe.NFCe = arquivo;
        return 0;
    });
}

edoc::TRetornoManager TSAT::enviarCFESat(int vExisteCST900, TNFCe& rCFe, const db::DataSet& q_Parametros,
                                         ui::TRichEdit* mmFita) {
    try {
        // 1.
        GerarTX2Sat(vExisteCST900, rCFe, q_Parametros, mmFita);
        const QString texto = rCFe.NFCe.join(QStringLiteral("\r\n"));
        // 2. and 3.
        const QString retorno = F_SAT->IdHTTP1.PostConteudo(edoc::endpoint::envia(edoc::endpoint::nfce), texto);
        // Stored once the post has returned but before the answer is judged, so the row keeps the
        // text that was sent even when the SAT refuses it.
        gravarTX2SAT(texto);
        // 4. and 5.
        verificarExcecaoSAT(retorno);
        if (retorno.trimmed().isEmpty())
            throw std::runtime_error("Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT");
        // 6.
        const QStringList c = campos(retorno);
        // Order of the send answer: protocol, key, status, description. value() gives an empty
        // string for a missing position, so a short answer fails at the status check below instead
        // of reading past the list.
        FProtocolo = c.value(0);
        FChave = c.value(1);
        FStat = c.value(2);
        // Joined again because the description may itself contain the delimiter: with "|", the
        // fields "Emitido" and "ok" become "Emitido|ok".
        FDescricao = c.mid(3).join(FDelimitador);
        // 7.
        if (FStat != u"06000")
            throw std::runtime_error((QStringLiteral("Problema ao Enviar CFe ao SAT: ") + retorno).toStdString());
        // 8.
        edoc::TRetornoManager r = ConsultarCFeSAT();
        // Printed after the consult, which by then has updated the coupon and refilled FChave from
        // its own answer.
        ImprimirCFE(FChave);
        return r;
    } catch (const db::EAbort&) {
        // An abort passes unchanged; any other failure of the steps, a TRegistroNaoEncontrado from
        // the consult included, leaves as a runtime_error under the common prefix.
        throw;
    } catch (const std::exception& e) {
        // 9.
        throw std::runtime_error(
            (QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r") +
             QString::fromUtf8(e.what()))
                .toStdString());
    }
}

edoc::TRetornoManager TSAT::ConsultarCFeSAT() {
    // 1.
    const QString retorno = F_SAT->IdHTTP1.Get(edoc::endpoint::consultaSAT(FIdCupom));
    // 2. and 3.
    if (retorno.trimmed().isEmpty())
        throw std::runtime_error("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT");
    // Tested before the answer is split, so a coupon unknown to the SAT gets its own exception
    // type instead of an error about the format.
    if (retorno.contains(QStringLiteral("Nenhum registro foi encontrado"), Qt::CaseInsensitive))
        throw TRegistroNaoEncontrado("O Cupom Consultado não foi encontrado no SAT.");
    // 4.
    verificarExcecaoSAT(retorno);
    const QStringList c = campos(retorno);
    // The consult answer has a different order from the send answer: key at 0, status at 2, date
    // at 4, time at 5, number at 6 and description at 9. The other positions are not used.
    FChave = c.value(0);
    FStat = c.value(2);
    // Accepts the date with or without hyphens: "2024-01-31" becomes "20240131" and then
    // "31/01/2024".
    const QString data = QString(c.value(4)).remove(u'-');
    FDataEmissao = data.mid(6, 2) + u'/' + data.mid(4, 2) + u'/' + data.left(4);
    FHoraEmissao = c.value(5);
    FNumeroCupomConsulta = c.value(6);
    FNumeroCupom = FNumeroCupomConsulta;
    FDescricao = c.value(9);
    // 5.
    edoc::TRetornoManager r;
    r.id_documento = FIdCupom.toDouble();
    r.numero_documento = FNumeroCupomConsulta;
    r.chaveAcesso = FChave;
    // The SAT's status is translated into the situation and return code handed to the caller:
    // 06000 gives A and 100, 07000 gives C and 101.
    if (FStat == u"06000") {
        r.situacao = QStringLiteral("A");
        r.codigoRetorno = QStringLiteral("100");
        r.descricaoRetorno = QStringLiteral("Autorizado o uso da CFe pelo SAT.");
    } else if (FStat == u"07000") {
        r.situacao = QStringLiteral("C");
        r.codigoRetorno = QStringLiteral("101");
        r.descricaoRetorno = QStringLiteral("Cancelamento Homologado pelo SAT.");
    }
    // 6.
    atualizarCupomSAT(r.situacao);
    return r;
}

edoc::TRetornoManager TSAT::CancelarCFESAT(const QString& Chave_Acesso, const QString&) {
    // The justification parameter is not sent; the request carries the access key alone.
    const QString retorno =
        F_SAT->IdHTTP1.PostConteudo(edoc::endpoint::cancela(edoc::endpoint::nfce), QStringLiteral("chavenota=") + Chave_Acesso);
    verificarExcecaoSAT(retorno);
    const QStringList c = campos(retorno);
    // Order of the cancel answer: protocol, status, description, with no key between the first
    // two.
    FProtocolo = c.value(0);
    FStat = c.value(1);
    FDescricao = c.mid(2).join(FDelimitador);
    edoc::TRetornoManager r;
    r.id_documento = FIdCupom.toDouble();
    r.protocoloCancelamento = FProtocolo;
    // A refusal is not raised as in the send: it comes back with the status and text in
    // descricaoRetorno and no situation set, so the caller has to look at the result. The coupon
    // row is not updated here; ConsultarCFeSAT does that when it reads 07000.
    if (FStat == u"07000") {
        r.situacao = QStringLiteral("C");
        r.descricaoRetorno = FDescricao;
    } else {
        r.descricaoRetorno = QStringLiteral("\r Problema ao Cancelar CFe pelo SAT. \r") + FStat + QStringLiteral(": ") + FDescricao;
    }
    return r;
}

QString TSAT::ImprimirCFE(const QString& chaveAcesso) {
    return comMensagem([&] {
        const QString base = edoc::endpoint::raiz(edoc::endpoint::nfce) + QStringLiteral("/imprime?ChaveNota=") +
                             edoc::endpoint::valor(chaveAcesso);
        // Outside mode "E" the manager returns the address of a PDF, which is downloaded and
        // printed from here; in mode "E" the manager prints. The result is therefore the PDF's
        // address in the first case and the manager's raw answer in the second.
        if (FFormaImpressao != u"E") {
            const QString url = F_SAT->IdHTTP1.Get(base + QStringLiteral("&Url=1&ModoImpressao=PDF"));
            QString arquivo;
            try {
                arquivo = edoc::BaixarArquivoManager(url, chaveAcesso + QStringLiteral(".pdf"), F_SAT->IdHTTP1);
            } catch (const std::exception&) {
                // A download that fails leaves no file.
            }
            // Skipped when the download failed; the address is still returned.
            if (!arquivo.isEmpty()) ImprimeArquivo(arquivo);
            return url;
        }
        // The printer parameter is left out when none is configured. Its name is URL-encoded
        // because it may hold spaces or other characters that have a meaning in a query string.
        return F_SAT->IdHTTP1.Get(base + QStringLiteral("&Url=0&ModoImpressao=impressora") +
                                  (FNomeImpressora.isEmpty() ? QString()
                                                             : QStringLiteral("&Impressora=") +
                                                                   edoc::UrlEncodeText(FNomeImpressora)) +
                                  QStringLiteral("&quantidade=1"));
    });
}
