#pragma once

// The incoming invoices of one company: the browse list in four modes (service
// invoices, invoices written by farmer settlements, cancelled, denied), with the
// invoice's defaults on insert, its numbering, its checks before post and its
// cancellation. The record editor edits this list's current row, so these are the
// record's rules wherever it is edited from. Other screens create the list hidden,
// open it on one invoice (AbreNota) and press B_Altera.

#include <QString>
#include <QStringList>

#include "platform/data/Query.h"

#include "src/incoming/C_NotaEntrada.h"

class TF_NotaEntrada : public TCF_NotaEntrada {
public:
    explicit TF_NotaEntrada(QWidget* owner = nullptr);

    db::Query Q_BacMainTable;
    db::Query Q_Empresa;
    db::DataSource DS_Empresa{&Q_Empresa};
    db::Query Q_Parametros;
    db::Query Q_ParametroVendas;
    db::Query Q_Sequencia;
    db::Query Q_ContaContabil;
    // Read by a printing routine named in the configuration, opened for each invoice
    // before it is called.
    db::Query Q_Tributacao;
    db::Query Q_Acerto;
    db::Query Q_Icm;
    db::Query Q_Ipi;
    db::Query Q_UFEmpresa;
    db::Query Q_Titulo_Pagar;
    db::Query Q_TranspAvulsa;
    db::Query Q_ImpostoRenda;
    db::Query Q_Exportacao_Frete_Pelcano;
    QStringList SQL_Exportacao;

    // Read by the record editor and by other screens.
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int tipo_emissor = 0;
    int plano_contas_unificado = 0;
    double numero_nota = 0;
    double num_nota = 0;
    QString tipo_nota = QStringLiteral("NE");

    void FormShow(ui::TObject* Sender) override;
    void B_LocalizaClick(ui::TObject* Sender) override;
    void MainTableAfterOpen(db::DataSet& DataSet) override;
    void MainTableAfterInsert(db::DataSet& DataSet);
    void MainTableBeforePost(db::DataSet& DataSet);
    void MainTableAfterScroll(db::DataSet& DataSet);
    void DBGrid1DrawColumnCell(ui::TObject* Sender, ui::TColumn& Column, ui::TGridDrawState State,
                               ui::TCellStyle& Style);
    void DBLookupComboBox1CloseUp(ui::TObject* Sender);
    void RadioButton1Click(ui::TObject* Sender);
    void RadioButton2Click(ui::TObject* Sender);
    void RadioButton3Click(ui::TObject* Sender);
    void RbDenegadasClick(ui::TObject* Sender);
    void B_NovoClick(ui::TObject* Sender);
    void B_AlteraClick(ui::TObject* Sender) override;
    void B_ExcluiClick(ui::TObject* Sender) override;
    void SpeedButton2Click(ui::TObject* Sender);
    void B_PrintClick(ui::TObject* Sender) override;
    void B_Pesquisa_PrincipalClick(ui::TObject* Sender);

    double ProximoNumeroNF();
    void verifica_conta_contabil(double codigo_empenho);

    // The door of other screens: MainTable narrowed to one invoice of the first text and
    // opened (the caller then presses B_Altera).
    void AbreNota(double sequencialNotaEntrada);

    // The company chosen in the chooser (Null when none).
    QVariant EmpresaSelecionada() const;

private:
    void CriaConsultas();
    void CriaConsultasImpressao();
    void AbreConsultasImpressao(double sequencialNotaEntrada);
    void AbreRegistro(ui::TObject* Sender);
    void HabilitaCancelamento();
    // The number of a new invoice that the plant gives is checked again inside the
    // save, under its range's lock and over incoming and outgoing invoices, so two
    // documents of the range never store the same number.
    void ConfereNumeroNaGravacao(db::DataSet& DataSet);
    void CancelaNotasManuais();
};

// The folder of the outside freight system that receives FRETENFE.TXT: the
// environment variable ORBEX_PASTA_FRETE, else [frete] pasta of the installation's
// configuration file; empty when neither is set.
QString PastaExportacaoFrete();

// The filter of each list mode.
QString FiltroModoNotaEntrada(int modo);

extern TF_NotaEntrada* F_NotaEntrada;
