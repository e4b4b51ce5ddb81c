// The list's agronomic buttons: the emission and listing of the prescriptions of the
// chosen invoices ("&Receituário") and the delivery order of the shipping list
// ("&Ordem Entrega").

#include "src/outgoing/U_nota_faturada.h"

#include <QObject>

#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/U_Preview.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/OrdemCarregamento.h"
#include "src/outgoing/Receituario.h"
#include "src/outgoing/U_Receituarios.h"

namespace {

// The prescription list lives as long as the list that made it.
TF_Receituarios& receituarios(TF_Nota_Faturada& lista) {
    // Made on the first use and then shared by later clicks, so state left in the dialog by one
    // click is still there at the next.
    if (F_Receituarios == nullptr) {
        F_Receituarios = ui::Create<TF_Receituarios>(&lista);
        // The dialog is owned by the list and goes with it. Without this reset the global would
        // keep the old address, and the next list would use a destroyed dialog.
        QObject::connect(F_Receituarios, &QObject::destroyed, [] { F_Receituarios = nullptr; });
    }
    return *F_Receituarios;
}

// Handed to EmiteReceituarios as a function, so the search opens when the emission calls it. The
// search form is shared and may hold another search, hence the close and the new settings on each
// call.
QVariant escolheAgronomo() {
    if (F_PesquisaGlobal == nullptr) F_PesquisaGlobal = ui::Create<TF_PesquisaGlobal>(nullptr);
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = outgoing::SqlAgronomos();
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    return F_PesquisaGlobal->Open();
}

}  // namespace

// Q_ReceituarioB is closed first and opened again after the emission, so the dialog lists the
// prescriptions as they stand then.
void TF_Nota_Faturada::b_receituarioClick(ui::TObject*) {
    TF_Receituarios& dialogo = receituarios(*this);
    // 1.
    dialogo.Q_ReceituarioB.Close();
    LimpaClausulaIn(1);
    // The current row must be one of the marked ones. The row test comes first because the steps
    // below read the current invoice.
    if (!Q_Nota_Fiscal.Active() || Q_Nota_Fiscal.IsEmpty() || DBGrid1->SelectedRowsCount() == 0 || !DBGrid1->CurrentRowSelected()) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), ui::MsgDlgType::Information, ui::mbOK);
        DBGrid1->SetFocus();
        db::Abort();
    }
    // 2.
    const QString semCultura = outgoing::ProdutosSemCultura(Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    // This informs and doesn't stop: the emission below still runs.
    if (!semCultura.isEmpty())
        ui::MessageDlg(QStringLiteral("As receitas para os produtos ") + semCultura +
                           QStringLiteral(" não foram geradas porque não possuem culturas no cadastro de pedidos !"),
                       ui::MsgDlgType::Information, ui::mbOK);
    // 3.
    std::vector<outgoing::NotaReceituario> notas;
    {
        const db::Bookmark atual = Q_Nota_Fiscal.GetBookmark();
        db::ControlesDesligados suspenso(Q_Nota_Fiscal);
        for (const db::Bookmark marca : DBGrid1->SelectedRows()) {
            Q_Nota_Fiscal.GotoBookmark(marca);
            notas.push_back({Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat(),
                             Q_Nota_Fiscal.FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString()});
        }
        // The cursor is back before the emission, which works on the copied values.
        Q_Nota_Fiscal.GotoBookmark(atual);
    }
    outgoing::EmiteReceituarios(notas, escolheAgronomo);
    // 4.
    dialogo.Q_ReceituarioB.Open();
    // The reference stays valid after this handler because the dialog isn't freed here.
    dialogo.Imprime_Receituario = [&dialogo] { outgoing::Imprime_Receituario(dialogo.RDReceituario, dialogo.Q_Receituario); };
    dialogo.ShowModal();
}

// Covers the whole shipping list of the current row; the grid's selection plays no part.
void TF_Nota_Faturada::b_ordem_entregaClick(ui::TObject*) {
    if (!Q_Nota_Fiscal.Active() || Q_Nota_Fiscal.IsEmpty()) return;
    // Key 0 is emptied first, or invoices of an earlier print would join this one.
    LimpaClausulaIn(0);
    db::Query notas(db::Data_Base());
    // NVL keeps invoices without an origin: in Oracle, NULL <> 'M' isn't true and would drop them.
    notas.SQL = {
        QStringLiteral("SELECT /*PRG# 4492*/ SEQUENCIAL_NOTA_SAIDA FROM ORBEX_MAT.NOTA_SAIDA"),
        QStringLiteral(" WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND SITUACAO IN ('G', 'I') AND NVL(ORIGEM, ' ') <> 'M'"),
        QStringLiteral(" ORDER BY SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA"),
    };
    notas.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetValue(Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value());
    notas.Open();
    if (notas.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Não há ordens de entrega a serem impressas !"), ui::MsgDlgType::Information, ui::mbOK);
        db::Abort();
    }
    for (; !notas.Eof(); notas.Next()) InsereClausulaIn(0, notas.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    notas.Close();

    db::Query Q_Ordem_Carregamento(db::Data_Base());
    Q_Ordem_Carregamento.Name = QStringLiteral("Q_Ordem_Carregamento");
    Q_Ordem_Carregamento.SQL = outgoing::SqlOrdemCarregamento();
    // No parameter is set on this query, so the keys are registered above before it opens.
    Q_Ordem_Carregamento.Open();
    report::ReportLayout RP_Ordem_Carregamento =
        outgoing::RP_Ordem_Carregamento(Q_Ordem_Carregamento, LogotipoEmpresa(), DataHoraServidor().date());
    auto* preview = ui::Create<TF_Preview>(this);
    // Both functions capture locals of this handler by reference, so they must have run before it
    // returns. The preview is freed before the query behind its report is closed.
    forms::ExecutaEDepois([&] { preview->Execute(RP_Ordem_Carregamento); }, [&] {
        preview->Free();
        Q_Ordem_Carregamento.Close();
    });
}
