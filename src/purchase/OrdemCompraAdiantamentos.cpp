// The advances of a purchase order: the tab "Adiantamentos" with its list, totals and
// buttons, the checks and writes around an advance's save and delete, the advance's
// payable title through the payables' opening protocol, the receipt; the payee
// accounts of the tab "Contas Bancárias"; the ICMS collection guides of the order's
// invoices. What the two account dialogs share is here as well.

#include "src/purchase/OrdemCompraAdiantamentos.h"

#include <QDate>
#include <QDateTime>

#include <initializer_list>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/purchase/U_OrdemCompraAdiantamento.h"
#include "src/purchase/U_OrdemCompraContaFavorecido.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"
#include "src/purchase/U_RAdiantamentoRecibo.h"

namespace ordem_compra {

// Builds the text of one query over two sources: the entity's active registered accounts and,
// after them, the bank data on its supplier record. The sort by ORDEM and then CHAVE sets "Seq",
// so registered accounts 40 and 57 get 1 and 2 and the supplier's account gets 3. With chave true
// a last column carries the registered account's id. The entity id is written into the text as a
// whole number, which leaves callers no parameter to bind.
QString SqlContasFavorecido(qint64 idEntidade, bool chave) {
    const QString entidade = QString::number(idEntidade);
    // The optional column has to appear in the outer list and in both branches together. The
    // supplier's account has no registered id, so its branch gives NULL there; without it UNION
    // ALL would be refused for unequal column counts.
    const QString extraConta = chave ? QStringLiteral(", C.ID_CONTA_CORRENTE_ENTIDADE \"ID Conta Corrente\"") : QString();
    const QString extraFornecedor = chave ? QStringLiteral(", NULL") : QString();
    // The supplier's account is left out when the register holds the same bank, agency, account
    // and digits. In Oracle an empty string is NULL and NULL equals nothing, so NVL turns both
    // sides into a blank to let two missing digits match. This test does not look at ATIVA: an
    // account deactivated in the register does not come back through the supplier record.
    return QStringLiteral(
               "SELECT /*PRG# 3362*/ ROW_NUMBER() OVER (ORDER BY X.ORDEM, X.CHAVE) \"Seq\", X.\"Banco\", X.\"Descrição\","
               " X.\"Agência\", X.\"Dígito Agência\", X.\"Conta\", X.\"Dígito Conta\", X.\"Favorecido\", X.\"CNPJ/CPF\","
               " X.\"Código Favorecido\", X.\"Tipo Conta\", X.\"Tipo Pessoa\"%1"
               " FROM (SELECT 1 ORDEM, C.ID_CONTA_CORRENTE_ENTIDADE CHAVE, C.CODIGO_BANCO \"Banco\", B.NOME \"Descrição\","
               " C.AGENCIA \"Agência\", C.DIGITO_AGENCIA \"Dígito Agência\", C.CONTA \"Conta\", C.DIGITO_CONTA \"Dígito Conta\","
               " C.NOME \"Favorecido\", C.CNPJ_CPF_FAVORECIDO \"CNPJ/CPF\", C.ID_ENTIDADE \"Código Favorecido\","
               " C.TIPO_CONTA \"Tipo Conta\", C.TIPO_PESSOA_FAVORECIDO \"Tipo Pessoa\"%2"
               " FROM ORBEX_FIN.CONTA_CORRENTE_ENTIDADE C"
               " LEFT JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO"
               " WHERE C.ID_ENTIDADE = %3 AND C.ATIVA = 1"
               " UNION ALL"
               " SELECT 2, 0, F.CODIGO_BANCO, B.NOME, F.CODIGO_AGENCIA, F.DIGITO_AGENCIA, F.CONTA_CORRENTE_FORNECEDOR,"
               " F.DIGITO_CONTA_CORRENTE, F.RAZAO_SOCIAL, F.CGC, F.ID_ENTIDADE,"
               " CASE TRIM(F.TIPO_CONTA) WHEN '2' THEN 2 WHEN '1' THEN 1 END, 'J'%4"
               " FROM ORBEX_MAT.FORNECEDOR F"
               " LEFT JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = F.CODIGO_BANCO"
               " WHERE F.ID_ENTIDADE = %3 AND F.CODIGO_BANCO IS NOT NULL"
               " AND NOT EXISTS (SELECT 1 FROM ORBEX_FIN.CONTA_CORRENTE_ENTIDADE R"
               " WHERE R.ID_ENTIDADE = F.ID_ENTIDADE AND R.CODIGO_BANCO = F.CODIGO_BANCO"
               " AND NVL(R.AGENCIA, ' ') = NVL(F.CODIGO_AGENCIA, ' ') AND NVL(R.DIGITO_AGENCIA, ' ') = NVL(F.DIGITO_AGENCIA, ' ')"
               " AND NVL(R.CONTA, ' ') = NVL(F.CONTA_CORRENTE_FORNECEDOR, ' ')"
               " AND NVL(R.DIGITO_CONTA, ' ') = NVL(F.DIGITO_CONTA_CORRENTE, ' '))) X")
        .arg(chave ? QStringLiteral(", X.\"ID Conta Corrente\"") : QString(), extraConta, entidade, extraFornecedor);
}

// Shows the list and turns the chosen "Seq" back into a whole row in linha. The number has a
// meaning only within this query, so the same text is run again as a subquery and filtered by it:
// choosing 2 opens linha on the second account listed. False means that nothing was chosen, in
// which case linha is left as it was, or that the second run gave no such row.
bool EscolheContaFavorecido(qint64 idEntidade, bool chave, db::Query& linha) {
    const QString sql = SqlContasFavorecido(idEntidade, chave);
    const QVariant seq = F_PesquisaGlobal5->Open(sql, 1, 8, 1, pgWordSearch);
    if (seq.isNull()) return false;
    linha.Close();
    // "Seq" is a quoted alias and keeps its mixed case, so the outer filter has to quote it in the
    // same way.
    linha.SQL = {QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(") L WHERE L.\"Seq\" = :SEQ")};
    linha.ParamByName(QStringLiteral("SEQ")).SetAsInteger(seq.toLongLong());
    linha.Open();
    return !linha.IsEmpty();
}

// Copies an account onto the entity's supplier record through the caller's query, which must
// accept edits and have the parameter id_entidade. An entity with no supplier record gives false,
// with nothing written or logged. The form name is handed on to the audit log.
bool AtualizaContaFornecedor(db::Query& Q_Fornecedor, const QVariant& idEntidade, const TContaBancaria& conta,
                             const QString& form) {
    Q_Fornecedor.Close();
    Q_Fornecedor.ParamByName(QStringLiteral("id_entidade")).SetValue(idEntidade);
    Q_Fornecedor.Open();
    if (Q_Fornecedor.IsEmpty()) return false;
    auto campo = [&Q_Fornecedor](const char* nome) -> db::Field& { return Q_Fornecedor.FieldByName(QString::fromLatin1(nome)); };
    // The fields are read at the moment of the call, so the same function gives the old account
    // before Edit and the new one after the assignments. Bank 1, agency 1234-5 and account 678-9
    // come out as "Banco: 1 Agência: 1234-5 Conta: 678-9".
    auto descreve = [&campo] {
        return QStringLiteral("Banco: %1 Agência: %2-%3 Conta: %4-%5")
            .arg(campo("codigo_banco").AsString(), campo("codigo_agencia").AsString(), campo("digito_agencia").AsString(),
                 campo("conta_corrente_fornecedor").AsString(), campo("digito_conta_corrente").AsString());
    };
    const QString antes = descreve();
    Q_Fornecedor.Edit();
    campo("codigo_banco").SetValue(conta.banco);
    campo("conta_corrente_fornecedor").SetValue(conta.conta);
    campo("codigo_agencia").SetValue(conta.agencia);
    campo("digito_conta_corrente").SetValue(conta.digitoConta);
    campo("digito_agencia").SetValue(conta.digitoAgencia);
    // The supplier's account type is text, which the account list above compares with '1' and '2',
    // so a numeric type is turned into a string here. A null type is passed on as null and not as
    // an empty string.
    campo("tipo_conta").SetValue(conta.tipoConta.isNull() ? QVariant() : QVariant(conta.tipoConta.toString()));
    const QString depois = descreve();
    // Post puts the row in the query's cache, ApplyUpdates sends it to the database and
    // CommitUpdates clears the cache, so the three belong together in this order. The audit entry
    // follows them: if one of them throws, no change is logged.
    Q_Fornecedor.Post();
    Q_Fornecedor.ApplyUpdates();
    Q_Fornecedor.CommitUpdates();
    // The supplier's bank data decide where its titles are paid: every overwrite is kept
    // for the auditors, with what it replaced.
    GravaLogAuditoria(QStringLiteral("Conta do fornecedor (entidade %1) de %2 para %3").arg(idEntidade.toString(), antes, depois),
                      QStringLiteral("update"), form);
    return true;
}

// Finds the registered account by plain equality on entity, bank, agency and account, so a null in
// one of them updates nothing, and the caller is not told. Check digits take no part in the match.
// The caller in this unit refuses blank bank, agency and account before it gets here.
void AtualizaTipoPessoaConta(const QVariant& idEntidade, const QVariant& banco, const QVariant& agencia,
                             const QVariant& conta, const QString& tipoPessoa) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("UPDATE /*PRG# 3362*/ ORBEX_FIN.CONTA_CORRENTE_ENTIDADE SET TIPO_PESSOA_FAVORECIDO = :TIPO_PESSOA_FAVORECIDO"),
        QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND CODIGO_BANCO = :CODIGO_BANCO AND AGENCIA = :AGENCIA AND CONTA = :CONTA"),
    };
    q.ParamByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).SetAsString(tipoPessoa);
    q.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(idEntidade);
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(banco);
    q.ParamByName(QStringLiteral("AGENCIA")).SetValue(agencia);
    q.ParamByName(QStringLiteral("CONTA")).SetValue(conta);
    q.ExecSQL();
}

// "J" takes the CNPJ mask; any other value, an empty one included, takes the CPF mask.
QString MascaraTipoPessoa(const QString& tipoPessoa) {
    return BuscaConfiguracao(tipoPessoa == QLatin1String("J") ? QStringLiteral("MASCARA_CNPJ") : QStringLiteral("MASCARA_CPF"))
        .toString();
}

