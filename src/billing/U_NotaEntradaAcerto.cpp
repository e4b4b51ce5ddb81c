#include "src/billing/U_NotaEntradaAcerto.h"

#include <QStringList>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/billing/ItemFaturamentoDetalheCalculo.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"

TF_NotaEntradaAcerto* F_NotaEntradaAcerto = nullptr;

namespace {

// The search dialog takes its statement whole, so the keys it is narrowed by are
// written by the program from numbers, never from typed text.
QString inteiroSql(const QVariant& valor) { return QString::number(valor.toLongLong()); }

// The producer-invoice numbers of a settlement's list that are numbers at all: a
// typed word can name no producer invoice.
QStringList numerosDaLista(const QString& lista) {
    QStringList numeros;
    for (const QString& parte : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qlonglong n = parte.trimmed().toLongLong(&ok);
        if (ok) numeros << QString::number(n);
    }
    return numeros;
}

}  // namespace

TF_NotaEntradaAcerto::TF_NotaEntradaAcerto(QWidget* owner, db::DataSource& DS_Acerto)
    : TCF_NotaEntradaAcerto(owner, QStringLiteral("F_NotaEntradaAcerto")), Q_AcertoLote(db::Data_Base()) {
    F_NotaEntradaAcerto = this;
    LigaFonte(&DS_Acerto);
    DBGrid6->SetDataSource(&DS_AcertoLote);
    Q_AcertoLote.Name = QStringLiteral("Q_AcertoLote");
    Q_AcertoLote.SQL = {
        QStringLiteral("SELECT * FROM("),
        QStringLiteral("SELECT AL.ID_ACERTO_LOTE, AL.ID_ACERTO, AL.ID_LOTE_ABATE, L.DATA, L.SEQUENCIA, L.NUMERO_LOTE"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO_LOTE AL"),
        QStringLiteral("  JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE"),
        QStringLiteral(" WHERE AL.ID_ACERTO = :id_acerto"),
        QStringLiteral(")"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral(" ORDER BY ID_LOTE_ABATE"),
    };
    FirstTabField = DBEdit29;

    SpeedButton27->OnClick = [this](ui::TObject* s) { SpeedButton27Click(s); };
    SpeedButton29->OnClick = [this](ui::TObject* s) { SpeedButton29Click(s); };
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    SpeedButton31->OnClick = [this](ui::TObject* s) { SpeedButton31Click(s); };
    SpeedButton30->OnClick = [this](ui::TObject* s) { SpeedButton30Click(s); };
    DBGrid6->OnTitleClick = [this](ui::TColumn* c) { CliqueTitulo(c); };
    auto f3 = [](ui::TControl* edit, ui::TSpeedButton* botao) {
        edit->OnKeyDown = [botao](ui::TObject*, int& key, ui::TShiftState) {
            if (key == ui::VK_F3 && botao->Enabled()) botao->Click();
        };
    };
    f3(DBEdit29, SpeedButton27);
    f3(DBEdit39, SpeedButton29);
}

void TF_NotaEntradaAcerto::FormShow(ui::TObject* Sender) {
    FirstTabField = DBEdit29;
    TCF_NotaEntradaAcerto::FormShow(Sender);
    // An advance already written to the invoice is not retyped on an alteration.
    DBEdit37->SetEnabled(MainTable->State() != db::DataSetState::Edit);
    DBEdit1->SetEnabled(false);
    SpeedButton28->SetEnabled(false);
    ReabreLotes();
    PageControl1->SetActivePage(TabSheet1);
    Label40->SetCaption(descricao_funrural);
    Label44->SetCaption(QStringLiteral("Alíquota ") + descricao_funrural);
}

void TF_NotaEntradaAcerto::ReabreLotes() {
    Q_AcertoLote.Close();
    Q_AcertoLote.ParamByName(QStringLiteral("id_acerto")).SetValue(MainTable->FieldByName(QStringLiteral("ID_ACERTO")).Value());
    Q_AcertoLote.Open();
}

void TF_NotaEntradaAcerto::SpeedButton27Click(ui::TObject*) {
    if (DBEdit29->CanFocus()) DBEdit29->SetFocus();
    const QVariant ordem = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT C.ID_ORDEM_COMPRA_GADO \"Número Ordem Compra\","
                       " TO_CHAR(P.CODIGO_ENTIDADE, 'FM000000') || ' - ' || P.NOME \"Pecuarista\", C.SITUACAO \"Situação\""
                       " FROM ORBEX_PEC.ORDEM_COMPRA_GADO C"
                       " LEFT JOIN ORBEX_VEN.ENTIDADE P ON P.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO"),
        1, 1, 4, pgWordSearch);
    if (ordem.isNull()) return;
    if (!forms::EmEdicao(*MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(ordem);
}

void TF_NotaEntradaAcerto::SpeedButton29Click(ui::TObject*) {
    if (DBEdit39->CanFocus()) DBEdit39->SetFocus();
    const QString lista = MainTable->FieldByName(QStringLiteral("NOTA_FISCAL_PRODUTOR")).AsString();
    QString sql = QStringLiteral(
                      "SELECT NUMERO_NOTA_FISCAL_PRODUTOR \"NFP\", DATA_EMISSAO \"Data Emissão\", VALOR_TOTAL \"Valor Total\","
                      " VALOR_ICMS \"Valor ICMS\" FROM ORBEX_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_ORDEM_COMPRA_GADO = %1")
                      .arg(inteiroSql(MainTable->FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).Value()));
    const QStringList numeros = numerosDaLista(lista);
    if (!numeros.isEmpty())
        sql += QStringLiteral(" AND NUMERO_NOTA_FISCAL_PRODUTOR NOT IN (%1)").arg(numeros.join(QStringLiteral(", ")));
    const QVariant numero = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch);
    if (numero.isNull()) return;
    if (!forms::EmEdicao(*MainTable)) MainTable->Edit();
    const QString escolhido = QString::number(numero.toLongLong());
    MainTable->FieldByName(QStringLiteral("NOTA_FISCAL_PRODUTOR"))
        .SetAsString(lista.trimmed().isEmpty() ? escolhido : lista + QStringLiteral(", ") + escolhido);
}

