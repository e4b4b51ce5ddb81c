// "Imprimir Acerto" of the order editor's lot panel: the settlement report of the
// chosen lots, handed to the report form through key 1 of ORBEX.CLAUSULA_IN.

#include <QSet>

#include "platform/data/Field.h"
#include "platform/data/Query.h"
#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"
#include "src/purchase/U_OrdemCompraDetalheRelAdiantamento.h"

namespace {

bool relAcertoEmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// A lot settled together with others brings them all: the report states what the
// settlement is worth. Only the live settlements of the billing gather lots so; a lot
// in none comes alone.
QList<double> lotesDoAcerto(double lote) {
    // The table is joined to itself: AL finds the settlements of the given lot, AL2 lists the lots
    // of those settlements, the given one included. DISTINCT matters when two lots share more than
    // one settlement.
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT DISTINCT AL2.ID_LOTE_ABATE"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO_LOTE AL"),
        QStringLiteral("  JOIN ORBEX_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO"),
        QStringLiteral("   AND A.SITUACAO_ACERTO = 'C' AND COALESCE(A.CANCELADO, 0) = 0"),
        QStringLiteral("  JOIN ORBEX_PEC.ACERTO_LOTE AL2 ON AL2.ID_ACERTO = A.ID_ACERTO"),
        QStringLiteral(" WHERE AL.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral(" ORDER BY AL2.ID_LOTE_ABATE"),
    };
    q.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(lote);
    q.Open();
    QList<double> lotes;
    for (; !q.Eof(); q.Next()) lotes << q.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsFloat();
    // No row means that no such settlement holds the lot, so the caller still gets at least one
    // key.
    if (lotes.isEmpty()) lotes << lote;
    return lotes;
}

}  // namespace

// Saves pending edits, collects the lots to print, expands each to its settlement companions and
// shows the report modally.
void TF_OrdemCompraDetalhe::SpeedButton5Click(ui::TObject*) {
    PostaLotePendente();
    // The row must be posted before ApplyUpdates, which sends the posted changes; the report then
    // finds the edited prices in the database.
    if (Q_LoteAbatePreco.Active() && relAcertoEmEdicao(Q_LoteAbatePreco)) Q_LoteAbatePreco.Post();
    if (Q_LoteAbatePreco.Active()) {
        Q_LoteAbatePreco.ApplyUpdates();
        Q_LoteAbatePreco.CommitUpdates();
    }
    auto* relatorio = ui::Create<TF_OrdemCompraDetalheRelAdiantamento>(this);
    forms::ExecutaEDepois(
        [&] {
            const bool reciboUnico = cbxReciboUnico->Checked();
            relatorio->vORDEM_COMPRA = Ordem().toDouble();
            relatorio->vFILTRA_LOTE_ABATE = 1;
            relatorio->vIMPRIME_RECIBO_UNICO = reciboUnico ? 1 : 0;
            relatorio->v_aliquota_funrural = v_aliquota_funrural;
            // Keys left under 1 by an earlier print would otherwise join this report.
            LimpaClausulaIn(1);

            const bool temLotes = Q_LoteAbate.Active() && !Q_LoteAbate.IsEmpty();
            // Taken before the scan below moves the cursor, so that the focused lot can be found
            // again afterwards.
            const QVariant atual = temLotes ? Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value() : QVariant();
            QList<double> escolhidos;
            if (temLotes) {
                const int selecionados = cxGrid2->SelectedRowsCount();
                Q_LoteAbate.DisableControls();
                forms::ExecutaEDepois(
                    [&] {
                        // Without the single receipt the focused lot alone is chosen, even when
                        // several rows are selected.
                        if (!reciboUnico) {
                            escolhidos << atual.toDouble();
                        } else if (selecionados < 2) {
                            // Fewer than two selected rows do not count as a choice, so the whole
                            // list is taken.
                            for (Q_LoteAbate.First(); !Q_LoteAbate.Eof(); Q_LoteAbate.Next())
                                escolhidos << Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsFloat();
                        } else {
                            for (const db::Bookmark& marca : cxGrid2->SelectedRows()) {
                                Q_LoteAbate.GotoBookmark(marca);
                                escolhidos << Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsFloat();
                            }
                        }
                    },
                    [&] {
                        // Printing does not move the user's lot.
                        Q_LoteAbate.Locate(QStringLiteral("ID_LOTE_ABATE"), atual);
                        Q_LoteAbate.EnableControls();
                    });
            }
            // Chosen lots may share a settlement: if 10 and 11 were settled together and both are
            // chosen, each expands to 10 and 11, yet each key is inserted once.
            QSet<double> inseridos;
            for (double lote : escolhidos)
                for (double l : lotesDoAcerto(lote))
                    if (!inseridos.contains(l)) {
                        inseridos.insert(l);
                        InsereClausulaIn(1, l);
                    }
            // The keys have to be in place by now, as the form is handed only the key number's
            // contents and its own fields.
            relatorio->ShowModal();
        },
        [&] { relatorio->Free(); });
}