// porId chooses the column that entidade is compared with: the internal id or the entity code. The
// number arrives as a double and is cut to a whole number for the lookup. An entity that is not
// found, or has no type, gives an empty mask and does not fall back to the CPF one.
QString RetornaMascaraCnpjCpf(bool porId, double entidade) {
    const QVariant tipo = BuscaCampo(QStringLiteral("ORBEX_VEN.ENTIDADE"), QStringLiteral("TIPO_ENTIDADE"),
                                     porId ? QStringLiteral("ID_ENTIDADE") : QStringLiteral("CODIGO_ENTIDADE"), {},
                                     QVariant(static_cast<qint64>(entidade)));
    if (tipo.isNull()) return {};
    return MascaraTipoPessoa(tipo.toString());
}

}  // namespace ordem_compra

namespace {

// Gives the main table of the order list, whose current row is the order being edited. The code
// below reads the order's number, company, farmer and owner through it, so the list form has to
// exist for as long as the detail is used. Without it a logic error with a readable text is raised
// before the pointer is followed.
db::Query& ordemAdiantamentos() {
    if (F_OrdemCompra == nullptr)
        throw db::ELogicError(QStringLiteral("O detalhe da ordem de compra precisa da lista de ordens de compra aberta."));
    return F_OrdemCompra->MainTable;
}

// Names are converted from UTF-8 because the order's columns have accented aliases such as "Número
// Ordem Compra". Read as Latin-1, each accented letter would become two characters and the name
// would no longer match.
db::Field& campoOrdemAtual(const char* nome) { return ordemAdiantamentos().FieldByName(QString::fromUtf8(nome)); }

db::Field& campoAdiantamento(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromUtf8(nome)); }

// Shows the reason and leaves through Abort, never returning to the caller. The checks that use it
// can therefore follow one another with no else, and the first rule broken is the one the user
// sees.
[[noreturn]] void recusaAdiantamento(const QString& texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    db::Abort();
}

// Spaces alone count as empty, so a field holding "   " is refused just like a null one.
bool vazioAdiantamento(const db::Field& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

// Tells whether a query gives at least one row; no column is read, which is why the callers select
// a constant 1. A null bound to an equality matches nothing in SQL, so a missing key gives false.
// Parameter names are read as Latin-1 and have to be plain ASCII.
bool existeLinhaAdiantamento(const QStringList& sql, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
    db::Query q(db::Data_Base());
    q.SQL = sql;
    for (const auto& [nome, valor] : parametros) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.Open();
    return !q.IsEmpty();
}

// The farmer's document as the order's entity register holds it.
QVariant documentoPecuarista() {
    // The order field read here holds the farmer's code and not the internal id, so the register
    // is searched by CODIGO_ENTIDADE.
    return BuscaCampo(QStringLiteral("ORBEX_VEN.ENTIDADE"), QStringLiteral("CPF_CNPJ"), QStringLiteral("CODIGO_ENTIDADE"), {},
                      campoOrdemAtual("Código Pecuarista").Value());
}

}  // namespace

