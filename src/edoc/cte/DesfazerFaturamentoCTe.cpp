// "Desfazer Manifestação" of the trip tab: the billing of the ticked CT-e undone by
// the CT-e package, after the login's right to bill CT-e and the selection check that
// the shipping list's undo of billing shares.

#include <exception>
#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/frame/U_ORBEX.h"

// Active() is tested before IsEmpty(), so emptiness is asked only of an open query. A zero list
// number, a closed query or one without rows gives false. The answer picks the package procedure
// in desfazerFaturamentoCTe and decides whether verificaSelecaoEnvioCTe looks at the NF-e.
bool TF_eDoc::viagemRomaneioComCTe() const {
    return v_sequencial_romaneio_viagem != 0 && Q_Viagem.Active() && !Q_Viagem.IsEmpty();
}

void TF_eDoc::btnDesfazerFaturamentoCTeClick(ui::TObject*) {
    try {
        // 1.
        VerificaPermissaoFaturarCTe();
        // 2.
        db::Query& selecao = selecionarCTe();
        verificaSelecaoFaturamento(selecao);
        // 3.
        if (ui::MessageDlg(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"),
                           ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
            return;
        // 4.
        habilitaBotoes(false, false);
        // The loop moves the cursor of Q_Viagem itself and takes the rows with SEL = 1, not the
        // rows of selecao, which served the check. Each call commits its own transaction, so the
        // CT-e undone before a failure stay undone.
        db::Query& lista = Q_Viagem;
        try {
            for (lista.First(); !lista.Eof(); lista.Next())
                if (lista.FieldByName(QStringLiteral("SEL")).AsInteger() == 1)
                    desfazerFaturamentoCTe(lista.FieldByName(QStringLiteral("ID_CTE_VIAGEM")).AsFloat(),
                                           lista.FieldByName(QStringLiteral("ID_CTE")).AsFloat());
        } catch (const std::exception&) {
            // The buttons were disabled just before the loop, so a failure must enable them here,
            // and the selection is refreshed because earlier CT-e may already be undone. The bare
            // throw passes the same exception on.
            habilitaBotoes(true, false);
            atualizarSelecaoCTe(selecao);
            throw;
        }
        // 5.
        ui::MessageDlg(QStringLiteral("Processamento Concluído!"), ui::MsgDlgType::Information, ui::mbOK);
        atualizarSelecaoCTe(selecao);
        habilitaBotoes(true, false);
    } catch (const db::EAbort&) {
        // The permission or the check said why.
    }
}

void TF_eDoc::desfazerFaturamentoCTe(double id_cte_viagem, double id_cte) {
    db::Transaction transacao(db::Data_Base());
    // The CT-e is locked and checked again, so a second workstation does not undo it twice.
    db::Query trava(db::Data_Base());
    // OF C limits the lock to the CT-e row; the outer-joined output note stays unlocked, and a
    // CT-e without one still returns its row.
    trava.SQL = {
        QStringLiteral("SELECT C.SITUACAO, C.NUMERO_DOCUMENTO, NVL(C.CTE_IMPORTADO_TERCEIRO, 0) CTE_IMPORTADO_TERCEIRO,"),
        QStringLiteral("       NS.ID_NOTA_FISCAL"),
        QStringLiteral("  FROM ORBEX_FIS.CTE C"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = C.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" WHERE C.ID_CTE = :ID_CTE"),
        QStringLiteral("   FOR UPDATE OF C"),
    };
    trava.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
    trava.Open();
    // Run after the lock, the check judges the CT-e as it stands now, not as the list showed it. A
    // refusal leaves the method before Commit.
    verificaSelecaoFaturamento(trava);
    if (viagemRomaneioComCTe()) {
        // On a shipping list the trip id is not used: the procedure receives 0 as the list and the
        // id of the CT-e.
        db::StoredProc proc(db::Data_Base(), QStringLiteral("orbex_fis.pkg_cte__desfaturar_cte_romaneio"));
        proc.AddParam(QStringLiteral("p_sequencial_romaneio")).SetAsFloat(0);
        proc.AddParam(QStringLiteral("p_id_cte")).SetAsFloat(id_cte);
        proc.ExecProc();
    } else {
        db::StoredProc proc(db::Data_Base(), QStringLiteral("orbex_fis.pkg_cte__desfaturar_cte"));
        proc.AddParam(QStringLiteral("p_id_cte_viagem")).SetAsFloat(id_cte_viagem);
        proc.AddParam(QStringLiteral("p_id_cte")).SetAsFloat(id_cte);
        proc.ExecProc();
    }
    transacao.Commit();
}