void TF_NotaEntradaAcerto::SpeedButton1Click(ui::TObject*) {
    DBEdit39->SetText(QString());
    if (!forms::EmEdicao(*MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("NOTA_FISCAL_PRODUTOR")).SetAsString(QString());
}

void TF_NotaEntradaAcerto::GravaAcertoPendente() {
    if (!forms::EmEdicao(*MainTable)) return;
    Grava();
    if (!forms::EmEdicao(*MainTable)) MainTable->Edit();
}

void TF_NotaEntradaAcerto::SpeedButton31Click(ui::TObject*) {
    GravaAcertoPendente();
    const qlonglong ordem = MainTable->FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).Value().toLongLong();
    const QString acerto = inteiroSql(MainTable->FieldByName(QStringLiteral("ID_ACERTO")).Value());
    // Free batches only, by the settlement detail's own rule: a batch another live
    // settlement holds is not offered to be settled twice.
    QString sql = QStringLiteral(
        "SELECT L.ID_LOTE_ABATE \"Lote\", L.NUMERO_LOTE \"Número Lote\", L.SEQUENCIA \"Sequencia\", L.DATA \"Data\","
        " L.ID_ORDEM_COMPRA_GADO \"Ordem de Compra\" FROM ORBEX_PEC.LOTE_ABATE L"
        " WHERE NOT EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_LOTE AL WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND AL.ID_ACERTO = %1)"
        " AND %2")
                      .arg(acerto, SqlLoteLivre(QStringLiteral("L")));
    if (ordem != 0) sql += QStringLiteral(" AND L.ID_ORDEM_COMPRA_GADO = %1").arg(ordem);
    const QVariant lote = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch);
    if (lote.isNull()) return;
    // The rule read again under the batch's lock, held to the link's commit: another
    // workstation may have settled the batch whole since it was offered.
    db::Transaction transacao(db::Data_Base());
    if (LoteDeOutroAcerto(db::Data_Base(), lote)) {
        transacao.Rollback();  // no lock held while the message waits
        ui::MessageBox(MensagemLoteDeOutroAcerto(lote), QStringLiteral("Atenção"), ui::MB_ICONWARNING);
        db::Abort();
    }
    db::Query insere(db::Data_Base());
    insere.SQL = {
        QStringLiteral("INSERT INTO ORBEX_PEC.ACERTO_LOTE (ID_ACERTO_LOTE, ID_ACERTO, ID_LOTE_ABATE)"),
        QStringLiteral("VALUES (nextval('orbex_pec.sq_acerto_lote'), :id_acerto, :id_lote_abate)"),
    };
    insere.ParamByName(QStringLiteral("id_acerto")).SetValue(MainTable->FieldByName(QStringLiteral("ID_ACERTO")).Value());
    insere.ParamByName(QStringLiteral("id_lote_abate")).SetValue(lote);
    insere.ExecSQL();
    transacao.Commit();
    ReabreLotes();
}

void TF_NotaEntradaAcerto::SpeedButton30Click(ui::TObject*) {
    if (Q_AcertoLote.IsEmpty()) return;
    if (ui::MessageDlg(QStringLiteral("Deseja excluir o registro?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes) return;
    GravaAcertoPendente();
    db::Query exclui(db::Data_Base());
    exclui.SQL = {QStringLiteral("delete from orbex_pec.acerto_lote where id_acerto_lote = :id_acerto_lote")};
    exclui.ParamByName(QStringLiteral("id_acerto_lote")).SetValue(Q_AcertoLote.FieldByName(QStringLiteral("ID_ACERTO_LOTE")).Value());
    exclui.ExecSQL();
    ReabreLotes();
}
