/*
 * Keeps the slaughter lots of one day, company and production line in a list, where the user adds
 * a lot for the open purchase order, deletes one, or moves one in the sequence. FormShow takes
 * line and date from the order editors and runs one search; B_LocalizaClick is the central refresh
 * that binds the day, company and line to the list and the totals, then decides which buttons
 * work. Adding and deleting go through the cached updates of MainTable and Grava, while moving a
 * lot is left to stored procedures. Two conditions lock the day: an entry in the export history,
 * and, when the company's parameter asks for it, carcasses already weighed.
 */
#include "src/purchase/U_OrdemCompraAlteraEscalaAbate.h"

#include <QSettings>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Texto.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"

TF_OrdemCompraAlteraEscalaAbate* F_OrdemCompraAlteraEscalaAbate = nullptr;

namespace {

// Turns a name into a quoted SQL identifier: inner quotes are doubled and the whole is wrapped, so
// ab"c becomes "ab""c" and cannot end the identifier early. Needed because a schema name cannot be
// bound as a parameter.
QString escalaIdentificador(const QString& nome) {
    QString n = nome;
    return QLatin1Char('"') + n.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

}  // namespace

// Sets the statements of all the queries and attaches the handlers; no query is opened here. The
// first opens happen in FormCreate, because the statements need a company and a line that come
// from Q_Empresa.
TF_OrdemCompraAlteraEscalaAbate::TF_OrdemCompraAlteraEscalaAbate(QWidget* owner)
    : TCF_AlteraEscalaAbate(owner, QStringLiteral("F_OrdemCompraAlteraEscalaAbate")),
      Q_Parametros(db::Data_Base()),
      Q_CarcacaPesagem(db::Data_Base()),
      Q_Sequencia(db::Data_Base()),
      Q_Usuario(db::Data_Base()) {
    SetCaption(QStringLiteral("Altera Escala de Abate"));

    // The inner select gives one row per lot and the outer one adds grand totals as window sums,
    // repeated on every row so that a bound label can show them from any position. Heads in pens
    // are split by sex and species: F is a cow, M is a bull or sheep by description, and any other
    // described M is an ox. The expected quantity is the heads in pens or, while the lot has none,
    // the sum of the order's items: items of 30 and 20 give 50. A line of 0 switches the line
    // filter off.
    MainTable.SQL = {
        QStringLiteral("SELECT /*PRG# 3359*/ X.*,"),
        QStringLiteral("       SUM(NVL(X.QUANTIDADE_BOI, 0) + NVL(X.QUANTIDADE_VACA, 0) + NVL(X.QUANTIDADE_TOURO, 0)) OVER () QUANTIDADE_TOTAL,"),
        QStringLiteral("       SUM(NVL(X.QUANTIDADE_TOURO, 0)) OVER () QUANTIDADE_TOURO_TOTAL,"),
        QStringLiteral("       SUM(NVL(X.QUANTIDADE_OVINOS, 0)) OVER () QUANTIDADE_OVINOS_TOTAL,"),
        QStringLiteral("       SUM(NVL(X.QUANTIDADE_BOI, 0)) OVER () QUANTIDADE_BOI_TOTAL,"),
        QStringLiteral("       SUM(NVL(X.QUANTIDADE_VACA, 0)) OVER () QUANTIDADE_VACA_TOTAL,"),
        QStringLiteral("       SUM(NVL(X.QUANTIDADE_PREVISTA, 0)) OVER () QUANTIDADE_PREVISTA_TOTAL"),
        QStringLiteral("  FROM (SELECT L.DATA, L.ID_ORDEM_COMPRA_GADO, L.ID_LOTE_ABATE, L.SEQUENCIA, L.NUMERO_LOTE, L.SITUACAO_LOTE,"),
        QStringLiteral("               L.DATA_INICIO, L.DATA_FIM,"),
        QStringLiteral("               SUBSTR(ORBEX_PEC.PKG_LOTE_ABATE__CURRAIS(L.ID_LOTE_ABATE), 1, 40) CURRAL,"),
        QStringLiteral("               COALESCE(ORBEX_PEC.PKG_LOTE_ABATE__PROPRIEDADE_RURAL_LOTE(L.ID_LOTE_ABATE),"),
        QStringLiteral("                        ORBEX_PEC.PKG_LOTE_ABATE__PROPRIEDADE_RURAL(L.ID_ORDEM_COMPRA_GADO), PR.DESCRICAO) PROCEDENCIA,"),
        QStringLiteral("               COALESCE(ORBEX_PEC.PKG_LOTE_ABATE__NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE),"),
        QStringLiteral("                        ORBEX_PEC.PKG_LOTE_ABATE__NOME_PECUARISTA(L.ID_ORDEM_COMPRA_GADO), E.NOME) PECUARISTA,"),
        QStringLiteral("               ORBEX_PEC.PKG_ESPECIE_GADO__ESPECIE_GADO(L.ID_ORDEM_COMPRA_GADO, OC.ID_PROPRIEDADE_RURAL,"),
        QStringLiteral("                                                        L.ID_LOTE_ABATE) ESPECIE,"),
        QStringLiteral("               C.QUANTIDADE, NVL(C.QUANTIDADE, I.QUANTIDADE) QUANTIDADE_PREVISTA, L.OBSERVACOES,"),
        QStringLiteral("               C.QUANTIDADE_TOURO, C.QUANTIDADE_OVINOS, C.QUANTIDADE_BOI, C.QUANTIDADE_VACA,"),
        QStringLiteral("               COALESCE(OC.OBSERVACAO_RECEBIMENTO, C.OBSERVACAO) OBSERVACAO_RECEBIMENTO,"),
        QStringLiteral("               OC.RASTREADO, CASE WHEN OC.RASTREADO = 1 THEN 'Sim' ELSE 'Não' END \"Rastreado\","),
        QStringLiteral("               PR.DESCRICAO DESCRICAO_PROPRIEDADE"),
        QStringLiteral("          FROM ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral("          JOIN ORBEX_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("          LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("          LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral("          LEFT JOIN LATERAL (SELECT SUM(LC.QUANTIDADE) QUANTIDADE,"),
        QStringLiteral("                    SUM(CASE WHEN EG.SEXO = 'M' AND EG.DESCRICAO = 'TOURO' THEN LC.QUANTIDADE END) QUANTIDADE_TOURO,"),
        QStringLiteral("                    SUM(CASE WHEN EG.SEXO = 'M' AND EG.DESCRICAO = 'OVINOS' THEN LC.QUANTIDADE END) QUANTIDADE_OVINOS,"),
        QStringLiteral("                    SUM(CASE WHEN EG.SEXO = 'M' AND EG.DESCRICAO NOT IN ('TOURO', 'OVINOS') THEN LC.QUANTIDADE END)"),
        QStringLiteral("                      QUANTIDADE_BOI,"),
        QStringLiteral("                    SUM(CASE WHEN EG.SEXO = 'F' THEN LC.QUANTIDADE END) QUANTIDADE_VACA,"),
        QStringLiteral("                    MAX(LC.OBSERVACAO) OBSERVACAO"),
        QStringLiteral("               FROM ORBEX_PEC.LOTE_ABATE_CURRAL LC"),
        QStringLiteral("               JOIN ORBEX_PEC.ITEM_RECEBIMENTO_GADO IR ON IR.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO"),
        QStringLiteral("               JOIN ORBEX_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = IR.ID_RECEBIMENTO_GADO"),
        QStringLiteral("                                                AND R.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("               LEFT JOIN ORBEX_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = IR.ID_ESPECIE_GADO"),
        QStringLiteral("              WHERE LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE) C ON TRUE"),
        QStringLiteral("          LEFT JOIN LATERAL (SELECT SUM(IO.QUANTIDADE) QUANTIDADE FROM ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO IO"),
        QStringLiteral("                              WHERE IO.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO) I ON TRUE"),
        QStringLiteral("         WHERE TRUNC(L.DATA) = TRUNC(CAST(:DATA_ABATE AS TIMESTAMP))"),
        QStringLiteral("           AND OC.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("           AND (:ID_LINHA_PRODUCAO = 0 OR OC.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO)) X"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral(" ORDER BY X.SEQUENCIA, X.NUMERO_LOTE"),
    };
    // Only these four columns are stored. The other fields of the list are computed or joined, so
    // a value put in them on a new row lasts only until the list is read again.
    UPD_MainTable.InsertSQL = {
        QStringLiteral("INSERT /*PRG# 3359*/ INTO ORBEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, SEQUENCIA, DATA, ID_ORDEM_COMPRA_GADO)"),
        QStringLiteral("VALUES (:ID_LOTE_ABATE, :SEQUENCIA, :DATA, :ID_ORDEM_COMPRA_GADO)"),
    };
    // The OLD_ prefix binds the key as it was read, so the delete finds the stored row.
    UPD_MainTable.DeleteSQL = {QStringLiteral("DELETE /*PRG# 3359*/ FROM ORBEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE")};
    MainTable.AfterInsert = [this](db::DataSet& d) { MainTableAfterInsert(d); };

    // Heads in the pens of the day's lots, by the species' sex.
    Q_Total.SQL = {
        QStringLiteral("SELECT /*PRG# 3359*/ NVL(SUM(CASE WHEN EG.SEXO = 'M' THEN LC.QUANTIDADE END), 0) BOIS,"),
        QStringLiteral("       NVL(SUM(CASE WHEN EG.SEXO = 'F' THEN LC.QUANTIDADE END), 0) VACAS,"),
        QStringLiteral("       NVL(SUM(LC.QUANTIDADE), 0) TOTAL_GADO"),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  JOIN ORBEX_PEC.LOTE_ABATE_CURRAL LC ON LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("  JOIN ORBEX_PEC.ITEM_RECEBIMENTO_GADO IR ON IR.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = IR.ID_ESPECIE_GADO"),
        QStringLiteral(" WHERE TRUNC(L.DATA) = TRUNC(CAST(:DATA_ABATE AS TIMESTAMP))"),
        QStringLiteral("   AND OC.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND (:ID_LINHA_PRODUCAO = 0 OR OC.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO)"),
    };
    // Active lines of process type M in the companies the user is permitted to see. Those of the
    // user's current company get campo_ordem 1 and sort first, so a fresh open starts on one of
    // them if there is any. Empresa() and Linha() read the current row of this query.
    Q_Empresa.SQL = {
        QStringLiteral("SELECT /*PRG# 3359*/ l.id_linha_producao, l.codigo_empresa, l.descricao,"),
        QStringLiteral("       CASE WHEN l.codigo_empresa = orbex.pkg_orbex__get_empresa() THEN 1 ELSE 2 END campo_ordem"),
        QStringLiteral("  FROM orbex_pcp.linha_producao l"),
        QStringLiteral(" WHERE l.ativa = 1"),
        QStringLiteral("   AND l.tipo_processo = 'M'"),
        QStringLiteral("   AND orbex.permissao_empresa(l.codigo_empresa) = 1"),
        QStringLiteral(" ORDER BY campo_ordem, l.descricao"),
    };
    Q_Parametros.SQL = {QStringLiteral(
        "SELECT /*PRG# 3359*/ FECHAMENTO_ESCALA_ABATE FROM ORBEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    // Counts the weighed carcasses of the whole company on the day. There is no line filter here,
    // unlike in the list, so a weighing on another line counts too.
    Q_CarcacaPesagem.SQL = {
        QStringLiteral("SELECT /*PRG# 3359*/ COUNT(1) \"abatidos\""),
        QStringLiteral("  FROM ORBEX_PEC.CARCACA_PESAGEM CP"),
        QStringLiteral("  JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = CP.ID_LOTE_ABATE"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" WHERE TRUNC(L.DATA) = TRUNC(CAST(:DATA_ABATE AS TIMESTAMP))"),
        QStringLiteral("   AND OC.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    // Takes the same day, company and line conditions as the list, so the next number continues
    // the sequence the user sees. With no lots MAX still returns one row, holding null.
    Q_Sequencia.SQL = {
        QStringLiteral("SELECT /*PRG# 3359*/ MAX(L.SEQUENCIA) SEQUENCIA"),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" WHERE TRUNC(L.DATA) = TRUNC(CAST(:DATA_ABATE AS TIMESTAMP))"),
        QStringLiteral("   AND OC.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND (:ID_LINHA_PRODUCAO = 0 OR OC.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO)"),
    };
    Q_Usuario.SQL = {QStringLiteral("SELECT /*PRG# 3359*/ USERNAME FROM ALL_USERS WHERE USERNAME = :USERNAME")};

    // The grand total of the expected heads is a column of the list.
    DBText4->SetDataSource(&DS_MainTable);
    // Lots are not edited or printed from this form, so the buttons and their menu items are
    // hidden together; hiding only one of each pair would leave the action reachable.
    B_Altera->SetVisible(false);
    B_Print->SetVisible(false);
    Altera1->setVisible(false);
    Imprime1->setVisible(false);

    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    SpeedButton3->OnClick = [this](ui::TObject* s) { SpeedButton3Click(s); };
    DBGrid1->OnTitleClick = [this](ui::TColumn* c) { DBGrid1TitleClick(c); };
    // Both criteria controls start a search on change. Code that sets them from the program has to
    // detach these handlers first, as FormShow does, if it does not want a search for each
    // assignment.
    DBLookupComboBox1->OnChange = [this](ui::TObject* s) { DBLookupComboBox1CloseUp(s); };
    AdrockDateTimeEdit1->OnChange = [this](ui::TObject* s) { AdrockDateTimeEdit1Change(s); };
}

// The environment variable wins over the installation's settings file, and both values are
// trimmed, so one made only of blanks counts as not set. An empty result means no export user is
// configured, and DiaExportado then answers false without touching the database.
QString TF_OrdemCompraAlteraEscalaAbate::UsuarioExportacaoEscala() {
    const QString ambiente = qEnvironmentVariable("ORBEX_USUARIO_EXPORTACAO_ESCALA").trimmed();
    if (!ambiente.isEmpty()) return ambiente;
    const QSettings configuracao(ArquivoConfiguracaoInstalacao(), QSettings::IniFormat);
    return configuracao.value(QStringLiteral("escala/usuario_exportacao")).toString().trimmed();
}

// Company of the current row of Q_Empresa, or a null value when the query is closed or empty.
// Bound to the equality on CODIGO_EMPRESA, a null matches no row, so the list stays empty instead
// of showing other companies' lots.
QVariant TF_OrdemCompraAlteraEscalaAbate::Empresa() const {
    return Q_Empresa.Active() && !Q_Empresa.IsEmpty() ? Q_Empresa.FieldByName(QStringLiteral("codigo_empresa")).Value() : QVariant();
}

// Line of the current row of Q_Empresa. Without a row it gives 0 and not null, because the
// statements read 0 as "every line".
QVariant TF_OrdemCompraAlteraEscalaAbate::Linha() const {
    return Q_Empresa.Active() && !Q_Empresa.IsEmpty() ? Q_Empresa.FieldByName(QStringLiteral("id_linha_producao")).Value()
                                                      : QVariant(0);
}

void TF_OrdemCompraAlteraEscalaAbate::FormCreate(ui::TObject* Sender) {
    TCF_AlteraEscalaAbate::FormCreate(Sender);
    Grid = DBGrid1;
    // Has to be open before the parameters are read: Empresa() takes the company from its current
    // row and would return null otherwise.
    Q_Empresa.Open();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Empresa());
    Q_Parametros.Open();
}

// Prepares the criteria before the single search at the end. The parameters are first emptied, the
// ancestor's show runs, the lines are read again, and only then are the order's line and date put
// in the controls.
void TF_OrdemCompraAlteraEscalaAbate::FormShow(ui::TObject* Sender) {
    // The list opens for the date and line set below, not before.
    MainTable.ParamByName(QStringLiteral("DATA_ABATE")).Clear();
    MainTable.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Clear();
    MainTable.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).SetAsInteger(0);
    TCF_AlteraEscalaAbate::FormShow(Sender);
    Q_Empresa.Close();
    Q_Empresa.Open();
    // Null when the order editor does not exist; the lookup is then given no line.
    const QVariant linha =
        F_OrdemCompra != nullptr ? F_OrdemCompra->MainTable.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).Value() : QVariant();
    // Runs a step with the change handlers of both controls taken away and puts them back
    // afterwards. Without it, setting the line would start a search with the date still unset, and
    // setting the date would start a second one.
    const auto semEventos = [this](auto&& passo) {
        auto aoMudarLinha = std::move(DBLookupComboBox1->OnChange);
        auto aoMudarData = std::move(AdrockDateTimeEdit1->OnChange);
        DBLookupComboBox1->OnChange = nullptr;
        AdrockDateTimeEdit1->OnChange = nullptr;
        passo();
        DBLookupComboBox1->OnChange = std::move(aoMudarLinha);
        AdrockDateTimeEdit1->OnChange = std::move(aoMudarData);
    };
    semEventos([&] {
        DBLookupComboBox1->SetKeyValue(linha);
        PosicionaDataAbate();
    });
    // Line and date belong to the order being edited, so the user may look at them but not change
    // them here.
    DBLookupComboBox1->SetEnabled(false);
    AdrockDateTimeEdit1->SetEnabled(false);
    // The one search of the show, run once both criteria are in place.
    B_Localiza->Click();
}

// Chooses the day of the list: the date of the current lot in the order's detail, else the
// slaughter date of the order, else an empty date.
void TF_OrdemCompraAlteraEscalaAbate::PosicionaDataAbate() {
    QVariant data;
    if (F_OrdemCompraDetalhe != nullptr && F_OrdemCompraDetalhe->Q_LoteAbate.Active() && !F_OrdemCompraDetalhe->Q_LoteAbate.IsEmpty())
        data = F_OrdemCompraDetalhe->Q_LoteAbate.FieldByName(QStringLiteral("DATA")).Value();
    // This also covers a lot whose own date is null, not just the lack of a lot.
    if (data.isNull() && F_OrdemCompra != nullptr) data = F_OrdemCompra->MainTable.FieldByName(QStringLiteral("Data Abate")).Value();
    AdrockDateTimeEdit1->SetDate(data.isNull() ? QDate() : data.toDateTime().date());
}

// Every refresh passes here: the end of FormShow, a change of line or date, and the end of an
// insertion or deletion. The list and the totals get identical parameters, so the figures describe
// the rows shown.
void TF_OrdemCompraAlteraEscalaAbate::B_LocalizaClick(ui::TObject* Sender) {
    TCF_AlteraEscalaAbate::B_LocalizaClick(Sender);
    // Midnight of the chosen day. The statements truncate both sides, so a lot stored at 14:30
    // still belongs to it.
    const QDateTime dia(AdrockDateTimeEdit1->Date(), QTime(0, 0));
    for (db::Query* q : {static_cast<db::Query*>(&MainTable), &Q_Total}) {
        q->Close();
        q->ParamByName(QStringLiteral("DATA_ABATE")).SetAsDateTime(dia);
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Empresa());
        q->ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).SetValue(Linha());
        q->Open();
    }
    // Decided after the queries are open, because MainTableAfterOpen can enable the move buttons
    // again. An exported day is read-only: no insertion, deletion or move.
    if (DiaExportado()) {
        B_Novo->SetEnabled(false);
        B_Exclui->SetEnabled(false);
        Novo1->SetEnabled(false);
        Altera1->SetEnabled(false);
        Exclui1->SetEnabled(false);
        SpeedButton1->SetEnabled(false);
        SpeedButton3->SetEnabled(false);
    } else {
        // The general button state comes first and AtivaBotoes last, so its stricter answer for
        // the two move buttons is the one that stands.
        Ativa_Desativa_Botoes();
        AtivaBotoes();
    }
}

// Tells whether the chosen day has already been exported for the company, by looking for a row in
// the export user's history table. With no user configured, a user unknown to the database, or a
// database error, the answer is false and the buttons follow the normal rules.
bool TF_OrdemCompraAlteraEscalaAbate::DiaExportado() {
    const QString usuario = UsuarioExportacaoEscala();
    if (usuario.isEmpty()) return false;
    try {
        // Released only on the path that reads the history through to the end; the early return
        // and an exception leave it to the destructor of guarda.
        db::Savepoint guarda(db::Data_Base());
        Q_Usuario.Close();
        // Looked up in upper case, while the schema is written in lower case: a setting of Escala
        // is searched as ESCALA and gives the schema "escala". Quoting makes the case significant,
        // so the conversion cannot be dropped.
        Q_Usuario.ParamByName(QStringLiteral("USERNAME")).SetAsString(usuario.toUpper());
        Q_Usuario.Open();
        if (Q_Usuario.IsEmpty()) return false;
        // The schema is the user's own: its name is taken from the database's list of
        // users, never from the setting, and written as a quoted identifier.
        const QString esquema = escalaIdentificador(Q_Usuario.FieldByName(QStringLiteral("USERNAME")).AsString().toLower());
        // A local query, since its text depends on the schema found above. Only the schema goes
        // into the text; day and company are bound.
        db::Query historico(db::Data_Base());
        historico.SQL = {
            QStringLiteral("SELECT /*PRG# 3359*/ 1 FROM %1.HISTORICO_EXPORTACAO_ESCALA").arg(esquema),
            QStringLiteral(" WHERE TRUNC(DATA_ABATE) = TRUNC(CAST(:DATA_ABATE AS TIMESTAMP)) AND CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        };
        historico.ParamByName(QStringLiteral("DATA_ABATE")).SetAsDateTime(QDateTime(AdrockDateTimeEdit1->Date(), QTime(0, 0)));
        historico.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Empresa());
        historico.Open();
        // One row for the day and company is enough; its contents are not read.
        const bool exportado = !historico.IsEmpty();
        guarda.Release();
        return exportado;
    } catch (const db::EDatabaseError&) {
        // An unreadable history never stops the schedule.
        return false;
    }
}

// Sets only the two move buttons. They need a list with rows and, when FECHAMENTO_ESCALA_ABATE is
// 1, a day without a weighed carcass. With the parameter at 1, three carcasses disable them; with
// any other value, or no parameter row, the count is not even run.
void TF_OrdemCompraAlteraEscalaAbate::AtivaBotoes() {
    bool habilita = MainTable.Active() && !MainTable.IsEmpty();
    if (habilita && Q_Parametros.Active() && !Q_Parametros.IsEmpty() &&
        Q_Parametros.FieldByName(QStringLiteral("FECHAMENTO_ESCALA_ABATE")).AsFloat() == 1) {
        Q_CarcacaPesagem.Close();
        Q_CarcacaPesagem.ParamByName(QStringLiteral("DATA_ABATE")).SetAsDateTime(QDateTime(AdrockDateTimeEdit1->Date(), QTime(0, 0)));
        Q_CarcacaPesagem.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Empresa());
        Q_CarcacaPesagem.Open();
        // No test for an empty result is needed, as COUNT without grouping returns exactly one
        // row.
        habilita = Q_CarcacaPesagem.FieldByName(QStringLiteral("abatidos")).AsFloat() == 0;
    }
    SpeedButton1->SetEnabled(habilita);
    SpeedButton3->SetEnabled(habilita);
}

void TF_OrdemCompraAlteraEscalaAbate::MainTableAfterOpen(db::DataSet& DataSet) {
    TCF_AlteraEscalaAbate::MainTableAfterOpen(DataSet);
    DataSet.FieldByName(QStringLiteral("QUANTIDADE")).DisplayFormat = QStringLiteral("##,###,##0");
    DataSet.FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).DisplayFormat = QStringLiteral("##,###,##0");
    // The rows have just changed, so the answer for the move buttons is worked out again.
    AtivaBotoes();
}

// Highest sequence number in use for the day, company and line, read from the database and not
// from the list, so lots added elsewhere since the last search are counted.
double TF_OrdemCompraAlteraEscalaAbate::UltimaSequenciaAbate() {
    try {
        db::Savepoint guarda(db::Data_Base());
        Q_Sequencia.Close();
        Q_Sequencia.ParamByName(QStringLiteral("DATA_ABATE")).SetAsDateTime(QDateTime(AdrockDateTimeEdit1->Date(), QTime(0, 0)));
        Q_Sequencia.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Empresa());
        Q_Sequencia.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).SetValue(Linha());
        Q_Sequencia.Open();
        const double ultima = Q_Sequencia.FieldByName(QStringLiteral("SEQUENCIA")).AsFloat();
        guarda.Release();
        return ultima;
    } catch (const db::EDatabaseError&) {
        // A failed read gives 0, from which MainTableAfterInsert makes sequence 1.
        return 0;
    }
}

