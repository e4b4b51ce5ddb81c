#pragma once

// "Adiantamento": the settlement report of a purchase order for the chosen slaughter
// lots (key 1 of ORBEX.CLAUSULA_IN) or for the whole order, in the company's layout
// (LAYOUT_ACERTO 'A': one statement over the lots; 'B': one group per lot or one for
// all), previewed, printed, or queued as an e-mail to the farmer in the notification
// outbox (ORBEX.NOTIFICACAO / NOTIFICACAO_ANEXO) with the report as a PDF and, on
// request, the lots' slaughter slips. The sending itself is the outbox sender's.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

#include "platform/data/Query.h"
#include "platform/report/RDprint.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "src/forms/C_Print_Form5.h"

class TF_OrdemCompraDetalheRelAdiantamento : public TF_Print_Form5 {
public:
    explicit TF_OrdemCompraDetalheRelAdiantamento(QWidget* owner = nullptr,
                                                  const QString& name = QStringLiteral("F_OrdemCompraDetalheRelAdiantamento"));

    // Set by the opener before showing the form.
    double vORDEM_COMPRA = 0;
    int vFILTRA_LOTE_ABATE = 0;    // 1: the lots under key 1 of ORBEX.CLAUSULA_IN; 0: every lot of the order
    int vIMPRIME_RECIBO_UNICO = 0; // 1: layout B prints all lots as one group
    int vINFORMA_ADTO = 0;         // 1: the advance printed is the typed value
    double vVALOR_ADIANTAMENTO = 0;
    int vIMPRIME_GRAXARIA = 0;     // 1: rendering-plant typifications are listed
    double VCOD_EMPRESA = 0;       // the billing opener's company (the report reads the order's)
    // The Funrural rate that estimates the Funrural of lots whose settlements carry none:
    // the order's farmer's rate as the order editor computes it.
    double v_aliquota_funrural = 0;
    QString nomeArquivoRomaneio;
    QString nomeArquivoRomaneioLotes;

    ui::TCurrencyEdit* edtValorAdiantamento = nullptr;
    ui::TCheckBox* ckbInformaValorAdiantamento = nullptr;
    ui::TCheckBox* chkRomaneioDoAbate = nullptr;
    ui::TCheckBox* ckbImprimirGraxaria = nullptr;

    db::Query Q_Parametros;
    db::Query Q_Parametro_Compra;
    db::Query Q_Adiantamento;
    db::Query Q_ParametrosEmail;
    db::Query Q_RelatorioA;
    db::Query Q_AcertoFormaPagamento;
    db::Query Q_AcertoContasBancarias;
    db::Query Q_AllContasBancarias2;
    db::Query Q_PesagemFeto;
    db::Query Q_RelatorioB;
    db::Query Q_ResumoQualidadeB;
    db::Query Q_ResumoIdadeB;
    report::ReportLayout ppRelatorioA;
    report::ReportLayout ppRelatorioB;
    report::TRDprint RDprint1;

    void FormShow(ui::TObject* Sender) override;
    void B_VisualizaClick(ui::TObject* Sender) override;
    void B_ImprimeClick(ui::TObject* Sender) override;
    void B_EnviaClick(ui::TObject* Sender);
    void ckbInformaValorAdiantamentoClick(ui::TObject* Sender);

    // Opens the parameters and the company's layout's datasets.
    void PreparaRelatorio(double ordem, double valorAdiantamento, int filtraLote, int informaAdto, int reciboUnico,
                          int imprimeGraxaria);
    // The prepared layout's report; nullptr, after a message, for a layout without one.
    report::ReportLayout* RelatorioDoLeiaute();
    QString Leiaute() const;
    // Queues the farmer's e-mail with the report (and the slips) in the outbox.
    void EnviarEmail();
    bool AcertoPorIdadeAnimal();
    // The general total in the order's currency: "USD " with two to four places for
    // "DOLAR", "GS " without places for "GUARANI", two to four places otherwise.
    static QString FormataMoeda(const QString& moeda, double valor);

    // The attachments' names.
    static QString NomeArquivoAcerto(double ordem);
    static QString NomeArquivoRomaneio(double ordem);
    static QString NomeArquivoRomaneioLote(double ordem, double lote);

private:
    // Writes the slaughter slips of the lot set into `pasta`; the names written.
    QStringList GeraArquivosRomaneio(const QString& pasta);
    void MontaRelatorioA();
    void MontaRelatorioB();
    // The fetus weighings of a lot.
    void AbrePesagemFeto(double lote);
    void CopiaOpcoes();
    bool idadeVisivel_ = false;
    double ultimaOrdem_ = 0;
    int filtroLote_ = 0;
    int reciboUnico_ = 0;
};

namespace ordem_compra {

// The Funrural rate of a farmer: none when his Funrural is not highlighted or its
// incidence is neither 'R' nor 'F'; under 'R' the company's rate for his kind of
// person, under 'F' his own rate.
std::optional<double> AliquotaFunruralPecuarista(const QVariant& idEntidade, double pessoaFisica, double pessoaJuridica);
// The rate the order editor holds for an order's farmer (0 where the company does not
// show the Funrural), for the report opened without the editor.
double AliquotaFunruralOrdem(double ordem);

}  // namespace ordem_compra