// Prepares the queries, handlers and controls of three tabs without opening a query:
// Ativa_Adiantamento, AbreContasBancarias and AbreGuiasRecolhimento bind the order number and open
// them later. Panel40, tabContaBancaria and the three grids must exist before this runs. The
// dataset handlers are attached here because an advance's defaults, checks and account writes live
// in them.
void TF_OrdemCompraDetalhe::CriaAdiantamentos() {
    db::Query& q = Q_Adiantamento;
    q.Name = QStringLiteral("Q_Adiantamento");
    // Changes wait in the cache until ApplyUpdates, which sends them through the statements of
    // UpdAdiantamento. The SELECT joins other tables, so those statements spell out the advance's
    // own columns and its key.
    q.CachedUpdates = true;
    q.UpdateObject = &UpdAdiantamento;
    // The billing reads the payment date as DATA and the deduction as DEDUZ_ACERTO.
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ A.DATA \"Data Pagamento\", A.VALOR \"Valor\", A.TIPO \"Tipo\", A.FAVORECIDO \"Favorecido\","),
        QStringLiteral("       A.CNPJ_CPF_FAVORECIDO, A.CODIGO_BANCO \"Banco\", B.NOME \"Nome Banco\", A.AGENCIA \"Agência\","),
        QStringLiteral("       A.CONTA_CORRENTE \"Conta Corrente\", CASE WHEN NVL(A.DEDUZ_ACERTO, 0) <> 0 THEN 'Sim' ELSE 'Não' END \"Deduzir\","),
        QStringLiteral("       A.DEDUZ_ACERTO DEDUZ_ACERTO_FINAL, A.ID_ADIANTAMENTO_COMPRA_GADO, A.ID_ORDEM_COMPRA_GADO,"),
        QStringLiteral("       A.SEQUENCIAL_ESPECIE_TITULO, A.CODIGO_EMPENHO, E.DESCRICAO DESCRICAO_EMPENHO, A.SEQUENCIAL_TITULO_PAGAR,"),
        QStringLiteral("       A.CODIGO_EMPRESA_LOCAL, A.DIGITO_CONTA_CORRENTE, A.DIGITO_AGENCIA, EM.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,"),
        QStringLiteral("       A.TIPO_CONTA, A.TIPO_PESSOA_FAVORECIDO"),
        QStringLiteral("  FROM ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO A"),
        QStringLiteral("  JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.EMPENHO E ON E.CODIGO_EMPENHO = A.CODIGO_EMPENHO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = A.CODIGO_EMPRESA_LOCAL"),
        QStringLiteral(" WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" ORDER BY A.DATA, A.ID_ADIANTAMENTO_COMPRA_GADO"),
    };
    // The INSERT leaves out SEQUENCIAL_TITULO_PAGAR: an advance starts without a title, and the
    // link is written by the UPDATE once SpeedButton7Click has a saved one. "Deduzir", the bank
    // name and the company name are computed or joined for display and are not written either. The
    // parameters repeat the aliases of the SELECT, accents and quotes included, so renaming an
    // alias there means changing these statements too.
    UpdAdiantamento.InsertSQL = {
        QStringLiteral("INSERT /*PRG# 3356*/ INTO ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO"),
        QStringLiteral("  (ID_ADIANTAMENTO_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, DATA, VALOR, TIPO, FAVORECIDO, CNPJ_CPF_FAVORECIDO,"),
        QStringLiteral("   TIPO_PESSOA_FAVORECIDO, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE, DIGITO_CONTA_CORRENTE,"),
        QStringLiteral("   TIPO_CONTA, DEDUZ_ACERTO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, CODIGO_EMPRESA_LOCAL)"),
        QStringLiteral("VALUES (:ID_ADIANTAMENTO_COMPRA_GADO, :ID_ORDEM_COMPRA_GADO, :\"Data Pagamento\", :\"Valor\", :\"Tipo\","),
        QStringLiteral("   :\"Favorecido\", :CNPJ_CPF_FAVORECIDO, :TIPO_PESSOA_FAVORECIDO, :\"Banco\", :\"Agência\", :DIGITO_AGENCIA,"),
        QStringLiteral("   :\"Conta Corrente\", :DIGITO_CONTA_CORRENTE, :TIPO_CONTA, :DEDUZ_ACERTO_FINAL, :SEQUENCIAL_ESPECIE_TITULO,"),
        QStringLiteral("   :CODIGO_EMPENHO, :CODIGO_EMPRESA_LOCAL)"),
    };
    // OLD_ stands for the value the key had when the row was read, so the row is found by its
    // stored key and not by what the edit left in the field.
    UpdAdiantamento.ModifySQL = {
        QStringLiteral("UPDATE /*PRG# 3356*/ ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO"),
        QStringLiteral("   SET DATA = :\"Data Pagamento\", VALOR = :\"Valor\", TIPO = :\"Tipo\", FAVORECIDO = :\"Favorecido\","),
        QStringLiteral("       CNPJ_CPF_FAVORECIDO = :CNPJ_CPF_FAVORECIDO, TIPO_PESSOA_FAVORECIDO = :TIPO_PESSOA_FAVORECIDO,"),
        QStringLiteral("       CODIGO_BANCO = :\"Banco\", AGENCIA = :\"Agência\", DIGITO_AGENCIA = :DIGITO_AGENCIA,"),
        QStringLiteral("       CONTA_CORRENTE = :\"Conta Corrente\", DIGITO_CONTA_CORRENTE = :DIGITO_CONTA_CORRENTE, TIPO_CONTA = :TIPO_CONTA,"),
        QStringLiteral("       DEDUZ_ACERTO = :DEDUZ_ACERTO_FINAL, SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO,"),
        QStringLiteral("       CODIGO_EMPENHO = :CODIGO_EMPENHO, CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA_LOCAL,"),
        QStringLiteral("       SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" WHERE ID_ADIANTAMENTO_COMPRA_GADO = :OLD_ID_ADIANTAMENTO_COMPRA_GADO"),
    };
    UpdAdiantamento.DeleteSQL = {
        QStringLiteral("DELETE /*PRG# 3356*/ FROM ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO"),
        QStringLiteral(" WHERE ID_ADIANTAMENTO_COMPRA_GADO = :OLD_ID_ADIANTAMENTO_COMPRA_GADO"),
    };
    q.AfterOpen = [](db::DataSet& d) {
        d.FieldByName(QStringLiteral("Valor")).DisplayFormat = QStringLiteral("##,###,##0.00");
    };
    q.AfterInsert = [this](db::DataSet& d) { Q_AdiantamentoAfterInsert(d); };
    q.BeforePost = [this](db::DataSet& d) { Q_AdiantamentoBeforePost(d); };
    q.AfterPost = [this](db::DataSet& d) { Q_AdiantamentoAfterPost(d); };
    q.BeforeDelete = [this](db::DataSet& d) { Q_AdiantamentoBeforeDelete(d); };
    q.AfterScroll = [this](db::DataSet& d) { Q_AdiantamentoAfterScroll(d); };

    Q_Total_Adiantamento.Name = QStringLiteral("Q_Total_Adiantamento");
    // With advances of 1,000.00 to deduct and 500.00 not to deduct, "Valor Total" is 1,500.00 and
    // "TOTAL SIM" is 1,000.00. The CASE has no ELSE, so rows outside it add nothing, and when no
    // row qualifies the sum is NULL and not zero. The sums come from the database, so advances
    // still in the cache are not in them.
    Q_Total_Adiantamento.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ SUM(VALOR) \"Valor Total\","),
        QStringLiteral("       SUM(CASE WHEN DEDUZ_ACERTO = 1 THEN VALOR END) \"TOTAL SIM\""),
        QStringLiteral("  FROM ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO"),
        QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
    };
    Q_Total_Adiantamento.AfterOpen = [](db::DataSet& d) {
        for (const char* c : {"Valor Total", "TOTAL SIM"})
            d.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("##,###,##0.00");
    };

    // Stays closed until SpeedButton8Click binds the order's company and opens it for the receipt.
    Q_Empresa.Name = QStringLiteral("Q_Empresa");
    Q_Empresa.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ CODIGO_EMPRESA, RAZAO_SOCIAL, UF, ENDERECO || ' ' || NUMERO \"Filial\","),
        QStringLiteral("       CIDADE || '-' || CEP \"Endereço\", CIDADE, FONE FAX, CGC, INSCRICAO_ESTADUAL, ID_PAIS"),
        QStringLiteral("  FROM ORBEX_FIS.EMPRESA"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };

    // The tab: buttons above the grid, totals under it.
    pnlBotoesAdiantamento = new ui::TPanel(Panel40, QStringLiteral("pnlBotoesAdiantamento"));
    pnlBotoesAdiantamento->SetBounds(0, 0, 1000, 30);
    pnlBotoesAdiantamento->SetAlign(ui::alTop);
    pnlBotoesAdiantamento->SetBevelOuter(ui::bvNone);
    pnlBotoesAdiantamento->SetCaption({});
    // Buttons are 26 wide and stand 28 apart: 4, 32 and 60 are the three that edit advances. The
    // wider step to 96 sets the title and receipt buttons apart from them.
    auto botao = [this](const QString& nome, const QString& caption, const QString& dica, int left) {
        auto* b = new ui::TSpeedButton(pnlBotoesAdiantamento, nome);
        b->SetBounds(left, 3, 26, 24);
        b->SetCaption(caption);
        b->SetHint(dica);
        b->SetShowHint(true);
        return b;
    };
    SpeedButton18 = botao(QStringLiteral("SpeedButton18"), QStringLiteral("+"), QStringLiteral("Inclui Adiantamento na Ordem de Compra"), 4);
    SpeedButton19 = botao(QStringLiteral("SpeedButton19"), QStringLiteral("±"), QStringLiteral("Altera Adiantamento da Ordem de Compra"), 32);
    SpeedButton20 = botao(QStringLiteral("SpeedButton20"), QStringLiteral("−"), QStringLiteral("Exclui Adiantamento da Ordem de Compra"), 60);
    SpeedButton7 = botao(QStringLiteral("SpeedButton7"), QStringLiteral("$"), QStringLiteral("Gera Título"), 96);
    SpeedButton8 = botao(QStringLiteral("SpeedButton8"), QStringLiteral("R"), QStringLiteral("Imprimir Recibo"), 124);
    pnlTotalAdiantamento = new ui::TPanel(Panel40, QStringLiteral("pnlTotalAdiantamento"));
    pnlTotalAdiantamento->SetBounds(0, 400, 1000, 30);
    pnlTotalAdiantamento->SetAlign(ui::alBottom);
    pnlTotalAdiantamento->SetCaption({});
    forms::CriaRotulo(pnlTotalAdiantamento->ClientWidget(), QStringLiteral("lblValorTotalAdiantamento"),
                      QStringLiteral("Total do Valor Adiantado:"), 8, 8);
    // Both totals are bound to the same one-row query and differ in the field alone.
    // Ativa_Adiantamento also writes their captions by hand after each reload.
    auto total = [this](const QString& nome, const QString& campo, int left) {
        auto* t = new ui::TDBText(pnlTotalAdiantamento->ClientWidget(), nome);
        t->SetBounds(left, 8, 110, 16);
        t->SetFontStyle(ui::fsBold);
        t->SetDataSource(&DS_Total_Adiantamento);
        t->SetDataField(campo);
        return t;
    };
    txtValorTotalAdiantamento = total(QStringLiteral("txtValorTotalAdiantamento"), QStringLiteral("Valor Total"), 150);
    forms::CriaRotulo(pnlTotalAdiantamento->ClientWidget(), QStringLiteral("lblTotalSimAdiantamento"),
                      QStringLiteral("Total a Deduzir do Acerto Final:"), 300, 8);
    txtTotalSimAdiantamento = total(QStringLiteral("txtTotalSimAdiantamento"), QStringLiteral("TOTAL SIM"), 480);

    DBGrid15->SetDataSource(&DS_Adiantamento);
    // Nothing is edited in the cells: changes go through AdiantamentoClick, where the order's
    // situation and lock are tested.
    DBGrid15->SetReadOnly(true);
    DBGrid15->AddColumn(QStringLiteral("Data Pagamento"), QStringLiteral("Data"), 72);
    DBGrid15->AddColumn(QStringLiteral("Tipo"), {}, 90);
    DBGrid15->AddColumn(QStringLiteral("Favorecido"), {}, 220);
    DBGrid15->AddColumn(QStringLiteral("Banco"), {}, 50);
    DBGrid15->AddColumn(QStringLiteral("Agência"), {}, 60);
    DBGrid15->AddColumn(QStringLiteral("Conta Corrente"), {}, 90);
    DBGrid15->AddColumn(QStringLiteral("Valor"), {}, 90)->SetFontStyle(ui::fsBold);
    DBGrid15->AddColumn(QStringLiteral("Deduzir"), {}, 50);
    DBGrid15->AddColumn(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QStringLiteral("Chave"), 70);
    PopupMenu3 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu3"));
    Adiciona2 = forms::CriaItemMenu(PopupMenu3, QStringLiteral("Adiciona2"), QStringLiteral("&Adiciona"),
                                    ui::ShortCut(ui::VK_INSERT, 0), {});
    Modifica2 = forms::CriaItemMenu(PopupMenu3, QStringLiteral("Modifica2"), QStringLiteral("&Modifica"),
                                    ui::ShortCut(ui::VK_RETURN, 0), {});
    Exclui2 = forms::CriaItemMenu(PopupMenu3, QStringLiteral("Exclui2"), QStringLiteral("&Exclui"),
                                  ui::ShortCut(ui::VK_DELETE, ui::ssCtrl), {});
    DBGrid15->SetPopupMenu(PopupMenu3);
    // Each button hands itself over as the sender, and the menu items and the grid below do the
    // same. AdiantamentoClick tells the operations apart by comparing these pointers, so a new
    // control needs its own place in those comparisons; one it doesn't know would be taken for a
    // delete.
    for (auto [origem, acao] : {std::pair<QObject*, QObject*>{SpeedButton18, SpeedButton18}, {SpeedButton19, SpeedButton19},
                                {SpeedButton20, SpeedButton20}}) {
        static_cast<ui::TSpeedButton*>(origem)->OnClick = [this, acao](ui::TObject*) { AdiantamentoClick(acao); };
    }
    Adiciona2->OnClick = [this](ui::TObject*) { AdiantamentoClick(Adiciona2); };
    Modifica2->OnClick = [this](ui::TObject*) { AdiantamentoClick(Modifica2); };
    Exclui2->OnClick = [this](ui::TObject*) { AdiantamentoClick(Exclui2); };
    DBGrid15->OnDblClick = [this](ui::TObject*) { AdiantamentoClick(DBGrid15); };
    // Title and receipt have handlers of their own and do not pass through AdiantamentoClick, so
    // the lock it tests on the add button does not stop them.
    SpeedButton7->OnClick = [this](ui::TObject* s) { SpeedButton7Click(s); };
    SpeedButton8->OnClick = [this](ui::TObject* s) { SpeedButton8Click(s); };

    // "Contas Bancárias".
    Q_AcertoContasBancarias.Name = QStringLiteral("Q_AcertoContasBancarias");
    Q_AcertoContasBancarias.CachedUpdates = true;
    Q_AcertoContasBancarias.UpdateObject = &UpdAcertoContasBancarias;
    // A row here is a link between the order and an account of the register; bank, agency, digits
    // and holder come from the joins. These are outer joins, so a link is still listed when its
    // account, bank or entity is not found.
    Q_AcertoContasBancarias.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ A.ID_ACERTO_CONTA_BANCARIA, A.ID_ORDEM_COMPRA_GADO, A.ID_CONTA_CORRENTE_ENTIDADE,"),
        QStringLiteral("       C.CODIGO_BANCO, B.NOME DESCRICAO, C.AGENCIA, C.DIGITO_AGENCIA, C.CONTA, C.DIGITO_CONTA,"),
        QStringLiteral("       C.TIPO_CONTA, CASE WHEN C.TIPO_CONTA = 1 THEN 'Corrente' ELSE 'Poupança' END DESCRICAO_TIPO_CONTA, C.TIPO,"),
        QStringLiteral("       C.TIPO_PESSOA_FAVORECIDO, C.CNPJ_CPF_FAVORECIDO, E.NOME FAVORECIDO"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO_CONTA_BANCARIA A"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE_ENTIDADE C ON C.ID_CONTA_CORRENTE_ENTIDADE = A.ID_CONTA_CORRENTE_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"),
        QStringLiteral(" WHERE A.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado"),
        QStringLiteral(" ORDER BY A.ID_ACERTO_CONTA_BANCARIA"),
    };
    // The link's three columns are what gets written. Account data typed into the row are saved to
    // the register by Q_AcertoContasBancariasBeforePost, which also fills
    // ID_CONTA_CORRENTE_ENTIDADE before this INSERT can use it.
    UpdAcertoContasBancarias.InsertSQL = {
        QStringLiteral("INSERT /*PRG# 3356*/ INTO ORBEX_PEC.ACERTO_CONTA_BANCARIA"),
        QStringLiteral("  (ID_ACERTO_CONTA_BANCARIA, ID_ORDEM_COMPRA_GADO, ID_CONTA_CORRENTE_ENTIDADE)"),
        QStringLiteral("VALUES (:ID_ACERTO_CONTA_BANCARIA, :ID_ORDEM_COMPRA_GADO, :ID_CONTA_CORRENTE_ENTIDADE)"),
    };
    UpdAcertoContasBancarias.ModifySQL = {
        QStringLiteral("UPDATE /*PRG# 3356*/ ORBEX_PEC.ACERTO_CONTA_BANCARIA"),
        QStringLiteral("   SET ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO, ID_CONTA_CORRENTE_ENTIDADE = :ID_CONTA_CORRENTE_ENTIDADE"),
        QStringLiteral(" WHERE ID_ACERTO_CONTA_BANCARIA = :OLD_ID_ACERTO_CONTA_BANCARIA"),
    };
    UpdAcertoContasBancarias.DeleteSQL = {
        QStringLiteral("DELETE /*PRG# 3356*/ FROM ORBEX_PEC.ACERTO_CONTA_BANCARIA"),
        QStringLiteral(" WHERE ID_ACERTO_CONTA_BANCARIA = :OLD_ID_ACERTO_CONTA_BANCARIA"),
    };
    Q_AcertoContasBancarias.AfterInsert = [this](db::DataSet& d) { Q_AcertoContasBancariasAfterInsert(d); };
    Q_AcertoContasBancarias.BeforePost = [this](db::DataSet& d) { Q_AcertoContasBancariasBeforePost(d); };
    pnlContaBancaria = new ui::TPanel(tabContaBancaria, QStringLiteral("pnlContaBancaria"));
    pnlContaBancaria->SetBounds(0, 0, 1000, 30);
    pnlContaBancaria->SetAlign(ui::alTop);
    pnlContaBancaria->SetBevelOuter(ui::bvNone);
    pnlContaBancaria->SetCaption({});
    auto botaoConta = [this](const QString& nome, const QString& caption, const QString& dica, int left) {
        auto* b = new ui::TSpeedButton(pnlContaBancaria, nome);
        b->SetBounds(left, 3, 26, 24);
        b->SetCaption(caption);
        b->SetHint(dica);
        b->SetShowHint(true);
        return b;
    };
    btn_NovoContaBancaria =
        botaoConta(QStringLiteral("btn_NovoContaBancaria"), QStringLiteral("+"), QStringLiteral("Inclui Conta Bancária na Ordem de Compra"), 4);
    btn_ExcluiContaBancaria = botaoConta(QStringLiteral("btn_ExcluiContaBancaria"), QStringLiteral("−"),
                                         QStringLiteral("Exclui Conta Bancária da Ordem de Compra"), 32);
    btn_NovoContaBancaria->OnClick = [this](ui::TObject* s) { btn_NovoContaBancariaClick(s); };
    btn_ExcluiContaBancaria->OnClick = [this](ui::TObject* s) { btn_ExcluiContaBancariaClick(s); };
    grdContaBancaria->SetDataSource(&DS_AcertoContasBancarias);
    grdContaBancaria->SetReadOnly(true);
    // Widths are kept as text to fit an array of strings and turned into numbers by toInt.
    // Captions are read as UTF-8 because of "Agência" and "Descrição", the field names as Latin-1.
    const char* colunasConta[][3] = {{"CODIGO_BANCO", "Banco", "50"},       {"DESCRICAO", "Descrição", "160"},
                                     {"AGENCIA", "Agência", "60"},          {"DIGITO_AGENCIA", "DV", "30"},
                                     {"CONTA", "Conta", "90"},              {"TIPO", "Tipo", "90"},
                                     {"FAVORECIDO", "Favorecido", "220"},   {"CNPJ_CPF_FAVORECIDO", "CNPJ/CPF", "120"}};
    for (const auto& c : colunasConta)
        grdContaBancaria->AddColumn(QString::fromLatin1(c[0]), QString::fromUtf8(c[1]), QString::fromLatin1(c[2]).toInt());
    // These columns belong to the grid but are hidden, which leaves the eight above on show.
    for (const char* oculta : {"ID_ACERTO_CONTA_BANCARIA", "ID_ORDEM_COMPRA_GADO", "ID_CONTA_CORRENTE_ENTIDADE", "DIGITO_CONTA",
                               "TIPO_PESSOA_FAVORECIDO", "DESCRICAO_TIPO_CONTA"})
        grdContaBancaria->AddColumn(QString::fromLatin1(oculta), {}, 60)->SetVisible(false);

    // "Guia Recolhimento ICMS".
    Qr_OrdemComprasGuia.Name = QStringLiteral("Qr_OrdemComprasGuia");
    // A guide is listed when both its entry invoice and that invoice's fiscal document are found,
    // as these are inner joins. Supplier and entity are outer joins, so a guide without them
    // appears with no farmer's code or name. TRUNC drops the decimals of the operation code to
    // give CFOP: 1101.02 is shown as 1101.
    Qr_OrdemComprasGuia.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ N.CODIGO_EMPRESA, N.NOTA_ENTRADA, EN.CODIGO_ENTIDADE CODIGO_PECUARISTA,"),
        QStringLiteral("       TRIM(EN.NOME) NOME_PECUARISTA, N.UF, TRUNC(G.CODIGO_NATUREZA_OPERACAO) CFOP, N.VALOR_ICMS,"),
        QStringLiteral("       NF.SEQUENCIAL_NOTA, N.ID_NOTA_FISCAL, G.ID_ORDEM_COMPRA_GUIA_REC_ICMS, G.ID_ORDEM_COMPRA_GADO,"),
        QStringLiteral("       G.SEQUENCIAL_NOTA_ENTRADA, G.CODIGO_NATUREZA_OPERACAO, G.NUMERO_GUIA, G.VALOR_PAGAMENTO, G.FRETE,"),
        QStringLiteral("       G.ICMS_PAUTA, G.TAXA, G.APROVEITAMENTO"),
        QStringLiteral("  FROM ORBEX_PEC.ORDEM_COMPRA_GUIA_REC_ICMS G"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = G.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE"),
        QStringLiteral(" WHERE G.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" ORDER BY N.NOTA_ENTRADA"),
    };
    Qr_OrdemComprasGuia.AfterOpen = [](db::DataSet& d) {
        for (const char* c : {"VALOR_ICMS", "VALOR_PAGAMENTO", "FRETE", "ICMS_PAUTA", "TAXA", "APROVEITAMENTO"})
            d.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("##,###,##0.00");
    };
    grdGuiaRecolhimento->SetDataSource(&DS_OrdemComprasGuia);
    grdGuiaRecolhimento->SetReadOnly(true);
    grdGuiaRecolhimento->SetFooterVisible(true);
    // soma marks the money columns that get a sum in the footer. Invoice number, farmer's code,
    // CFOP and guide number are identifiers, and a total of them would mean nothing.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
        bool soma;
    } colunasGuia[] = {{"NOTA_ENTRADA", "Nota Entrada", 80, false},  {"CODIGO_PECUARISTA", "Pecuarista", 70, false},
                       {"NOME_PECUARISTA", "Nome", 200, false},      {"UF", "UF", 30, false},
                       {"CFOP", "CFOP", 50, false},                  {"VALOR_ICMS", "Valor ICMS", 90, true},
                       {"NUMERO_GUIA", "Guia", 90, false},           {"VALOR_PAGAMENTO", "Valor Pagamento", 100, true},
                       {"FRETE", "Frete", 80, true},                 {"ICMS_PAUTA", "ICMS Pauta", 80, true},
                       {"TAXA", "Taxa", 80, true},                   {"APROVEITAMENTO", "Aproveitamento", 100, true}};
    for (const auto& c : colunasGuia) {
        ui::TColumn* coluna = grdGuiaRecolhimento->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
        if (c.soma) coluna->SetFooter(ui::TFooterKind::Sum, QStringLiteral("#,0.00"));
    }

    // The editor releases the dialog when it goes (~TF_OrdemCompraDetalhe); it is not
    // one of the editor's own controls.
    F_OrdemCompraAdiantamento = ui::Create<TF_OrdemCompraAdiantamento>(nullptr);
}

