// The freight button of the shipping list's invoices: the options dialog when every
// invoice has its freight bill ("CTRC"), the generation dialog when some has none
// ("Gerar CTRC"), both on the chosen invoices.

#include "src/outgoing/U_nota_faturada.h"

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"

#include "src/freight/U_GerarFrete.h"
#include "src/outgoing/RomaneioCorrente.h"

void TF_Nota_Faturada::b_ctrcClick(ui::TObject*) {
    // The button's state is tested here too, because a direct call of the handler doesn't pass
    // through the button.
    if (!b_ctrc->Enabled() || !Q_Nota_Fiscal.Active() || Q_Nota_Fiscal.IsEmpty()) return;
    if (DBGrid1->SelectedRowsCount() == 0) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    RomaneioFrete romaneio;
    romaneio.SEQUENCIAL_ROMANEIO = RomaneioDoContexto();
    romaneio.frete = RomaneioCorrente.romaneio.frete;
    // Taken before the loop below moves the cursor, so it is the company of the current invoice
    // and not of the last selected one.
    romaneio.Empresa = Q_Nota_Fiscal.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    {
        const db::Bookmark atual = Q_Nota_Fiscal.GetBookmark();
        // The grid stays still while the cursor visits the selected rows. The inner block ends
        // this before a dialog opens.
        db::ControlesDesligados desligados(Q_Nota_Fiscal);
        for (const db::Bookmark marca : DBGrid1->SelectedRows()) {
            // A mark whose row is no longer in the list is skipped, so Notas can hold fewer
            // entries than the selection.
            if (!Q_Nota_Fiscal.BookmarkValid(marca)) continue;
            Q_Nota_Fiscal.GotoBookmark(marca);
            romaneio.Notas.push_back({Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value(),
                                      Q_Nota_Fiscal.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(),
                                      Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value()});
        }
        if (Q_Nota_Fiscal.BookmarkValid(atual)) Q_Nota_Fiscal.GotoBookmark(atual);
    }
    // The caption decides the dialog, so its text must stay equal to the one AtualizaCaptionFrete
    // puts on the button.
    if (b_ctrc->Caption() == QLatin1String("Gerar CTRC")) {
        auto* gerar = ui::Create<TF_GerarFrete>(nullptr);
        gerar->Romaneio = romaneio;
        gerar->ShowModal();
        gerar->Free();
    } else if (b_ctrc->Visible()) {
        auto* opcoes = ui::Create<TF_Nota_Faturada_CTRC>(this);
        opcoes->Romaneio = romaneio;
        opcoes->ShowModal();
        opcoes->Free();
    }
    // The dialog may have changed which invoices have a freight bill, so the caption is worked out
    // again.
    if (b_ctrc->Visible()) AtualizaCaptionFrete();
}
