#pragma once

// The boleto generation: a service form that its callers create, set, call once and
// release; no caller shows it. GerarBoleto takes the receivable titles that the
// caller put in ORBEX.CLAUSULA_IN (key 10 the titles, key 9 the outgoing invoices)
// and for each open title reuses its stored boleto or draws a new one: nosso número,
// range warning, the fill of gbBoleto, the homologation check, the PDF, the stored
// row and the e-mail notice; at the end the run's files are merged into "Merge.pdf"
// and opened or printed. Accounts that chose the other boleto component
// (UTILIZA_COBREBEMX 1) print their titles through it instead (CobreBemX.h).

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

#include "platform/data/Query.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/ExtCtrls.h"

#include "src/boleto/CobreBemX.h"
#include "src/boleto/classes/gbCobranca.h"
#include "src/forms/C_Filter.h"

enum TOperacaoBoleto : int { opEnviar, opReenviar, opVisualizar };

class TF_eDocImpressaoBoleto : public TFilter {
public:
    explicit TF_eDocImpressaoBoleto(QWidget* owner = nullptr);
    ~TF_eDocImpressaoBoleto() override;

    ui::TSpeedButton* b_Sair;
    ui::TSpeedButton* B_ImpressaoLaser;

    db::Query Q_Impressao_Boleto_Laser;
    db::Query Q_Impressao_Boleto_Avulsa_Laser;
    db::Query Q_AgenciaBoleto;
    db::Query Q_DadosCedente;
    db::Query Q_Observacao_Banco;
    db::Query Q_Parametros;
    db::Query Q_ParametrosFinanceiro;
    // The duplicates of the outgoing notes of key 8 (one per receivable title) and their
    // report, which the console previews for its documents.
    db::Query Q_Duplicata;
    report::ReportLayout ppRpDuplicata;
    // The boleto title the fill writes; a fresh one with the design values per title.
    std::unique_ptr<TgbTitulo> gbBoleto;

    double Empresa = 0;
    int Imprimir = 1;
    int Faturamento = 0;
    double ID_SERASA_PEFIN_ITEM = 0;
    QString Metodo_Faturamento;
    QString Calculo_Mora;
    QString Calculo_Multa;
    QStringList sql_boleto_laser;
    QStringList sql_boleto_avulso;
    double Seq_Titulo = 0;
    double Codigo_Banco = 0;
    QVariant Banco_Correspondente;
    QVariant conta_correspondente;
    double banco_NN = 0;
    double sequencial_conta = 0;
    QString NumeroBoletoTitulo;
    int ObservacaoValorAbatimento = 0;
    int ObservacaoDiasProtesto = 0;
    QString V_PostoAgencia;
    QString V_DadosAgenciaBoleto;
    QString V_ObservacaoBoleto;
    bool VDivergenciaHomologacao = false;
    std::unique_ptr<cobrebemx::TContaCorrente> CobreBemX;
    QString CaminhoExe;

    int EnviaBoletoApenasSeNaoExistir() const { return FEnviaBoletoApenasSeNaoExistir; }
    void SetEnviaBoletoApenasSeNaoExistir(int valor);