// ---- Advances ---------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::Ativa_Adiantamento() {
    // Reloads the list and the totals for the current order and then sets the buttons to match.
    // AdiantamentoClick runs it after each operation, and SpeedButton7Click after linking a new
    // title. Both queries get the same order number and are closed first, so that opening them
    // runs them again with it.
    const QVariant ordem = campoOrdemAtual("Número Ordem Compra").Value();
    Q_Adiantamento.Close();
    Q_Adiantamento.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(ordem);
    Q_Adiantamento.Open();
    Q_Total_Adiantamento.Close();
    Q_Total_Adiantamento.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(ordem);
    Q_Total_Adiantamento.Open();
    // The totals' labels took their texts when the query opened, before its formats.
    txtValorTotalAdiantamento->SetCaption(Q_Total_Adiantamento.FieldByName(QStringLiteral("Valor Total")).DisplayText());
    txtTotalSimAdiantamento->SetCaption(Q_Total_Adiantamento.FieldByName(QStringLiteral("TOTAL SIM")).DisplayText());
    const QString situacao = campoOrdemAtual("Situação").AsString();
    // Rejects changes in situations RE and CA whatever the parameters say, and in AP only while
    // the approval parameter is on. An order in AP with that parameter off can still have its
    // advances edited.
    const bool bloqueada = (Ligado(Q_Parametros, "APROVACAO_ORDEM_COMPRA") && situacao == QLatin1String("AP")) ||
                           situacao == QLatin1String("RE") || situacao == QLatin1String("CA");
    // The three edit buttons share one state. AdiantamentoClick reads it back from SpeedButton18,
    // so the menu items and the double click obey the same lock without being disabled themselves.
    for (ui::TSpeedButton* b : {SpeedButton18, SpeedButton19, SpeedButton20}) b->SetEnabled(!bloqueada);
    const bool temLinha = !Q_Adiantamento.IsEmpty();
    // Title and receipt need a row to work on and nothing more; the lock above leaves them as they
    // are.
    SpeedButton7->SetEnabled(temLinha);
    SpeedButton8->SetEnabled(temLinha);
    // Called directly so that the title button's hint is right after the reload even when the list
    // came back empty.
    Q_AdiantamentoAfterScroll(Q_Adiantamento);
}