// Fills the new lot without any input from the user: key from the database sequence, order from
// the order editor, day from the date control. It uses F_OrdemCompra without testing it, so an
// insertion must start from B_NovoClick, which does the test.
void TF_OrdemCompraAlteraEscalaAbate::MainTableAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_LOTE_ABATE")));
    DataSet.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))
        .SetValue(F_OrdemCompra->MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value());
    // The farmer, like RASTREADO below, is for display only, since InsertSQL does not store it.
    DataSet.FieldByName(QStringLiteral("PECUARISTA")).SetValue(F_OrdemCompra->MainTable.FieldByName(QStringLiteral("Pecuarista")).Value());
    DataSet.FieldByName(QStringLiteral("DATA")).SetAsDateTime(QDateTime(AdrockDateTimeEdit1->Date(), QTime(0, 0)));
    // An empty list starts at 1; otherwise the lot goes to the end of the day, so with 7 as the
    // highest number it gets 8. listaVazia_ must have been set before the insertion began.
    DataSet.FieldByName(QStringLiteral("SEQUENCIA")).SetAsFloat(listaVazia_ ? 1 : UltimaSequenciaAbate() + 1);
    DataSet.FieldByName(QStringLiteral("RASTREADO")).SetAsInteger(0);
}

void TF_OrdemCompraAlteraEscalaAbate::MainTableAfterPost(db::DataSet& DataSet) { TCF_AlteraEscalaAbate::MainTableAfterPost(DataSet); }

