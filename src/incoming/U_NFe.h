#pragma once

// The NF-e text generator: turns incoming invoices (mode "FE"), manual outgoing
// invoices ("A") and the outgoing invoices of a shipping list ("F") into the text of
// the NF-e emitter, kept per invoice and, for the text-file emitter, written to the
// company's folder. Callers create the form, show it, call gerarNFe once and release
// it, also when the call fails.

#include <QString>

#include <vector>

#include "platform/data/Query.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include "src/incoming/NFeTexto.h"
#include "src/incoming/U_NFe_Msg.h"

// The invoice keys of one call; only the first `count` are used. Any number of them.
using TNronf = std::vector<double>;

class TF_NFe : public ui::TForm {
public:
    explicit TF_NFe(QWidget* owner = nullptr);

    db::Query Q_NF;
    db::Query Q_NFItem;
    db::Query Q_NF_Referenciadas;
    db::Query Q_NF_FaturamentoEntrada;
    db::Query Q_NFItem_FaturamentoEntrada;
    db::Query Q_NF_Avulsa;
    db::Query Q_NFItem_Avulsa;
    db::Query Q_NF_ReferenciadasAvulsa;
    db::Query Q_NF_Faturamento;
    db::Query Q_NFItem_Faturamento;
    db::Query Q_Titulo;
    db::Query Q_infCpl;
    db::Query Q_ComplementoEntrada;
    db::Query Q_Parametros;
    db::Query Q_DadosNota;
    db::Query Q_GravaTexto;
    db::Query Q_Relatorio;
    db::Query Q_RelatorioFatura;
    db::Query Q_RelatorioItens;

    ui::TLabel* lblBuscandoNFs = nullptr;
    ui::TLabel* lblMontandoNFe = nullptr;
    ui::TLabel* lblGravandoNFe = nullptr;
    ui::TGauge* GaugeProgressao = nullptr;

    report::ReportLayout Relatorio;

    void gerarNFe(TNronf& nronf, int count, const QString& tpnf, double nfini, int funcaoEmissor);

    void RelatorioBeforePrint();

    // The last generation's file (empty when none was written), for the callers'
    // messages and the tests.
    QString ArquivoGerado;

private:
    void CriaConsultas();
    void CriaRelatorio();
    QString ComplementoInformacao(const QString& tpnf, double chave, double empresa, double acerto,
                                  const QList<NFeRow>& referencias);
    void MostraEtapa(ui::TLabel* anterior, ui::TLabel* atual);
};

extern TF_NFe* F_NFe;