    // Entries.
    bool GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor, const QDate& DataBase,
                     const QString& Justificativa, bool regerar, bool Enviar, bool SomenteLinhaDigitavel);
    bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);
    bool ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar);
    QString carregarBoleto(double SequencialTitulo);
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar);
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar);

    // Handlers.
    void FormShow();
    void b_SairClick(ui::TObject* Sender);
    void B_ImpressaoLaserClick(ui::TObject* Sender);

    // The laser batch and the generation's steps.
    QString GeraNossoNumeroTitulo();
    bool ExisteBoletoTitulo(double SequencialTitulo);
    bool ImprimeBoletosGerados(const QStringList& Boletos);
    bool GravaBoletoGerado(const QString& Arquivo, const QString& Origem, double SequencialTitulo, double Valor,
                           const QString& Justificativa, const QString& LinhaDigitavel, const QStringList& Linhas,
                           const QString& LocalPagamento, const QStringList& MensagemInstrucao);
    static QString FormataCnpjAvalista(const QString& Texto);
    static QString NomeArquivoBoletoPadrao(double SequencialTitulo);
    // The eight stored instruction lines of the title just filled.
    QStringList LinhasInstrucao() const;

    // The fill of gbBoleto from the current row of Q_Impressao_Boleto_Laser: the
    // generation copy (GerarBoleto), the laser copy (the batch print) or the copy of
    // the invoice boleto print (TF_Nota_Faturada_Detalhe_Impressao, whose boleto row
    // and observation query are the older ones of TextoBoletosNota).
    enum class CopiaPreenchimento { Geracao, Laser, Nota };
    void PreencheBoleto(CopiaPreenchimento Copia, int OpcaoValor);

    // The COM component's three steps and its receipt layout.
    void ImprimeBoletoCobreBemX(CopiaPreenchimento Copia = CopiaPreenchimento::Laser);
    void ConfiguraContaCobreBemX();
    void PreencheDocumentoCobreBemX(CopiaPreenchimento Copia = CopiaPreenchimento::Laser);
    QString HtmlBoletoBanco(double CodigoBanco);

    // The instruction-text variables.
    QString SubstituiNumeroNota(const QString& Texto, double SequencialTitulo);
    QString SubstituiNumeroPedido(const QString& Texto, double SequencialTitulo);
    QString SubstituiCodigoClienteAgente(const QString& Texto, double SequencialTitulo);
    QString SubstituiValorAbatimento(const QString& Texto, int PadraoVariaveis, double Valor, int OpcaoValor);
    QString SubstituiValorMulta(const QString& Texto, double Valor);
    QString SubstituiDiasProtesto(const QString& Texto, int PadraoVariaveis, double Dias);
    QString SubstituiMulta(const QString& Texto, double Valor, double Percentual);
    QString SubstituiMoraDiaria(const QString& Texto, double Valor, double Percentual);
    QString SubstituiDesconto(const QString& Texto, double Valor, double Percentual);
    QString SubstituiDataDesconto(const QString& Data, const QString& Texto);
    QString SubstituiDataProtesto(const QString& Data, const QString& Texto);
    // The bank's or account's observation text of the current row with every variable
    // replaced (empty when there is none); keeps the raw text in V_ObservacaoBoleto.
    // The invoice copy reads the bank and account of the nosso-número range and
    // replaces only the invoice, order, client, deduction and fine variables.
    QString ObservacaoBoletoTitulo(int OpcaoValor, CopiaPreenchimento Copia = CopiaPreenchimento::Laser);

    // The title rows of a run (the kept text, its sections and the order), the
    // company's parameters of the first row, and the agency of the current row.
    void AbreQueryBoletos(const QString& Origem, int OpcaoValor, const QDate& DataBase, bool avulso,
                          const QString& Ordem);
    void AbreParametrosEmpresa();
    void AbreAgenciaBoleto();

protected:
    // The billing method and the interest and fine methods of the installation.
    void LeMetodosFaturamento();
    // Steps 10.1 and 10.2 of the current row: its fields, agency, nosso número and range.
    void NumeraTituloAtual();
    void ImprimeTituloCobreBemX(CopiaPreenchimento Copia = CopiaPreenchimento::Laser);
    // Forgets what the last run kept of its pairs (agency, observation): every run that
    // opens its title rows calls it first.
    void LimpaEstadoExecucao();

private:
    void FormCreate();
    void criaDuplicata();
    // The checks of the first title row (no row, no bank, no account).
    void VerificaPrimeiroTitulo(bool supplierDispensa);
    // Steps 10.4 to 10.6 of the current row: the new boleto's path, empty when the
    // homologation check refused the title.
    QString GravaNovoBoleto(const QString& Origem, int OpcaoValor, const QString& Justificativa);
    // The homologation check of the filled title; true (after the message and the
    // divergence report) when it refused the boleto.
    bool HomologacaoRecusada();
    bool ConsoleNotaVisivel(bool nfse) const;

    int FEnviaBoletoApenasSeNaoExistir = 0;
    // The observation text of the title being filled, its variables replaced.
    QString observacaoTitulo_;

    // What the titles of one run ask alike and cannot change within it: the agency
    // of an account pair and the observation of a bank and account, read for the
    // first title of the pair and kept for the next ones of the run. A run's opening
    // of its title rows clears them (LimpaEstadoExecucao); no run reads another's.
    struct AgenciaExecucao {
        bool lida = false;
        QString conta;
        QString correspondente;
    } agenciaExecucao_;
    struct ObservacaoExecucao {
        bool lida = false;
        double banco = 0;
        QString conta;
        bool existe = false;
        QString texto;
        int padrao = 0;
    } observacaoExecucao_;
};

extern TF_eDocImpressaoBoleto* F_eDocImpressaoBoleto;

// The component's design values (a new title with them).
std::unique_ptr<TgbTitulo> BoletoValoresProjeto();

// The older boleto row of the invoice boleto print: the boleto row of the generation
// without its sections, :BANCO choosing the titles' bank (0 every bank), :OPCAO_VALOR 0
// the title's value in its price index at :DATA_BASE (any other value the open value)
// and the deductions summed without their sign; ends so that a WHERE on the row's
// columns (alias T) and an ORDER BY can follow. `avulso`: the titles reached through
// the invoice of the title relation, else through its sales order.
QStringList TextoBoletosNota(bool avulso);

// The optional sections of a statement over receivable titles (alias T) of
// ORBEX.CLAUSULA_IN: "CRITERIO-00" the titles of key 10, "CRITERIO-01" the titles of the
// outgoing notes of key 9.
QStringList CriteriosTitulosClausula();
