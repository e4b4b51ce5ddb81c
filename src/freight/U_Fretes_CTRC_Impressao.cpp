// The freight-bill list's printing, viewing and cargo-manifest buttons.

#include <optional>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

#include "src/forms/BaseForms.h"
#include "src/freight/FreteCTRCImpressao.h"
#include "src/freight/U_Fretes_CTRC.h"
#include "src/freight/U_ManifestoCarga.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Impressao.h"

namespace {

QString cidadeEmpresa(const QVariant& empresa) {
    return BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("CIDADE"), QStringLiteral("CODIGO_EMPRESA"), {}, empresa)
        .toString();
}

}  // namespace

// One handler serves several senders: B_Print prints, anything else previews. The order matters:
// reset the title data, check the selection, find the routine, ask for title data, issue, and only
// then produce pages.
void TF_Fretes_CTRC::B_VisualizaClick(ui::TObject* Sender) {
    Imprimir = Sender == B_Print ? 1 : 0;
    // These members outlive the click, so they are emptied to keep data typed for an earlier print
    // out of this one. Both due dates share one reading of the server clock and therefore start
    // equal.
    objeto_custo.clear();
    observacao.clear();
    observacao_receber.clear();
    objeto_custo_receber.clear();
    especie_cobranca_receber.clear();
    empenho_receber.clear();
    vencimento_pagar = DataHoraServidor();
    vencimento_receber = vencimento_pagar;

    const std::vector<QVariant> fretes = FretesSelecionados();
    if (fretes.empty()) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) frete(s) !"), ui::MsgDlgType::Information, ui::mbOK);
        db::Abort();
    }

    // The configured routine is found before any bill is issued: a name that the module
    // does not know stops here, and no bill becomes issued without being printed.
    const QString nomeRotina = BuscaConfiguracao(QStringLiteral("imprime_ctrc")).toString().trimmed();
    // A blank setting leaves this empty, which later selects the built-in layout.
    std::function<freight::TRotinaImpressaoCTRC> rotina;
    if (!nomeRotina.isEmpty()) {
        try {
            rotina = BuscaRotinaImpressao<freight::TRotinaImpressaoCTRC>(nomeRotina);
        } catch (const ErroCarregandoDll&) {
            ui::MessageDlg(QString::fromUtf8(freight::kFalhaImpressaoCTRC), ui::MsgDlgType::Error, ui::mbOK);
            return;
        }
    }

    if (Imprimir == 1) {
        // The title data is asked for before GeraNotaTitulos runs, so a cancelled dialog leaves
        // with nothing issued.
        if (!SolicitaTitulos()) db::Abort();
        RDprint1.OpcoesPreview.Preview = false;
    } else {
        RDprint1.OpcoesPreview.Preview = true;
        // The preview's own print button stays off because this path skips GeraNotaTitulos;
        // printing from there would put out bills that did not go through it.
        RDprint1.OpcoesPreview.BotaoImprimir = false;
        RDprint1.OpcoesPreview.BotaoSetup = true;
    }
    if (Imprimir == 1) GeraNotaTitulos(0);

    // A configured routine receives the whole form and replaces everything below, including the
    // cursor and filter restore.
    if (rotina) {
        rotina(*this);
        return;
    }

    freight::ConfiguraImpressoraFrete(RDprint1);
    const QString cidade = cidadeEmpresa(EmpresaSelecionada());
    // Locate in the loop moves the list's cursor, so the user's row is remembered first.
    const db::Bookmark atual = Q_Fretes.GetBookmark();
    RDprint1.Abrir();
    try {
        bool primeiro = true;
        for (const QVariant& id : fretes) {
            // A bill no longer in the dataset is skipped before the page logic. With ids 5, 8 and
            // 9 and 5 missing, 8 prints without a page break and 9 after one.
            if (!Q_Fretes.Locate(QStringLiteral("ID_FRETE_CTRC"), id)) continue;
            if (!primeiro) RDprint1.Novapagina();
            primeiro = false;
            freight::ImprimeFreteCTRC(RDprint1, db::Data_Base(), Q_Fretes, cidade);
        }
        RDprint1.Fechar();
    } catch (...) {
        // A failed job is abandoned, not closed, and the list is restored before the error travels
        // on.
        RDprint1.Abandonar();
        if (Q_Fretes.BookmarkValid(atual)) Q_Fretes.GotoBookmark(atual);
        FiltrarTipo();
        throw;
    }
    if (Q_Fretes.BookmarkValid(atual)) Q_Fretes.GotoBookmark(atual);
    FiltrarTipo();
}

void TF_Fretes_CTRC::SpeedButton1Click(ui::TObject*) {
    if (FretesSelecionados().empty()) {
        ui::MessageDlg(QStringLiteral("É necessário selecionar o(s) fretes !"), ui::MsgDlgType::Information, ui::mbOK);
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        return;
    }
    auto* manifestos = ui::Create<TF_ManifestoCarga>(this);
    forms::ExecutaEDepois(
        [&] {
            // The lookup is reopened before its key is set, so the company is matched against
            // fresh rows. The freight fields are filled before B_Novo is clicked, so its handler
            // finds them in place.
            manifestos->Q_Empresa.Close();
            manifestos->Q_Empresa.Open();
            manifestos->DBLookupComboBox1->SetKeyValue(EmpresaSelecionada());
            manifestos->Atualizar();
            manifestos->frete = 1;
            manifestos->NumeroCTRCFrete = Q_Fretes.FieldByName(QStringLiteral("NUMERO_CTRC")).Value();
            manifestos->B_Novo->Click();
        },
        [manifestos] { manifestos->Free(); });
}

void TF_Fretes_CTRC::SpeedButton2Click(ui::TObject*) {
    if (FretesSelecionados().empty()) {
        ui::MessageDlg(QStringLiteral("É necessário selecionar o frete !"), ui::MsgDlgType::Information, ui::mbOK);
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        return;
    }
    // Manifests use RDprint, not the RDprint1 of the bills, so the options set here leave the bill
    // job's alone.
    freight::ConfiguraImpressoraManifesto(RDprint);
    // The preview sends the pages itself: the manifests become printed only once the
    // job has reached the printer.
    RDprint.OpcoesPreview.Preview = true;
    RDprint.OpcoesPreview.BotaoImprimir = true;
    RDprint.OpcoesPreview.BotaoSetup = true;
    freight::ImprimeManifestosFrete(RDprint, db::Data_Base(), Q_Fretes.FieldByName(QStringLiteral("ID_FRETE_CTRC")).AsFloat(),
                                    std::nullopt, cidadeEmpresa(EmpresaSelecionada()), DataHoraServidor().date(), true);
}
