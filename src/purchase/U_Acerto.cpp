/*
 * Lists the closed settlements of one purchase order in a read-only grid and opens the detail form
 * on the selected one. FIdOrdemCompraGado picks the order and must be set before MainTable opens,
 * since the BeforeOpen handler copies it into the query. Each time the form is shown, the company
 * found in the first settlement selects the row that Q_Parametros loads. The detail form lives as
 * long as this one, from FormCreate to FormDestroy.
 */
#include "src/purchase/U_Acerto.h"

#include "platform/data/Database.h"

#include "src/purchase/U_AcertoDetalhe.h"

TF_Acerto* F_Acerto = nullptr;

namespace {

// The zeros are digits that always appear, so 0.5 shows a leading zero and two decimals.
const QString kFormatoValorAcerto = QStringLiteral("##,###,##0.00");

}  // namespace

// Only prepares the queries, grid and handlers; nothing is opened here. In the SQL, the lateral
// MIN keeps a settlement with several lots to one row: lots 40 and 41 give one row with lot 40.
// Without a lot the MIN is null and DEVOLUCAO becomes 1. The property is the settlement's own, or
// the order's when that is null, and the tax sums fall back to 0 when no entry matches.
TF_Acerto::TF_Acerto(QWidget* owner) : TF_EntryGrid5(owner, QStringLiteral("F_Acerto")), Q_Parametros(db::Data_Base()) {
    SetCaption(QStringLiteral("Acerto"));
    SetClientSize(640, 360);

    // One row per closed settlement of the order; the producer invoices are those of
    // the settlement's first lot.
    MainTable.SQL = {
        QStringLiteral("SELECT /*PRG# 7346*/ A.ID_ACERTO, A.ID_ORDEM_COMPRA_GADO, E.CODIGO_ENTIDADE, E.NOME PROPRIETARIO,"),
        QStringLiteral("       A.DATA, A.USUARIO, A.ID_PROPRIEDADE_RURAL, PR.INSCRICAO_PRODUTOR, PR.DESCRICAO,"),
        QStringLiteral("       A.SEQUENCIAL_NOTA_ENTRADA, NE.NOTA_ENTRADA, NE.SITUACAO, A.VALOR_BRUTO, A.ICMS_ORIGEM,"),
        QStringLiteral("       A.ALIQUOTA_FUNRURAL, A.VALOR_ADIANTAMENTO, A.VALOR_FUNRURAL, A.VALOR_LIQUIDO, A.VALOR_DESPESAS,"),
        QStringLiteral("       A.ENCERRADO, OC.COMPRA_TRANSFERENCIA, OC.CODIGO_EMPRESA \"Empresa\","),
        QStringLiteral("       SUBSTR(ORBEX_PEC.PKG_LOTE_ABATE__NOTAS_FISCAIS(AL.ID_LOTE_ABATE), 1, 70) \"NFP\","),
        QStringLiteral("       A.VALOR_LIQUIDO \"Valor Total\", A.SITUACAO_ACERTO, A.CANCELADO,"),
        QStringLiteral("       CASE WHEN AL.ID_LOTE_ABATE IS NOT NULL THEN 0 ELSE 1 END DEVOLUCAO,"),
        QStringLiteral("       A.DATA_ICMS, A.CIDADE_ICMS, A.ESPECIE_ICMS, SUBSTR(A.DOCUMENTO_ICMS, 1, 400) DOCUMENTO_ICMS,"),
        QStringLiteral("       A.SERIE_ICMS, CI.UF,"),
        QStringLiteral("       NVL((SELECT SUM(TE.IMPOSTO_CREDITADO) FROM ORBEX_MAT.TRIBUTACAO_ENTRADA TE"),
        QStringLiteral("             WHERE TE.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA AND TE.CODIGO_TIPO_IMPOSTO = 5"),
        QStringLiteral("               AND TE.CODIGO_TIPO_TRIBUTACAO = 1), 0) VALOR_IRRF,"),
        QStringLiteral("       NVL((SELECT SUM(TE.IMPOSTO_CREDITADO) FROM ORBEX_MAT.TRIBUTACAO_ENTRADA TE"),
        QStringLiteral("             WHERE TE.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA AND TE.CODIGO_TIPO_IMPOSTO = 11"),
        QStringLiteral("               AND TE.CODIGO_TIPO_TRIBUTACAO = 1), 0) VALOR_CSLL"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NVL(A.ID_PROPRIEDADE_RURAL, OC.ID_PROPRIEDADE_RURAL)"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  LEFT JOIN LATERAL (SELECT MIN(X.ID_LOTE_ABATE) ID_LOTE_ABATE FROM ORBEX_PEC.ACERTO_LOTE X"),
        QStringLiteral("                      WHERE X.ID_ACERTO = A.ID_ACERTO) AL ON TRUE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CE ON CE.CEP = PR.CEP"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE"),
        QStringLiteral(" WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("   AND A.SITUACAO_ACERTO = 'C'"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral(" ORDER BY A.DATA, A.ID_ACERTO"),
    };
    // Runs on every open, so a reopened MainTable also picks up the current order id.
    MainTable.BeforeOpen = [this](db::DataSet& d) { MainTableBeforeOpen(d); };
    Q_Parametros.Name = QStringLiteral("Q_Parametros");
    Q_Parametros.SQL = {QStringLiteral("SELECT /*PRG# 7346*/ * FROM ORBEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};

    DBGrid1 = new ui::TDBGrid(Template_Panel1, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetDataSource(&DS_MainTable);
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 80);
    DBGrid1->AddColumn(QStringLiteral("CODIGO_ENTIDADE"), QStringLiteral("Pecuarista"), 70);
    DBGrid1->AddColumn(QStringLiteral("PROPRIETARIO"), QStringLiteral("Nome"), 200);
    DBGrid1->AddColumn(QStringLiteral("ID_PROPRIEDADE_RURAL"), QStringLiteral("Propriedade Rural"), 100);
    DBGrid1->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Nome"), 180);
    DBGrid1->SetPopupMenu(PopupMenu1);

    // Settlements are made by the billing; here they are only altered.
    B_Novo->SetVisible(false);
    B_Exclui->SetVisible(false);
    // The menu entries are hidden together with the buttons, so that neither action stays on offer
    // by a second route.
    Novo1->setVisible(false);
    Exclui1->setVisible(false);

    // A double click takes the same path as the alter button, including its check for an empty
    // list.
    DBGrid1->OnDblClick = [this](ui::TObject* s) { B_AlteraClick(s); };
    DBGrid1->OnTitleClick = [this](ui::TColumn* c) { CliqueTitulo(c); };
}

// The detail form has to exist before the first alter click, because B_AlteraClick uses it without
// a null test. Grid tells the inherited form which grid is the main one.
void TF_Acerto::FormCreate(ui::TObject* Sender) {
    TF_EntryGrid5::FormCreate(Sender);
    Grid = DBGrid1;
    F_AcertoDetalhe = ui::Create<TF_AcertoDetalhe>(this);
}

// The detail form is released before the inherited cleanup, and its pointer is cleared so it
// cannot be used or freed again. F_Acerto is reset only if it points to this instance; destroying
// another instance leaves it untouched.
void TF_Acerto::FormDestroy(ui::TObject* Sender) {
    if (F_AcertoDetalhe != nullptr) {
        F_AcertoDetalhe->Free();
        F_AcertoDetalhe = nullptr;
    }
    TF_EntryGrid5::FormDestroy(Sender);
    if (F_Acerto == this) F_Acerto = nullptr;
}

void TF_Acerto::FormShow(ui::TObject* Sender) {
    TF_EntryGrid5::FormShow(Sender);
    // Closed and reopened on each show, because the form may now list an order of another company.
    Q_Parametros.Close();
    MainTable.First();
    // Any row would give the same company, as all rows belong to one order. With MainTable closed
    // or empty the parameter is null; a comparison with null matches nothing, so Q_Parametros
    // opens without rows.
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetValue(MainTable.Active() && !MainTable.IsEmpty() ? MainTable.FieldByName(QStringLiteral("Empresa")).Value()
                                                             : QVariant());
    Q_Parametros.Open();
}

void TF_Acerto::B_AlteraClick(ui::TObject* Sender) {
    TF_EntryGrid5::B_AlteraClick(Sender);
    // With no settlement listed there is no current row to edit, so the detail form is not opened.
    if (!MainTable.Active() || MainTable.IsEmpty()) return;
    // The detail form receives MainTable itself, so the row the cursor is on decides which
    // settlement is altered; the cursor must not move before this call.
    F_AcertoDetalhe->AlteraRegistro(MainTable);
}

void TF_Acerto::MainTableBeforeOpen(db::DataSet&) {
    // The id is copied at this moment only: changing FIdOrdemCompraGado while MainTable is open
    // has no effect on the rows until the next open.
    MainTable.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(FIdOrdemCompraGado);
}

void TF_Acerto::MainTableAfterOpen(db::DataSet& DataSet) {
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    // These names must match the columns of the SQL in the constructor, including the quoted alias
    // "Valor Total" with its space. A column renamed or dropped there has to be changed here too.
    for (const char* campo : {"VALOR_BRUTO", "ICMS_ORIGEM", "VALOR_ADIANTAMENTO", "VALOR_FUNRURAL", "VALOR_LIQUIDO",
                              "VALOR_DESPESAS", "Valor Total", "VALOR_IRRF", "VALOR_CSLL"})
        DataSet.FieldByName(QString::fromUtf8(campo)).DisplayFormat = kFormatoValorAcerto;
    // The rate keeps four decimals: 1.6325 shows in full, where the money format would show only
    // two decimals.
    DataSet.FieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).DisplayFormat = QStringLiteral("##,###,##0.0000");
}
