/*
 * Opens the electronic document console for a manual invoice after two refusals that need no
 * console. An "NFe" invoice goes to the console by its own id; other species go through a list of
 * ids in ORBEX.CLAUSULA_IN, which is filled just before the console reads it.
 */
#include "src/outgoing/NotaAvulsaEDoc.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/edoc/U_eDoc.h"
#include "src/frame/U_ORBEX.h"

namespace outgoing {

namespace {

// Differs from key 0, which the referenced-invoice search uses, so neither list overwrites the
// other.
constexpr int kChaveDocumentos = 10;

void informa(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Information, ui::mbOK); }

}  // namespace

void GerenciaNFSeNotaAvulsa(TF_eDoc& console, int chave) { console.gerenciarNFSe(chave); }

bool AbreEDocNotaAvulsa(const NotaAvulsaEDoc& atual, const QList<QVariant>& idsSelecionados) {
    if (atual.idNotaFiscal.isNull() || atual.idNotaFiscal.toString().trimmed().isEmpty()) {
        informa(QStringLiteral("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"));
        return false;
    }
    if (atual.nfeTransmitidaForaSistema == 1) {
        informa(QStringLiteral("ATENÇÃO: Essa Nota Fiscal pertence a uma categoria que não transmite pelo Emissor "
                               "Talvenor (eDoc)."));
        return false;
    }
    F_eDoc = ui::Create<TF_eDoc>(nullptr);
    // Empties the global F_eDoc before freeing the form, so the global never points at a freed
    // console. It runs on both the normal and the exception path.
    auto libera = [] {
        TF_eDoc* console = F_eDoc;
        F_eDoc = nullptr;
        if (console != nullptr)
            console->Free();
    };
    try {
        if (atual.especie != QLatin1String("NFe")) {
            // Clears the ids of an earlier run, which would otherwise be handled along with this
            // selection.
            LimpaClausulaIn(kChaveDocumentos);
            for (const QVariant& id : idsSelecionados)
                if (!id.isNull())
                    InsereClausulaIn(kChaveDocumentos, id);
            GerenciaNFSeNotaAvulsa(*F_eDoc, kChaveDocumentos);
        } else {
            F_eDoc->gerenciarNFe(atual.idNotaFiscal.toInt());
        }
    } catch (...) {
        libera();
        throw;
    }
    libera();
    return true;
}

}  // namespace outgoing
