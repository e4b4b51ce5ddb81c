#pragma once

// The road freight bills (CTRC) of one company over a period, filtered by situation
// ("Conhecimento de Transportes Rodoviário de Cargas"). Q_Fretes is the freight-bill
// record itself: the bill editor (TF_Fretes_CTRC_Detalhe) edits the list's current
// row, so the defaults and the checks before post below are the record's rules
// wherever a bill is saved.
//
// Every action on the selected bills walks the grid's selection in the order of the
// list and judges each bill by its own row, read again from the database when the
// action runs: only pending bills are deleted, each bill's titles follow its own
// classification (affiliated, outside payer), each released bill is checked for its
// own transported invoices.
//
// The printing, viewing and cargo-manifest buttons are defined with the printouts
// (U_Fretes_CTRC_Impressao.cpp), which connects them.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

#include "platform/data/Query.h"
#include "platform/report/RDprint.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_EntryGrid2.h"

class TF_Fretes_CTRC : public TF_EntryGrid2 {
public:
    explicit TF_Fretes_CTRC(QWidget* owner = nullptr);
    ~TF_Fretes_CTRC() override;

    // The freight-bill record: cached, parameters `empresa`, `data_inicial`,
    // `data_final`, `pendente`, `impresso`, `cancelado`. A caller may append its own
    // condition after the statement's closing parenthesis (it filters the outer select).
    db::Query Q_Fretes;
    db::DataSource DS_Fretes{&Q_Fretes};
    db::UpdateSQL upd_Fretes;
    // The companies the login may use: CODIGO_EMPRESA, DESCRICAO "(09) name".
    db::Query Q_Empresa;
    db::DataSource DS_Empresa{&Q_Empresa};
    // The selected company's sales parameters with its freight supplier's entity.
    db::Query Q_Parametros;
    // Parameter `id_frete_ctrc`: a row when the bill is affiliated / has an outside payer.
    db::Query Q_Verifica_Coligada;
    db::Query Q_Terceiros;
    // Parameter `id_frete_ctrc`: the bill back to pending.
    db::Query Q_LiberaCTRC;

    // The text printers: RDprint1 the freight bills, RDprint the cargo manifest.
    report::TRDprint RDprint1;
    report::TRDprint RDprint;

    ui::TPanel* Panel1 = nullptr;
    ui::TLabel* Label1 = nullptr;  // "Empresa"
    ui::TDBLookupComboBox* DBLookupComboBox1 = nullptr;
    ui::TLabel* Label2 = nullptr;  // "Período"
    ui::TDateEdit* AdrockDateTimeEdit1 = nullptr;
    ui::TLabel* Label3 = nullptr;  // "até"
    ui::TDateEdit* AdrockDateTimeEdit2 = nullptr;
    ui::TGroupBox* GroupBox1 = nullptr;  // "Situação"
    ui::TCheckBox* cbPendentes = nullptr;
    ui::TCheckBox* cbImpressos = nullptr;
    ui::TCheckBox* cbCancelados = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;

    // The list's own buttons (the base gives B_Novo, B_Altera, B_Exclui, B_Filtro,
    // B_Print and B_Sair).
    ui::TSpeedButton* B_Visualiza = nullptr;        // "&Visualiza"
    ui::TSpeedButton* B_Cancela = nullptr;          // "&Cancelar"
    ui::TSpeedButton* B_Libera = nullptr;           // "&Liberar"
    ui::TSpeedButton* SpeedButton1 = nullptr;       // "&Manifesto"
    ui::TSpeedButton* SpeedButton2 = nullptr;       // "&Imprime Manifesto"
    ui::TSpeedButton* b_liberar_emissao = nullptr;  // "Libera&r p/ Emissão" / "Libera&r p/ Alteração"

    // Invoicing mode (a caller sets it and the values below before opening the editor).
    int Faturamento = 0;
    // 1 when the caller has already set company, period and filter.
    int editar_frete = 0;
    // 1 while the print button, not the view button, runs.
    int Imprimir = 0;
    QVariant Empresa;
    QDateTime Emissao;
    QVariant Qtd_Volumes;
    QString Especie;
    QVariant Peso_Fatura;
    QVariant Total_Fatura;
    QString Placa;
    QVariant Peso_Frete;
    QVariant Ent_Remetente;
    QVariant Quem_Paga;
    QVariant Tipo_Preco;