// Single entry for the add, change and delete of an advance, from buttons, menu, keys or double
// click. A return inside the first function leaves that function alone, so the list and totals are
// reloaded by the second one even when the operation was refused or had no row to work on.
void TF_OrdemCompraDetalhe::AdiantamentoClick(ui::TObject* Sender) {
    forms::ExecutaEDepois(
        [&] {
            if (!F_OrdemCompra->VerificaSituacao(false)) return;
            // The three operations follow the add button: it carries the order's lock.
            if (!SpeedButton18->Enabled()) return;
            db::Query& ordem = ordemAdiantamentos();
            // An advance is stored under the order's number, so an order still being inserted is
            // saved first through Grava. It is put back into edit at once, which lets the user go
            // on changing the order after the advance is done.
            if (ordem.State() == db::DataSetState::Insert) {
                Grava();
                ordem.Edit();
            }
            // Adding needs no existing row, so this is the one branch without a test for an empty
            // list.
            if (Sender == SpeedButton18 || Sender == Adiciona2) {
                F_OrdemCompraAdiantamento->NovoRegistro(Q_Adiantamento);
            } else if (Sender == SpeedButton19 || Sender == Modifica2 || Sender == DBGrid15) {
                if (!Q_Adiantamento.IsEmpty()) F_OrdemCompraAdiantamento->AlteraRegistro(Q_Adiantamento);
            } else if (!Q_Adiantamento.IsEmpty()) {
                // What remains is the delete, from SpeedButton20 or Exclui2.
                // Q_AdiantamentoBeforeDelete can still refuse it when the advance's title has been
                // paid.
                F_OrdemCompraAdiantamento->ExcluiRegistro(Q_Adiantamento, true, 0);
            }
        },
        [this] { Ativa_Adiantamento(); });
}

// Fills a new advance with what the order already knows: its number and company, with the farmer
// as payee. The key is drawn from the sequence now and not at the save, so an advance that is
// given up leaves a gap in the numbering. The defaults can be changed in the dialog before the
// checks of Q_AdiantamentoBeforePost see them.
void TF_OrdemCompraDetalhe::Q_AdiantamentoAfterInsert(db::DataSet& d) {
    campoAdiantamento(d, "ID_ADIANTAMENTO_COMPRA_GADO").SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_ADIANTAMENTO_COMPRA_GADO")));
    campoAdiantamento(d, "ID_ORDEM_COMPRA_GADO").SetValue(campoOrdemAtual("Número Ordem Compra").Value());
    // The time is set to midnight so that the payment date is a plain day; this value later
    // becomes the title's due date.
    campoAdiantamento(d, "Data Pagamento").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    campoAdiantamento(d, "DEDUZ_ACERTO_FINAL").SetAsInteger(1);
    const QVariant empresa = campoOrdemAtual("Empresa").Value();
    campoAdiantamento(d, "CODIGO_EMPRESA_LOCAL").SetValue(empresa);
    // Looked up for display: the company's name comes from a join, which a row not yet saved has
    // not gone through, and the INSERT does not write it.
    campoAdiantamento(d, "RAZAO_SOCIAL_EMPRESA")
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), {},
                             empresa));
    campoAdiantamento(d, "Favorecido").SetValue(campoOrdemAtual("Pecuarista").Value());
    campoAdiantamento(d, "CNPJ_CPF_FAVORECIDO").SetValue(documentoPecuarista());
    campoAdiantamento(d, "TIPO_CONTA").SetAsInteger(1);
    campoAdiantamento(d, "TIPO_PESSOA_FAVORECIDO").SetAsString(QStringLiteral("J"));
}

// Checks an advance before it is posted, in the order the user should hear about problems: the
// order's settlements, the payee data of the ICMS type, the ledger account, the bank, then the
// payee fields one by one. Each refusal leaves through recusaAdiantamento, so nothing is posted
// and later checks are not reached. SpeedButton7Click detaches this handler while it writes the
// title link.
void TF_OrdemCompraDetalhe::Q_AdiantamentoBeforePost(db::DataSet& d) {
    TF_OrdemCompraAdiantamento* dialogo = F_OrdemCompraAdiantamento;
    // The species is taken from the dialog's lookup box and not from a bound field. With the
    // dialog's species query closed the box has nothing to offer, so the value already in the row
    // is kept.
    if (dialogo != nullptr && dialogo->Q_Especie_Titulo.Active())
        campoAdiantamento(d, "SEQUENCIAL_ESPECIE_TITULO").SetValue(dialogo->DBLookupComboBox1->KeyValue());
    // "Deduzir do Acerto Final" is bound to DEDUZ_ACERTO_FINAL: the field holds its state.
    const QVariant ordem = campoOrdemAtual("Número Ordem Compra").Value();
    // A settlement that is not cancelled and has an advance amount above zero has already counted
    // the order's advances, so inserting or changing one is refused until it is undone. A
    // settlement with a zero amount, or a cancelled one, does not block.
    if (existeLinhaAdiantamento({QStringLiteral("SELECT /*PRG# 3356*/ 1 FROM ORBEX_PEC.ACERTO"),
                     QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND VALOR_ADIANTAMENTO > 0 AND CANCELADO = 0")},
                    {{"ID_ORDEM_COMPRA_GADO", ordem}}))
        recusaAdiantamento(QStringLiteral("ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para incluir ou "
                                          "modificar Adiantamento(s)!"),
                           ui::MsgDlgType::Warning);
    // This type gets one message for the four payee fields together, ahead of the separate checks
    // further down. For any other type a missing agency, for example, is reported by its own check
    // at the end. The check digits are not demanded in either case.
    if (campoAdiantamento(d, "Tipo").AsString() == QLatin1String("ICMS COMPRA") &&
        (vazioAdiantamento(campoAdiantamento(d, "Favorecido")) || vazioAdiantamento(campoAdiantamento(d, "Banco")) ||
         vazioAdiantamento(campoAdiantamento(d, "Agência")) || vazioAdiantamento(campoAdiantamento(d, "Conta Corrente"))))
        recusaAdiantamento(QStringLiteral("Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam preenchidos corretamente!"),
                           ui::MsgDlgType::Error);
    const db::Field& empenho = campoAdiantamento(d, "CODIGO_EMPENHO");
    // Applies when the unified chart of accounts is on and an account was chosen; a null one
    // passes. The account must be active, marked for financial use and have no child accounts. It
    // must also belong to the order's company or to a company that has it as a branch: for company
    // 12 listed as a branch of company 1, accounts of both are accepted. The company parameter
    // appears twice in the text and is bound once by name.
    if (dialogo != nullptr && dialogo->plano_contas_unificado == 1 && !empenho.IsNull() &&
        !existeLinhaAdiantamento({QStringLiteral("SELECT /*PRG# 3356*/ 1 FROM ORBEX_GER.EMPENHO E"),
                      QStringLiteral(" WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"),
                      QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_FIS.CONTA_CONTABIL C"),
                      QStringLiteral("                WHERE C.CONTA = E.CODIGO_EMPENHO"),
                      QStringLiteral("                  AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA OR C.CODIGO_EMPRESA IN"),
                      QStringLiteral("                       (SELECT F.CODIGO_EMPRESA FROM ORBEX_FIS.FILIAL F"),
                      QStringLiteral("                         WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))"),
                      QStringLiteral("                  AND ORBEX_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(C.CONTA) = 0)")},
                     {{"CODIGO_EMPENHO", empenho.Value()}, {"CODIGO_EMPRESA", campoOrdemAtual("Empresa").Value()}}))
        recusaAdiantamento(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
                                          "necessário configurá-la no cadastro de Plano de Contas!"),
                           ui::MsgDlgType::Error);
    const db::Field& banco = campoAdiantamento(d, "Banco");
    // The null test comes first so that a missing bank is refused without a query. A bank that is
    // not registered has to be refused here: the list joins the bank table with an inner join, and
    // such an advance would be saved but never shown.
    if (banco.IsNull() ||
        !existeLinhaAdiantamento({QStringLiteral("SELECT /*PRG# 3356*/ 1 FROM ORBEX_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO_BANCO")},
                     {{"CODIGO_BANCO", banco.Value()}}))
        recusaAdiantamento(QStringLiteral("ATENÇÃO: Banco Inexistente ou não informado!"), ui::MsgDlgType::Warning);
    if (vazioAdiantamento(campoAdiantamento(d, "Favorecido")))
        recusaAdiantamento(QStringLiteral("ATENÇÃO: Nome do Favorecido não informado!"), ui::MsgDlgType::Warning);
    if (vazioAdiantamento(campoAdiantamento(d, "Agência")))
        recusaAdiantamento(QStringLiteral("ATENÇÃO: Agência do Favorecido não informada!"), ui::MsgDlgType::Warning);
    if (vazioAdiantamento(campoAdiantamento(d, "Conta Corrente")))
        recusaAdiantamento(QStringLiteral("ATENÇÃO: Conta Corrente do Favorecido não informada!"), ui::MsgDlgType::Warning);
}