void TF_OrdemCompraAlteraEscalaAbate::MainTableAfterDelete(db::DataSet& DataSet) {
    TCF_AlteraEscalaAbate::MainTableAfterDelete(DataSet);
}

// Sends the cached changes to the database, then marks them as done in the cache, then commits.
// The order matters: if ApplyUpdates throws, neither the cache nor the transaction is confirmed.
void TF_OrdemCompraAlteraEscalaAbate::Grava() {
    MainTable.ApplyUpdates();
    MainTable.CommitUpdates();
    if (db::Data_Base().InTransaction()) db::Data_Base().Commit();
}

// Adds a lot for the order, provided LancarLoteAbatePreco of the detail editor agrees; a false
// answer leaves the list as it was.
void TF_OrdemCompraAlteraEscalaAbate::B_NovoClick(ui::TObject*) {
    if (F_OrdemCompraDetalhe == nullptr || F_OrdemCompra == nullptr) return;
    if (!F_OrdemCompraDetalhe->LancarLoteAbatePreco(
            F_OrdemCompra->MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).AsFloat()))
        return;
    // Taken before Insert, because the new row itself would make the list look filled when
    // MainTableAfterInsert asks.
    listaVazia_ = !MainTable.Active() || MainTable.IsEmpty();
    // Insert fires MainTableAfterInsert, which supplies all the values, so the row can be posted
    // at once.
    MainTable.Insert();
    MainTable.Post();
    Grava();
    AtivaBotoes();
    // Reads the new lot back, which brings in the columns only the SELECT computes, such as
    // species, origin and totals.
    B_Localiza->Click();
}