    // The title data of the last prompt (codes as typed).
    QString objeto_custo;
    QString observacao;
    QDateTime vencimento_pagar;
    QString empenho_pagar;
    QString objeto_custo_receber;
    QString especie_cobranca_receber;
    QDateTime vencimento_receber;
    QString observacao_receber;
    QString empenho_receber;

    // The company's parameters read by Q_Parametros (0 when it has no row).
    int utiliza_cte = 0;
    int ambiente_cte = 0;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void FormDestroy(ui::TObject* Sender) override;

    // Reopens the list with the selected company, period and situations.
    void FiltrarTipo();
    // Reopens the list with its current parameters, back on the current bill.
    void Reabre();
    // Appends a caller's condition after the statement's closing parenthesis (on the
    // outer select), e.g. "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO ".
    void AcrescentaCondicao(const QString& condicao);
    // Sets the list's parameters from the company selector, the period and the boxes
    // (a caller that set `editar_frete` calls it before showing, or sets them itself).
    void ParametrosDoFiltro();
    // Reopens Q_Parametros for the selected company and the button states it rules.
    void AbreParametros();
    // The selected company (the company selector's key).
    QVariant EmpresaSelecionada() const;

    // One handler per button.
    void B_NovoClick(ui::TObject* Sender);
    void B_AlteraClick(ui::TObject* Sender) override;
    void B_ExcluiClick(ui::TObject* Sender) override;
    void B_CancelaClick(ui::TObject* Sender);
    void B_LiberaClick(ui::TObject* Sender);
    void b_liberar_emissaoClick(ui::TObject* Sender);
    // With the printouts: B_Print and B_Visualiza share B_VisualizaClick (Imprimir is 1
    // when the sender is B_Print); the manifest buttons.
    void B_VisualizaClick(ui::TObject* Sender);
    void SpeedButton1Click(ui::TObject* Sender);
    void SpeedButton2Click(ui::TObject* Sender);

    void DBGrid1DblClick(ui::TObject* Sender);
    void DBGrid1DrawColumnCell(ui::TObject* Sender, ui::TColumn& Column, ui::TGridDrawState State, ui::TCellStyle& Style);

    void Q_FretesAfterOpen(db::DataSet& DataSet);
    void Q_FretesAfterScroll(db::DataSet& DataSet);
    void Q_FretesAfterInsert(db::DataSet& DataSet);
    void Q_FretesBeforePost(db::DataSet& DataSet);

    // The keys of the selected bills, in the order of the list (the current bill when
    // none is selected only where an action says so).
    std::vector<QVariant> FretesSelecionados() const;

    // The title prompt for the selected bills: shows the title-data dialog when any of
    // them needs titles and checks its answer; false when the user cancelled or the
    // answer was refused (the message was shown). True also when no prompt is needed.
    bool SolicitaTitulos();
    // Whether the selected bills need the title prompt (any affiliated, outside payer,
    // or the configuration's gerar_titulo_frete_ctrc).
    bool PrecisaTitulos();
    // The documents of every selected bill through the package; mode 0 also marks each
    // bill issued. Aborts (with its message) when the company has no freight supplier.
    void GeraNotaTitulos(int modo);
    // The text with every carriage return and line feed replaced by one blank.
    static QString RemoveChar(const QString& texto);

    // Affiliated and outside-payer classification of one bill by its stored row.
    bool Coligada(const QVariant& idFrete);
    bool Terceiros(const QVariant& idFrete);

    // Shows the editor's page `pagina` and focuses its field `campo` (names of the
    // editor's controls); given by the editor while it is open.
    std::function<void(int pagina, const QString& campo)> MostraCampo;

private:
    void CriaTela();
    void EstadoBotoes();
    [[noreturn]] void Recusa(const QString& mensagem, ui::MsgDlgType tipo, int pagina, const QString& campo);
    void ChamaPacote(const QString& rotina, const QVariant& idFrete);
    // The bill as stored, its row locked for the transaction (`existe` false when it no
    // longer exists).
    struct FreteGravado {
        bool existe = false;
        QString situacao;
        QString situacao_cte;
        int liberado = 0;
        bool documentos = false;  // its payable title, incoming invoice or receivable title exist
    };
    FreteGravado LeFreteGravado(const QVariant& idFrete);
    // One bill's call of the package with the title data for the sides that apply.
    void GeraNota(const QVariant& id, bool pagar, bool receber, bool gera, const QDateTime& agora);
    void LiberaEmissao();
    void LiberaAlteracao();
    void AbreEditor(bool novo);
};

extern TF_Fretes_CTRC* F_Fretes_CTRC;