// Keeps the account register in step with the advance just posted. The account is sought under the
// order's owner, whoever the payee is. If it is there, its document is refreshed; if not, the user
// is asked whether to add it. These writes go straight to the database through their own queries
// and not through the advance's cache.
void TF_OrdemCompraDetalhe::Q_AdiantamentoAfterPost(db::DataSet& d) {
    const QVariant entidade = campoOrdemAtual("ID_ENTIDADE_PROPRIETARIO").Value();
    db::Query conta(db::Data_Base());
    // Check digits and the ATIVA flag are not part of the search. An account that was deactivated
    // is therefore still found, and the user is not asked to register it a second time.
    conta.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ ID_CONTA_CORRENTE_ENTIDADE FROM ORBEX_FIN.CONTA_CORRENTE_ENTIDADE"),
        QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO AND CONTA = :CONTA AND AGENCIA = :AGENCIA AND ID_ENTIDADE = :ID_ENTIDADE"),
    };
    conta.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(campoAdiantamento(d, "Banco").Value());
    conta.ParamByName(QStringLiteral("CONTA")).SetValue(campoAdiantamento(d, "Conta Corrente").Value());
    conta.ParamByName(QStringLiteral("AGENCIA")).SetValue(campoAdiantamento(d, "Agência").Value());
    conta.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(entidade);
    conta.Open();
    const db::Field& documento = campoAdiantamento(d, "CNPJ_CPF_FAVORECIDO");
    db::Query grava(db::Data_Base());
    if (!conta.IsEmpty()) {
        // A blank document on the advance must not wipe out the one already in the register.
        if (vazioAdiantamento(documento)) return;
        grava.SQL = {QStringLiteral("UPDATE /*PRG# 3356*/ ORBEX_FIN.CONTA_CORRENTE_ENTIDADE SET CNPJ_CPF_FAVORECIDO = :CNPJ_CPF_FAVORECIDO"),
                     QStringLiteral(" WHERE ID_CONTA_CORRENTE_ENTIDADE = :ID_CONTA_CORRENTE_ENTIDADE")};
        grava.ParamByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).SetValue(documento.Value());
        grava.ParamByName(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"))
            .SetValue(conta.FieldByName(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE")).Value());
        grava.ExecSQL();
        return;
    }
    // Anything but Yes ends here with the register unchanged. The advance itself has been posted
    // by now, so the answer has no effect on it.
    if (ui::MessageDlg(QStringLiteral("Deseja incluir no cadastro de contas correntes?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) !=
        ui::mrYes)
        return;
    // The new account is created active and takes its name, document, person type and digits from
    // the advance, so the next search by bank, account, agency and owner finds it and the question
    // is not repeated.
    grava.SQL = {
        QStringLiteral("INSERT /*PRG# 3356*/ INTO ORBEX_FIN.CONTA_CORRENTE_ENTIDADE"),
        QStringLiteral("  (ID_CONTA_CORRENTE_ENTIDADE, CODIGO_BANCO, ID_ENTIDADE, CONTA, AGENCIA, NOME, ATIVA, TIPO,"),
        QStringLiteral("   CNPJ_CPF_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, DIGITO_AGENCIA, DIGITO_CONTA)"),
        QStringLiteral("VALUES (:ID, :CODIGO_BANCO, :ID_ENTIDADE, :CONTA, :AGENCIA, :NOME, 1, :TIPO,"),
        QStringLiteral("   :CNPJ_CPF_FAVORECIDO, :TIPO_PESSOA_FAVORECIDO, :DIGITO_AGENCIA, :DIGITO_CONTA)"),
    };
    grava.ParamByName(QStringLiteral("ID")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_FIN.SQ_CONTA_CORRENTE_ENTIDADE")));
    grava.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(campoAdiantamento(d, "Banco").Value());
    // The account is filed under the order's owner while NOME holds the payee typed on the
    // advance; the two can be different people.
    grava.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(entidade);
    grava.ParamByName(QStringLiteral("CONTA")).SetValue(campoAdiantamento(d, "Conta Corrente").Value());
    grava.ParamByName(QStringLiteral("AGENCIA")).SetValue(campoAdiantamento(d, "Agência").Value());
    grava.ParamByName(QStringLiteral("NOME")).SetValue(campoAdiantamento(d, "Favorecido").Value());
    grava.ParamByName(QStringLiteral("TIPO")).SetValue(campoAdiantamento(d, "Tipo").Value());
    grava.ParamByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).SetValue(documento.Value());
    grava.ParamByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).SetValue(campoAdiantamento(d, "TIPO_PESSOA_FAVORECIDO").Value());
    grava.ParamByName(QStringLiteral("DIGITO_AGENCIA")).SetValue(campoAdiantamento(d, "DIGITO_AGENCIA").Value());
    grava.ParamByName(QStringLiteral("DIGITO_CONTA")).SetValue(campoAdiantamento(d, "DIGITO_CONTA_CORRENTE").Value());
    grava.ExecSQL();
}

// Lets the delete go on when the advance has no title, or has one with no settlement date. A title
// that has been paid stops it: the message gives the title's key, so the user can look it up, and
// Abort ends the delete before the row is touched.
void TF_OrdemCompraDetalhe::Q_AdiantamentoBeforeDelete(db::DataSet& d) {
    const db::Field& titulo = campoAdiantamento(d, "SEQUENCIAL_TITULO_PAGAR");
    if (titulo.IsNull()) return;
    if (!existeLinhaAdiantamento({QStringLiteral("SELECT /*PRG# 3356*/ 1 FROM ORBEX_FIN.TITULO_PAGAR"),
                      QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND DATA_BAIXA IS NOT NULL")},
                     {{"SEQUENCIAL_TITULO_PAGAR", titulo.Value()}}))
        return;
    ui::MessageBox(QStringLiteral("Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar Baixado(Liquidado).") +
                       QStringLiteral("\r\nTitulo a Pagar Chave: ") + titulo.AsString(),
                   QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONWARNING);
    db::Abort();
}

// SpeedButton7 has one handler with two paths, and the hint tells which one the current row will
// take: no title yet means create, otherwise modify. The empty test comes first because without a
// row there is no field value to look at.
void TF_OrdemCompraDetalhe::Q_AdiantamentoAfterScroll(db::DataSet& d) {
    const bool semTitulo = d.IsEmpty() || campoAdiantamento(d, "SEQUENCIAL_TITULO_PAGAR").IsNull();
    SpeedButton7->SetHint(semTitulo ? QStringLiteral("Gera Título") : QStringLiteral("Modifica Título"));
}

// ---- The advance's payable title -----------------------------------------------------------

void TF_OrdemCompraDetalhe::SpeedButton7Click(ui::TObject*) {
    // Creates the advance's payable title, or opens the one it already has. Both paths make a
    // payables list form, use its query and editor, and release it when done, without showing the
    // list itself. The order's situation is tested first here because this button does not pass
    // through AdiantamentoClick.
    if (!F_OrdemCompra->VerificaSituacao(false)) return;
    if (!Q_Adiantamento.Active() || Q_Adiantamento.IsEmpty()) return;
    db::Query& adiantamento = Q_Adiantamento;
    // Trimmed and put in upper case for the permission lookup below, where the comparison of names
    // is exact.
    const QString usuario = UsuarioBanco().trimmed().toUpper();
    if (campoAdiantamento(adiantamento, "SEQUENCIAL_TITULO_PAGAR").IsNull()) {
        db::Query fornecedor(db::Data_Base());
        fornecedor.SQL = {QStringLiteral("SELECT /*PRG# 3356*/ CODIGO_FORNECEDOR, RAZAO_SOCIAL FROM ORBEX_MAT.FORNECEDOR"),
                          QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE ORDER BY CODIGO_FORNECEDOR")};
        fornecedor.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(campoOrdemAtual("ID_ENTIDADE_PROPRIETARIO").Value());
        fornecedor.Open();
        // An entity may have several supplier records, and the sort makes the lowest code win: of
        // 310 and 522, 310 is used. Zero means that there is none; the supplier code is then not
        // set on the title and its name is left null.
        const double codigoFornecedor =
            fornecedor.IsEmpty() ? 0 : fornecedor.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat();
        const QVariant especie = campoAdiantamento(adiantamento, "SEQUENCIAL_ESPECIE_TITULO").Value();
        // The user must be allowed to use the advance's title species. An advance without a
        // species is refused by the same test, as a null matches no row. This is done before the
        // list form is created, so returning here leaves nothing to release.
        if (!existeLinhaAdiantamento({QStringLiteral("SELECT /*PRG# 3356*/ 1 FROM ORBEX_FIN.ESPECIE_TITULO_USUARIO"),
                          QStringLiteral(" WHERE USUARIO = :USUARIO AND ID_ESPECIE_TITULO = :ID_ESPECIE_TITULO")},
                         {{"USUARIO", usuario}, {"ID_ESPECIE_TITULO", especie}})) {
            ui::MessageDlg(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"), ui::MsgDlgType::Warning,
                           ui::mbOK);
            return;
        }
        // The form also becomes the global F_Titulo_Pagar for as long as the editor is in use. The
        // second function at the end frees it on each way out, including the early returns of the
        // first.
        auto* lista = ui::Create<TF_Titulo_Pagar>(this);
        F_Titulo_Pagar = lista;
        forms::ExecutaEDepois(
            [&] {
                lista->Q_Empresa.Open();
                db::Query& titulo = lista->Q_TituloPagar;
                titulo.Close();
                titulo.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(1);
                titulo.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
                titulo.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
                titulo.Open();
                lista->titulo = true;
                titulo.Insert();
                auto campo = [&titulo](const char* nome) -> db::Field& { return titulo.FieldByName(QString::fromLatin1(nome)); };
                // The key has to be in the row as soon as Insert returns. It is kept in a local
                // copy because it is later compared with the current row, and used after the
                // advances have been reloaded.
                const QVariant chave = campo("SEQUENCIAL_TITULO_PAGAR").Value();
                campo("CODIGO_EMPRESA").SetValue(campoOrdemAtual("Empresa").Value());
                campo("CODIGO_EMPRESA_LOCAL").SetValue(campoAdiantamento(adiantamento, "CODIGO_EMPRESA_LOCAL").Value());
                if (codigoFornecedor != 0) campo("CODIGO_FORNECEDOR").SetAsFloat(codigoFornecedor);
                campo("RAZAO_SOCIAL_FORNECEDOR").SetValue(fornecedor.IsEmpty() ? QVariant()
                                                                              : fornecedor.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
                campo("DATA_EMISSAO").SetAsDateTime(DataHoraServidor());
                // The advance's payment date serves as both the original and the current due date,
                // so the title starts with no postponement.
                const QVariant pagamento = campoAdiantamento(adiantamento, "Data Pagamento").Value();
                campo("DATA_VENCIMENTO_ORIGINAL").SetValue(pagamento);
                campo("DATA_VENCIMENTO").SetValue(pagamento);
                campo("CODIGO_INDICE").SetAsInteger(1);
                campo("ORIGEM").SetAsString(QStringLiteral("A"));
                campo("VALOR").SetValue(campoAdiantamento(adiantamento, "Valor").Value());
                // The title is numbered after the order and not after the advance: two advances of
                // order 5120 give two titles numbered 5120, which differ in their key.
                campo("NUMERO_TITULO").SetAsString(campoOrdemAtual("Número Ordem Compra").AsString());
                campo("NUMERO_TITULO_BANCO").SetAsString(QStringLiteral("."));
                const db::Field& empenho = campoAdiantamento(adiantamento, "CODIGO_EMPENHO");
                // An advance without a ledger account gives the title 0 here, not null.
                campo("CODIGO_EMPENHO").SetAsFloat(empenho.IsNull() ? 0 : empenho.AsFloat());
                campo("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie);
                const db::Query& parametros = F_OrdemCompra->Q_Parametros;
                // A closed or empty parameter query counts as approval being off. The two tests
                // come before the field is read, as there would be no row to read it from.
                const bool aprovacao = parametros.Active() && !parametros.IsEmpty() &&
                                       parametros.FieldByName(QStringLiteral("APROVACAO_ORDEM_COMPRA")).AsFloat() == 1;
                // With order approval on, the title starts as not approved (0); with approval off
                // there is nothing to wait for and it starts approved (1).
                campo("COMPRA_GADO_APROVADA").SetAsInteger(aprovacao ? 0 : 1);
                // Description and code are looked up from the species table, because the advance
                // stores the species key alone.
                campo("DESCRICAO_ESPECIE_TITULO")
                    .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), {}, especie));
                campo("CODIGO_ESPECIE")
                    .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"),
                                         QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), {}, especie));
                // The editor is prepared before ShowModal, which returns only when it is closed.
                // Origin and supplier come from the order and are blocked, and so are both New
                // commands, which would move the dialog away from the title made for this advance.
                TF_Titulo_Pagar_Detalhe* editor = F_Titulo_Pagar_Detalhe;
                editor->AtivaOuDesativa = true;
                editor->RG_Origem->SetReadOnly(true);
                editor->RG_Origem->SetEnabled(false);
                editor->DBEdit2->SetEnabled(false);
                editor->b_Fornecedor->SetEnabled(false);
                editor->B_Novo->SetEnabled(false);
                editor->Novo1->SetEnabled(false);
                editor->DBEdit7->SetReadOnly(true);
                editor->ShowModal();
                // Only the title inserted here is linked: a title left unsaved leaves another
                // row current, which must not become the advance's.
                if (titulo.IsEmpty() || titulo.State() != db::DataSetState::Browse ||
                    campo("SEQUENCIAL_TITULO_PAGAR").Value() != chave)
                    return;
                // The tests above look at the dataset on the screen; this one asks the database
                // whether the title was really stored. Without a stored title the advance stays
                // unlinked and the button goes on offering to create one.
                if (!existeLinhaAdiantamento({QStringLiteral("SELECT /*PRG# 3356*/ 1 FROM ORBEX_FIN.TITULO_PAGAR"),
                                  QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")},
                                 {{"SEQUENCIAL_TITULO_PAGAR", chave}}))
                    return;
                titulo_pagar = chave.toDouble();
                // From here on the title exists, and the advance's row is edited to point at it.
                adiantamento.Edit();
                campoAdiantamento(adiantamento, "SEQUENCIAL_TITULO_PAGAR").SetValue(chave);
                // The link alone is written: the advance's own checks and account
                // questions belong to its dialog's save.
                auto antes = std::move(adiantamento.BeforePost);
                auto depois = std::move(adiantamento.AfterPost);
                // Post, ApplyUpdates and CommitUpdates run without the two handlers, and the
                // second function puts them back. They have to return to their places: the saves
                // made later from the dialog rely on them for the checks and for the account
                // register.
                forms::ExecutaEDepois(
                    [&] {
                        adiantamento.Post();
                        adiantamento.ApplyUpdates();
                        adiantamento.CommitUpdates();
                    },
                    [&] {
                        adiantamento.BeforePost = std::move(antes);
                        adiantamento.AfterPost = std::move(depois);
                    });
                // Reloading may leave another advance current, so the statement below uses the key
                // kept in chave and does not read it from the row.
                Ativa_Adiantamento();
                db::Query vinculo(db::Data_Base());
                // Points the title at its supplier advance, if the payables made one. MIN settles
                // for a single row when there are more, so 71 is taken from 71 and 85. Without the
                // EXISTS, a title with no such row would have its column overwritten with NULL by
                // the empty subquery.
                vinculo.SQL = {
                    QStringLiteral("UPDATE /*PRG# 3356*/ ORBEX_FIN.TITULO_PAGAR"),
                    QStringLiteral("   SET ID_ADIANTAMENTO_FORNECEDOR = (SELECT MIN(AF.ID_ADIANTAMENTO_FORNECEDOR)"),
                    QStringLiteral("                                       FROM ORBEX_FIN.ADIANTAMENTO_FORNECEDOR AF"),
                    QStringLiteral("                                      WHERE AF.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)"),
                    QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
                    QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_FIN.ADIANTAMENTO_FORNECEDOR AF"),
                    QStringLiteral("                WHERE AF.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)"),
                };
                vinculo.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
                vinculo.ExecSQL();
            },
            [&] {
                lista->Free();
                // The global is cleared only if it still points at this form, so that a list
                // opened by someone else in the meantime is not lost.
                if (F_Titulo_Pagar == lista) F_Titulo_Pagar = nullptr;
            });
        return;
    }
    // The advance already has a title: it is found by its key and opened for change, with no new
    // link to write.
    const QVariant chave = campoAdiantamento(adiantamento, "SEQUENCIAL_TITULO_PAGAR").Value();
    auto* lista = ui::Create<TF_Titulo_Pagar>(this);
    F_Titulo_Pagar = lista;
    forms::ExecutaEDepois(
        [&] {
            lista->Q_Empresa.Open();
            db::Query& titulo = lista->Q_TituloPagar;
            titulo.Close();
            titulo.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
            titulo.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
            titulo.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
            // All three situation filters are switched on, so the title is found whether it is
            // open, settled or overdue.
            for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
                titulo.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
            titulo.Open();
            // The query is also limited by the user name, so an empty result for a linked title is
            // reported as a missing right.
            if (titulo.IsEmpty()) {
                ui::MessageDlg(QStringLiteral("Usuário não possui direitos para alterar este vencimento !"), ui::MsgDlgType::Information,
                               ui::mbOK);
                return;
            }
            TF_Titulo_Pagar_Detalhe* editor = F_Titulo_Pagar_Detalhe;
            // New is hidden as well as disabled in this path: the dialog is meant for this one
            // title, and a second one created from it would not be linked to the advance.
            editor->B_Novo->SetCaption({});
            editor->B_Novo->SetVisible(false);
            editor->Novo1->SetVisible(false);
            editor->Novo1->SetEnabled(false);
            editor->RG_Origem->SetReadOnly(true);
            // The list's own change button is pressed, so its handler opens the editor just as it
            // does for a user working in the payables list.
            lista->B_Altera->Click();
        },
        [&] {
            lista->Free();
            if (F_Titulo_Pagar == lista) F_Titulo_Pagar = nullptr;
        });
}

// ---- Receipt ---------------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::SpeedButton8Click(ui::TObject*) {
    // The button can be pressed while the list is closed or empty, and a receipt needs a current
    // advance.
    if (!Q_Adiantamento.Active() || Q_Adiantamento.IsEmpty()) return;
    // The company is read again on each click, as the order may have changed since the last
    // receipt. It has to be open before the receipt is made. The receipt object lives on the stack
    // and is gone when Visualiza returns.
    Q_Empresa.Close();
    Q_Empresa.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campoOrdemAtual("Empresa").Value());
    Q_Empresa.Open();
    TF_RAdiantamentoRecibo recibo;
    recibo.Visualiza(this);
}