// Deletes the current lot unless it already has pens. The ancestor's handler runs first, so the
// test for an empty list is made on the state it leaves.
void TF_OrdemCompraAlteraEscalaAbate::B_ExcluiClick(ui::TObject* Sender) {
    TCF_AlteraEscalaAbate::B_ExcluiClick(Sender);
    if (!MainTable.Active() || MainTable.IsEmpty()) return;
    // Counts the pen rows of this lot; a single one is enough to refuse the deletion below.
    const QVariant curral = BuscaCampo(QStringLiteral("ORBEX_PEC.LOTE_ABATE_CURRAL"), QStringLiteral("COUNT(1)"),
                                       QStringLiteral("ID_LOTE_ABATE"), {}, MainTable.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value());
    if (curral.toLongLong() > 0) {
        ui::MessageBox(QStringLiteral("O Lote não pode ser excluído.\rVerifique na Escala do Abate a Alocação de Currais"),
                       QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    MainTable.Delete();
    Grava();
    AtivaBotoes();
    B_Localiza->Click();
    if (F_OrdemCompraDetalhe != nullptr) {
        // The order's detail keeps its own list of lots, which would still show the deleted one.
        // It is read again before PosicionaDataAbate, which takes the date from it.
        F_OrdemCompraDetalhe->Q_LoteAbate.Close();
        F_OrdemCompraDetalhe->Q_LoteAbate.Open();
    }
    // The day may come from another lot now, or from the order if that was its last lot. The
    // change handler is attached here, unlike in FormShow, so a different date can start a new
    // search.
    PosicionaDataAbate();
}

// Moves the current lot by calling the given stored procedure and shows the list in its new order.
// It reads the current row without a test, so the callers must make sure there is one.
void TF_OrdemCompraAlteraEscalaAbate::Reposiciona_Registro(const QString& rotina) {
    // Kept before the list is closed, since it is needed afterwards to find the lot again.
    const QVariant lote = MainTable.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value();
    // The line comes from the order editor's own query when that has a row, and only otherwise
    // from this form's.
    const QVariant linhaLista = F_OrdemCompra != nullptr && F_OrdemCompra->Q_Empresa.Active() && !F_OrdemCompra->Q_Empresa.IsEmpty()
                                    ? F_OrdemCompra->Q_Empresa.FieldByName(QStringLiteral("id_linha_producao")).Value()
                                    : Linha();
    db::StoredProc move(db::Data_Base(), rotina);
    move.AddParam(QStringLiteral("p_id_lote_abate")).SetValue(lote);
    move.AddParam(QStringLiteral("p_data")).SetAsDateTime(QDateTime(AdrockDateTimeEdit1->Date(), QTime(0, 0)));
    move.AddParam(QStringLiteral("p_codigo_empresa")).SetValue(Empresa());
    move.AddParam(QStringLiteral("p_id_linha_producao")).SetValue(linhaLista);
    move.ExecProc();
    // Committed before the list is read again, so the move is already permanent if the reopening
    // fails.
    if (db::Data_Base().InTransaction()) db::Data_Base().Commit();
    // The parameters of the last search are still bound, so closing and opening gives the same day
    // with the new sequence numbers.
    MainTable.Close();
    MainTable.Open();
    // Puts the cursor back on the moved lot, so repeated clicks keep moving the same one.
    MainTable.Locate(QStringLiteral("ID_LOTE_ABATE"), lote);
}

// Differs from SpeedButton1Click only in the procedure it names; both do nothing on a closed or
// empty list, as Reposiciona_Registro requires a current row.
void TF_OrdemCompraAlteraEscalaAbate::SpeedButton3Click(ui::TObject*) {
    if (!MainTable.Active() || MainTable.IsEmpty()) return;
    Reposiciona_Registro(QStringLiteral("orbex_pec.pkg_lote_abate__adianta_abate"));
}

void TF_OrdemCompraAlteraEscalaAbate::SpeedButton1Click(ui::TObject*) {
    if (!MainTable.Active() || MainTable.IsEmpty()) return;
    Reposiciona_Registro(QStringLiteral("orbex_pec.pkg_lote_abate__retarda_abate"));
}

void TF_OrdemCompraAlteraEscalaAbate::DBGrid1TitleClick(ui::TColumn* Column) { CliqueTitulo(Column); }

void TF_OrdemCompraAlteraEscalaAbate::DBLookupComboBox1CloseUp(ui::TObject*) { B_Localiza->Click(); }

void TF_OrdemCompraAlteraEscalaAbate::AdrockDateTimeEdit1Change(ui::TObject*) { B_Localiza->Click(); }
