#pragma once

// "Instruções": one collection instruction given to many open receivable titles at
// once. The user chooses the instruction (and, for a change of charging species, the
// species, the local company and the account), finds titles, adds them to a pending
// list and confirms the list in one transaction. In goods-return mode the return's
// wizard prepares the title list, hands in the return's context and the screen
// preselects the instruction and computes the complement from the return.

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Filter.h"
#include "src/forms/C_Form.h"
#include "src/forms/PesquisaSql.h"
#include "src/receivables/InstrucaoCobrancaRegras.h"

// The current account chosen on the screen.
class TContaCorrente {
public:
    double sequencialContaCorrente = 0;
    double numeroConta = 0;
    double codigoBanco = 0;
    QString descricaoConta;
    QString nomeBanco;
    QString codigoAgencia;
    QString nomeAgencia;

    // Reads the account with its agency and bank; every field is cleared when no
    // account has that key.
    void carregaDados(double sequencialContaCorrente);
    void limpaDados();
    double getSequencialContaCorrente() const { return sequencialContaCorrente; }
};

// "Detalhes Instrução": complement, date and observation of the pending line.
class TF_Instrucao_Titulo_Detalhe : public TFilter {
public:
    explicit TF_Instrucao_Titulo_Detalhe(QWidget* owner = nullptr);

    db::DataSource DS_Pendente;
    ui::TDBEdit* DBEdit_Complemento = nullptr;
    ui::TDBDateEdit* DBDateEdit_Data = nullptr;
    ui::TDBMemo* DBMemo_Observacao = nullptr;
    // The kind of complement of the instruction being added.
    QString tipoComplemento;

    void B_OKClick(ui::TObject* Sender) override;
    void B_CancelaClick(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender);
};

class TF_Instrucao_Titulo : public TF_Single_Form {
public:
    explicit TF_Instrucao_Titulo(QWidget* owner = nullptr);
    ~TF_Instrucao_Titulo() override;

    db::Query Q_Empresa;
    db::Query Q_Parametros;
    db::Query Q_Titulo;
    db::DataSource DS_Titulo{&Q_Titulo};
    db::MemTable mtPendente;
    db::DataSource DS_Pendente{&mtPendente};

    // Instruction, species and account.
    ui::TPanel* PanelInstrucao = nullptr;
    ui::TComboBox* cbEmpresa = nullptr;
    ui::TEdit* Edit_Instrucao = nullptr;
    ui::TSpeedButton* b_instrucao = nullptr;
    ui::TLabel* Label_Instrucao = nullptr;
    ui::TEdit* Edit_Especie = nullptr;
    ui::TSpeedButton* b_especie = nullptr;
    ui::TLabel* Label_Especie = nullptr;
    ui::TPanel* pnlConta = nullptr;
    ui::TEdit* Edit_EmpresaLocal = nullptr;
    ui::TSpeedButton* b_empresa_local = nullptr;
    ui::TLabel* Label_EmpresaLocal = nullptr;
    ui::TEdit* Edit_Conta = nullptr;
    ui::TSpeedButton* b_conta = nullptr;
    ui::TLabel* Label_Conta = nullptr;
    ui::TLabel* Label_Banco = nullptr;
    ui::TLabel* Label_Agencia = nullptr;
    // Title search.
    ui::TPanel* PanelFiltro = nullptr;
    ui::TComboBox* ComboBox_Campo = nullptr;
    ui::TComboBox* ComboBox_Operador = nullptr;
    ui::TEdit* Edit_Valor = nullptr;
    ui::TRadioButton* RadioMaiuscula = nullptr;
    ui::TRadioButton* RadioMinuscula = nullptr;
    ui::TRadioButton* RadioIdentico = nullptr;
    ui::TCheckBox* cbPeriodo = nullptr;
    ui::TComboBox* cbTipoData = nullptr;
    ui::TDateEdit* DateEdit_Inicial = nullptr;
    ui::TDateEdit* DateEdit_Final = nullptr;
    ui::TCheckBox* cbPastasFechadas = nullptr;
    ui::TEdit* Edit_EspecieTitulo = nullptr;
    ui::TSpeedButton* b_especie_titulo = nullptr;
    ui::TSpeedButton* B_Pesquisar = nullptr;
    ui::TSpeedButton* B_PesquisarIncluir = nullptr;
    ui::TSpeedButton* B_SelecionarTodos = nullptr;
    ui::TDBGrid* DBGrid_Titulos = nullptr;
    ui::TSpeedButton* B_Adiciona = nullptr;
    // Pending lines.
    ui::TDBGrid* DBGrid_Pendentes = nullptr;
    ui::TSpeedButton* B_Remove = nullptr;
    ui::TSpeedButton* B_Confirmar = nullptr;
    ui::TLabel* Label_Total = nullptr;

    // State.
    QString sql_anterior_titulo;
    QString sql_apos_pesquisa;
    QString sql_apos_pesquisa2;
    QString filtro_pesquisar_incluir;
    bool devolucao = false;
    double valor_total = 0;
    std::unique_ptr<TContaCorrente> contaCorrenteSelecionada;
    // The goods return handed in by the wizard (goods-return mode only).
    receivables::ContextoDevolucao contextoDevolucao;
    receivables::InstrucoesDevolucao instrucoesDevolucao;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void FormCloseQuery(ui::TObject* Sender, bool& CanClose);
    void Edit_InstrucaoExit(ui::TObject* Sender);
    void b_instrucaoClick(ui::TObject* Sender);
    void Edit_EspecieExit(ui::TObject* Sender);
    void b_especieClick(ui::TObject* Sender);
    void Edit_EmpresaLocalExit(ui::TObject* Sender);
    void b_empresa_localClick(ui::TObject* Sender);
    void Edit_ContaExit(ui::TObject* Sender);
    void b_contaClick(ui::TObject* Sender);
    void cbPeriodoClick(ui::TObject* Sender);
    void cbPastasFechadasClick(ui::TObject* Sender);
    void b_especie_tituloClick(ui::TObject* Sender);
    void B_PesquisarClick(ui::TObject* Sender);
    void B_PesquisarIncluirClick(ui::TObject* Sender);
    void B_SelecionarTodosClick(ui::TObject* Sender);
    void DBGrid_TitulosTitleClick(ui::TColumn* Column);
    void B_AdicionaClick(ui::TObject* Sender);
    void B_RemoveClick(ui::TObject* Sender);
    void B_ConfirmarClick(ui::TObject* Sender);

    // Whether a valid account is chosen (`pesquisa`: the search dialog decides first).
    bool SelecionarContaCorrente(bool pesquisa);
    // Reopens the title list on `sql` less the pending titles, under the search's
    // condition when one was typed.
    void Montar_SQL_Titulo(const QString& sql);

private:
    void CriaPainelInstrucao();
    void CriaPainelFiltro();
    void CriaListas();
    void AbreTitulos();
    QString BaseDaPesquisa();
    void BindParametrosTitulo(db::Query& q);
    void PreencheLinha(const QVariant& especie, bool comConta);
    void AtualizaTotal();
    void LimpaEscolhas();
    void SomaLinha(double valor, int sinal);
    std::vector<forms::Coluna> colunas_;
    QString ordem_;
    qint64 totalCentavos_ = 0;
};

extern TF_Instrucao_Titulo* F_Instrucao_Titulo;
extern TF_Instrucao_Titulo_Detalhe* F_Instrucao_Titulo_Detalhe;