// ---- Payee accounts ----------------------------------------------------------------------------

bool TF_OrdemCompraDetalhe::ValidaContaFavorecido(double CodEntidade, double Banco, const QString& Agencia, const QString& Conta) {
    // False only for an account that is registered and marked inactive. An account not in the
    // register is accepted, and so is one whose ATIVA is null, which NVL reads as 1. Despite its
    // name, CodEntidade is compared with the entity's internal id and not with its code.
    return !existeLinhaAdiantamento({QStringLiteral("SELECT /*PRG# 3356*/ 1 FROM ORBEX_FIN.CONTA_CORRENTE_ENTIDADE C"),
                         QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"),
                         QStringLiteral(" WHERE C.ID_ENTIDADE = :ID_ENTIDADE AND C.CODIGO_BANCO = :CODIGO_BANCO"),
                         QStringLiteral("   AND C.AGENCIA = :AGENCIA AND C.CONTA = :CONTA AND NVL(C.ATIVA, 1) = 0")},
                        {{"ID_ENTIDADE", CodEntidade}, {"CODIGO_BANCO", Banco}, {"AGENCIA", Agencia}, {"CONTA", Conta}});
}

// Turns both buttons on without looking at the order's situation, so the caller decides when that
// is right. btn_NovoContaBancariaClick tests the state again before it acts.
void TF_OrdemCompraDetalhe::HabilitaContasBancarias() {
    btn_NovoContaBancaria->SetEnabled(true);
    btn_ExcluiContaBancaria->SetEnabled(true);
}

// The query is closed before the order number is bound, so that opening it runs it for the current
// order. It also serves as the way to drop what an abandoned dialog left in the list.
void TF_OrdemCompraDetalhe::AbreContasBancarias() {
    Q_AcertoContasBancarias.Close();
    Q_AcertoContasBancarias.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetValue(campoOrdemAtual("Número Ordem Compra").Value());
    Q_AcertoContasBancarias.Open();
}

