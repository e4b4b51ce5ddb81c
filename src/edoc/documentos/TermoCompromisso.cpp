// The commitment term of the shipping-list tab: the company's commitment-term model
// printed through the document printing dialog, without its window, for the shipping
// lists of the ticked notes.

#include "src/edoc/U_eDoc.h"

#include <QStringList>

#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/Dialogs.h"

#include "src/edoc/documentos/U_ImprimeDocumento.h"
#include "src/frame/U_ORBEX.h"

void TF_eDoc::criaTermoCompromisso() {
    btnTermoCompromisso->OnClick = [this](ui::TObject* s) { btnTermoCompromissoClick(s); };
}

void TF_eDoc::btnTermoCompromissoClick(ui::TObject*) {
    // 1.
    if (!Q_ParametrosVendas.Active()) abrirParametros(Q_ParametrosVendas);
    // 2.
    const double modelo = Q_ParametrosVendas.IsEmpty()
                              ? 0
                              : Q_ParametrosVendas.FieldByName(QStringLiteral("ID_DOCUMENTO_TERMO_COMPROMISSO")).AsFloat();
    if (modelo == 0) {
        ui::MessageDlg(QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso nos "
                                      "Parâmetros Comerciais aba Faturamento. Verifique!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
    // 3.
    LimpaClausulaIn(1);
    // Each ticked note goes into IN-clause list 1, while its shipping list is collected once:
    // notes 10 and 11 of list 5 and note 12 of list 6 give three note ids but only the entries 5
    // and 6 here. A list parameter of the model whose ORDEM is 1 refills that same IN-clause list
    // later, in gravaListasClausulaIn.
    QStringList romaneios;
    if (Q_Romaneio.Active()) {
        Q_Romaneio.DisableControls();
        // The loop moves the grid's own dataset, so its controls are switched off meanwhile and
        // the user's current row is kept to return to.
        const db::Bookmark marca = Q_Romaneio.GetBookmark();
        for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next()) {
            if (Q_Romaneio.FieldByName(QStringLiteral("SEL")).AsString() != u"1") continue;
            InsereClausulaIn(1, Q_Romaneio.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
            const QString romaneio = Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsString();
            if (!romaneio.isEmpty() && !romaneios.contains(romaneio)) romaneios << romaneio;
        }
        if (Q_Romaneio.BookmarkValid(marca)) Q_Romaneio.GotoBookmark(marca);
        Q_Romaneio.EnableControls();
    }
    // 4.
    if (romaneios.isEmpty()) return;
    F_ImprimeDocumento = ui::Create<TF_ImprimeDocumento>(nullptr);
    try {
        db::Params parametros;
        // One number per line, so that a list parameter (a memo) takes each shipping list as an
        // item of its own.
        parametros.Add(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsString(romaneios.join(QStringLiteral("\r\n")));
        F_ImprimeDocumento->ImprimeDocumentoSemTela(modelo, parametros, F_ImprimeDocumento->B_Visualiza);
    } catch (...) {
        // This is also the way out when edtDocumentoExit aborts because the model is not found;
        // the global pointer must not keep a freed dialog.
        F_ImprimeDocumento->Free();
        F_ImprimeDocumento = nullptr;
        throw;
    }
    F_ImprimeDocumento->Free();
    F_ImprimeDocumento = nullptr;
}
