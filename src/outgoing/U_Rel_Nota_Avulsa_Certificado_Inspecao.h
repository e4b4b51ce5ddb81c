#pragma once

// "Parâmetros de Impressão do Certificado / Guia": the sanitary certificate or the
// transit guide of an issued manual outgoing invoice, printed on a dot-matrix printer by
// the printing routine the configuration names ("imprime_certificado_inspecao",
// "imprime_guia_transito"), which receives this dialog; the page of the job is chosen by
// that name. The invoice is the manual-invoice list's current one, else the console's
// selected note that opened the dialog.

#include <QDate>
#include <QString>

#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/report/RDprint.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Print_Form.h"

class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public TF_Print_Form {
public:
    explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(QWidget* owner = nullptr);

    ui::TRadioGroup* rgTipoDocumento;
    ui::TEdit* edSerie;
    ui::TEdit* edGrau1;
    ui::TEdit* edGrau2;
    ui::TEdit* edVias;
    ui::TEdit* AdrockDateTimeEdit3;
    ui::TEdit* edNumeroLacre;
    ui::TEdit* edMeioTransporte;
    ui::TEdit* edPlaca;
    ui::TLabel* LblSIF;
    ui::TEdit* EdtSif;
    ui::TEdit* edtEstabelecimentoOrigem;
    ui::TMemo* Memo1;
    db::Query Q_Parametro_Impressao;
    db::Query Q_Verifica_Imprime_Dados;
    db::Query Q_Relatorio;
    db::Query Q_RelatorioZelvora;
    report::TRDprint RDprint1;
    // The console's list of chosen NF-e on the note being printed (CIDADE, NOME_EMPRESA);
    // not owned.
    db::DataSet* notaSelecionada = nullptr;

    void FormShow(ui::TObject* Sender) override;
    void B_VisualizaClick(ui::TObject* Sender) override;
    void B_ImprimeClick(ui::TObject* Sender) override;
    // False when the configured routine could not be found (its message was shown).
    bool ImprimeGuiaTransito();
    bool ImprimeCertificadoInspecao();

    // What the printing routine sets and the closing blocks read: the first line of
    // the body, the line reached, the column offset of every text, the totals and the
    // consignee and destination seen so far.
    int LinIni = 0;
    int Lin = 0;
    int Col = 0;
    double Total_Quantidade = 0;
    double Total_Peso = 0;
    double Total_Formulario_Qtde = 0;
    double Total_Formulario_Peso = 0;
    QString Consignatario_Ini;
    QString Consignatario_Fim;
    QString Destino_Ini;
    QString Destino_Fim;
    bool ImprimeDiversos = false;
    bool ChecouDiversos = false;
    int layout_comestivel = 0;
    // The date the closing blocks print; the server's day when null.
    QDate DataImpressao;

    // The report rows the routine walks: Q_Relatorio, or its variant for the routine
    // that prints product codes with the plant's SIF.
    db::Query& Relatorio();
    void VerificaDiversos();
    // 1 when the list's current invoice holds edible products; aborts after "Não há
    // produtos para imprimir!" when it has none.
    int VerificaProdutoComestivelNaoComestivel();
    static QString RemoveChar(const QString& Line);

    // The closing block of each layout.
    void ImprimeTotaisCertificadoSanitario();
    void ImprimeTotaisGuiaTransitoZelvora();
    void ImprimeTotaisGuiaTransitoZelvoraCassilandia();
    void ImprimeTotaisCertificadoSanitarioFerrunda();
    void ImprimeTotaisGuiaTransitoFerrunda();
    void ImprimeTotaisGuiaTransitoLavrosco();

    // The page of a document type (guide or certificate) for a configured routine name.
    struct Pagina {
        int linhas;
        int colunas;
        int linhasPorPolegada;
        int caracteresPorPolegada;
    };
    static Pagina PaginaDaRotina(bool guia, const QString& rotina, bool comestivel);

    // The invoice (SEQUENCIAL_NOTA_SAIDA) and the company the dialog prints for.
    QVariant notaSaida() const;
    QVariant empresa() const;

private:
    void imprime(bool visualiza);
    void configuraPagina(bool guia, const QString& rotina);
    enum class Origem { Nenhuma, Estabelecimento, Digitado };
    struct Bloco;
    void imprimeBloco(const Bloco& b);
    void imp(int linha, int coluna, const QString& texto);
    int imprimeDadosCertificado();
    QString textoSelecionado(const char* campo) const;
    db::Query* relatorio_ = nullptr;
};

extern TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao;