// Adds a payee account to the order through a dialog that works on the row inserted here. Saving
// runs Q_AcertoContasBancariasBeforePost, where the account is checked and registered.
void TF_OrdemCompraDetalhe::btn_NovoContaBancariaClick(ui::TObject*) {
    if (!btn_NovoContaBancaria->Enabled()) return;
    forms::ExecutaEDepois(
        [&] {
            if (!Q_AcertoContasBancarias.Active()) AbreContasBancarias();
            // A row already in insert or edit is used as it is; a second Insert on top of it would
            // leave the first behind.
            if (!forms::EmEdicao(Q_AcertoContasBancarias)) Q_AcertoContasBancarias.Insert();
            auto* dialogo = ui::Create<TF_OrdemCompraContaFavorecido>(this);
            // The inner pair releases the dialog before the outer one cleans up the dataset, so no
            // dialog is still attached to the row when it is cancelled.
            forms::ExecutaEDepois([&] { dialogo->ShowModal(); }, [&] { dialogo->Free(); });
        },
        [this] {
            // After a save there is nothing left to cancel. If the dialog was closed without
            // saving, the inserted row is dropped here, and the reload then shows what the
            // database holds.
            forms::CancelaEdicao(Q_AcertoContasBancarias);
            AbreContasBancarias();
        });
}

// Removes the link between order and account after a confirmation. The account stays in the
// register, as the DELETE names the link table alone, and the supplier record is not touched
// either.
void TF_OrdemCompraDetalhe::btn_ExcluiContaBancariaClick(ui::TObject*) {
    if (!Q_AcertoContasBancarias.Active() || Q_AcertoContasBancarias.IsEmpty()) return;
    if (ui::MessageDlg(QStringLiteral("Deseja reamlmente excluir a conta bancária do favorecido selecionada?"),
                       ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
        return;
    Q_AcertoContasBancarias.Delete();
    Q_AcertoContasBancarias.ApplyUpdates();
    Q_AcertoContasBancarias.CommitUpdates();
}

// Gives a new link its key and order number, and suggests the farmer as the payee. The payee,
// document, type and person fields are not columns of the link: they hold what the dialog shows
// and what Q_AcertoContasBancariasBeforePost then writes to the account register.
void TF_OrdemCompraDetalhe::Q_AcertoContasBancariasAfterInsert(db::DataSet& d) {
    d.FieldByName(QStringLiteral("ID_ACERTO_CONTA_BANCARIA")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_acerto_conta_bancaria")));
    d.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(campoOrdemAtual("Número Ordem Compra").Value());
    d.FieldByName(QStringLiteral("FAVORECIDO")).SetValue(campoOrdemAtual("Pecuarista").Value());
    d.FieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).SetValue(documentoPecuarista());
    d.FieldByName(QStringLiteral("TIPO_CONTA")).SetAsInteger(1);
    d.FieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).SetAsString(QStringLiteral("J"));
}

// Checks the payee account and then makes sure that it exists in the register, because the link
// can store nothing but the account's id. The steps run before the post so that this id is in the
// row when it is written. Bank, payee, agency and account are required; the check digits are not.
void TF_OrdemCompraDetalhe::Q_AcertoContasBancariasBeforePost(db::DataSet& d) {
    auto campo = [&d](const char* nome) -> db::Field& { return d.FieldByName(QString::fromLatin1(nome)); };
    const db::Field& banco = campo("CODIGO_BANCO");
    if (banco.IsNull() ||
        !existeLinhaAdiantamento({QStringLiteral("SELECT /*PRG# 3356*/ 1 FROM ORBEX_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO_BANCO")},
                     {{"CODIGO_BANCO", banco.Value()}}))
        recusaAdiantamento(QStringLiteral("ATENÇÃO: Banco Inexistente ou não informado!"), ui::MsgDlgType::Warning);
    if (vazioAdiantamento(campo("FAVORECIDO")))
        recusaAdiantamento(QStringLiteral("ATENÇÃO: Nome do Favorecido não informado!"), ui::MsgDlgType::Warning);
    if (vazioAdiantamento(campo("AGENCIA")))
        recusaAdiantamento(QStringLiteral("ATENÇÃO: Agência do Favorecido não informada!"), ui::MsgDlgType::Warning);
    if (vazioAdiantamento(campo("CONTA")))
        recusaAdiantamento(QStringLiteral("ATENÇÃO: Conta Corrente do Favorecido não informada!"), ui::MsgDlgType::Warning);

    const QVariant entidade = campoOrdemAtual("ID_ENTIDADE_PROPRIETARIO").Value();
    db::Query registro(db::Data_Base());
    // Searches under the order's owner, without digits or the ATIVA flag. When several rows match,
    // the sort makes the oldest key win, so repeated saves link the same account.
    registro.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ ID_CONTA_CORRENTE_ENTIDADE FROM ORBEX_FIN.CONTA_CORRENTE_ENTIDADE"),
        QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO AND CONTA = :CONTA AND AGENCIA = :AGENCIA AND ID_ENTIDADE = :ID_ENTIDADE"),
        QStringLiteral(" ORDER BY ID_CONTA_CORRENTE_ENTIDADE"),
    };
    registro.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(banco.Value());
    registro.ParamByName(QStringLiteral("CONTA")).SetValue(campo("CONTA").Value());
    registro.ParamByName(QStringLiteral("AGENCIA")).SetValue(campo("AGENCIA").Value());
    registro.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(entidade);
    registro.Open();
    double chave = 0;
    db::Query grava(db::Data_Base());
    if (!registro.IsEmpty()) {
        chave = registro.FieldByName(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE")).AsFloat();
        // An account already known gets its document refreshed, but a blank one does not erase
        // what is stored. Its name and digits are left as they are.
        if (!vazioAdiantamento(campo("CNPJ_CPF_FAVORECIDO"))) {
            grava.SQL = {
                QStringLiteral("UPDATE /*PRG# 3356*/ ORBEX_FIN.CONTA_CORRENTE_ENTIDADE SET CNPJ_CPF_FAVORECIDO = :CNPJ_CPF_FAVORECIDO"),
                QStringLiteral(" WHERE ID_CONTA_CORRENTE_ENTIDADE = :ID_CONTA_CORRENTE_ENTIDADE")};
            grava.ParamByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).SetValue(campo("CNPJ_CPF_FAVORECIDO").Value());
            grava.ParamByName(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE")).SetAsFloat(chave);
            grava.ExecSQL();
        }
    } else {
        // Here a missing account is registered without asking, unlike in Q_AdiantamentoAfterPost,
        // since the link cannot do without it. The key is drawn first because it is needed twice:
        // in this INSERT and in the link.
        chave = ProximaSequencia(QStringLiteral("ORBEX_FIN.SQ_CONTA_CORRENTE_ENTIDADE"));
        grava.SQL = {
            QStringLiteral("INSERT /*PRG# 3356*/ INTO ORBEX_FIN.CONTA_CORRENTE_ENTIDADE"),
            QStringLiteral("  (ID_CONTA_CORRENTE_ENTIDADE, CODIGO_BANCO, ID_ENTIDADE, CONTA, AGENCIA, NOME, ATIVA,"),
            QStringLiteral("   CNPJ_CPF_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, DIGITO_AGENCIA, DIGITO_CONTA)"),
            QStringLiteral("VALUES (:ID, :CODIGO_BANCO, :ID_ENTIDADE, :CONTA, :AGENCIA, :NOME, 1,"),
            QStringLiteral("   :CNPJ_CPF_FAVORECIDO, :TIPO_PESSOA_FAVORECIDO, :DIGITO_AGENCIA, :DIGITO_CONTA)"),
        };
        grava.ParamByName(QStringLiteral("ID")).SetAsFloat(chave);
        grava.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(banco.Value());
        grava.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(entidade);
        grava.ParamByName(QStringLiteral("CONTA")).SetValue(campo("CONTA").Value());
        grava.ParamByName(QStringLiteral("AGENCIA")).SetValue(campo("AGENCIA").Value());
        grava.ParamByName(QStringLiteral("NOME")).SetValue(campo("FAVORECIDO").Value());
        grava.ParamByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).SetValue(campo("CNPJ_CPF_FAVORECIDO").Value());
        grava.ParamByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).SetValue(campo("TIPO_PESSOA_FAVORECIDO").Value());
        grava.ParamByName(QStringLiteral("DIGITO_AGENCIA")).SetValue(campo("DIGITO_AGENCIA").Value());
        grava.ParamByName(QStringLiteral("DIGITO_CONTA")).SetValue(campo("DIGITO_CONTA").Value());
        grava.ExecSQL();
    }
    // Found or newly made, the account's id goes into the row about to be posted; it is what ties
    // the order to the account.
    if (chave > 0) campo("ID_CONTA_CORRENTE_ENTIDADE").SetAsFloat(chave);
    // While the dialog exists, its query is used to copy the account onto the supplier record too,
    // with an audit entry. An owner with no supplier record makes this return false, which does
    // not stop the post. The braces fill TContaBancaria by position: bank, agency and its digit,
    // account and its digit, type.
    if (F_OrdemCompraContaFavorecido != nullptr) {
        ordem_compra::AtualizaContaFornecedor(F_OrdemCompraContaFavorecido->Q_Fornecedor, entidade,
                                              {banco.Value(), campo("AGENCIA").Value(), campo("DIGITO_AGENCIA").Value(),
                                               campo("CONTA").Value(), campo("DIGITO_CONTA").Value(), campo("TIPO_CONTA").Value()},
                                              QStringLiteral("F_OrdemCompraContaFavorecido"));
    }
    // Comes after the search and the insert, so there is a registered account to match. For an
    // account that already existed, this is the step that brings its person type up to date.
    ordem_compra::AtualizaTipoPessoaConta(entidade, banco.Value(), campo("AGENCIA").Value(), campo("CONTA").Value(),
                                          campo("TIPO_PESSOA_FAVORECIDO").AsString());
}

// ---- ICMS collection guides -------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::AbreGuiasRecolhimento() {
    // Reloads the guides of the current order. The footer is refreshed after the opening, so that
    // its sums are taken from the new rows.
    Qr_OrdemComprasGuia.Close();
    Qr_OrdemComprasGuia.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(campoOrdemAtual("Número Ordem Compra").Value());
    Qr_OrdemComprasGuia.Open();
    grdGuiaRecolhimento->UpdateFooter();
}
