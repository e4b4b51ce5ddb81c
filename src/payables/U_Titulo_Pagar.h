#pragma once

// The payable titles: the list that owns the title record as a cached-updates query,
// with the record's defaults on insert, its checks before post, the refresh when an
// edit begins and the rules on delete, so these hold wherever the title is edited.
// It is also the door through which other screens create or open a title (the
// opening protocol): they create the list hidden, open Q_Empresa, open Q_TituloPagar
// on one key (1 for a new title), insert or press B_Altera, and release the list
// after the record editor closes.

#include <QString>
#include <QStringList>

#include "platform/data/Query.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_EntryGrid2.h"
#include "src/forms/PrintForms.h"

class TF_Titulo_Pagar : public TF_EntryGrid2 {
public:
    explicit TF_Titulo_Pagar(QWidget* owner = nullptr);

    db::Query Q_TituloPagar;
    db::DataSource DS_TituloPagar{&Q_TituloPagar};
    db::UpdateSQL UpdateSQL1;
    db::Query Q_Empresa;
    db::DataSource DS_Empresa{&Q_Empresa};
    db::Query Q_BloqueiaAlteracaoTitulo;
    db::Query Q_Ocorrencias;
    db::Query Q_ValidaEmpresa;

    // Set by the callers of the protocol and read by the record editor.
    bool titulo = false;
    int utiliza_devolucao = 0;
    double v_EmpresaDevolucao = 0;
    double v_ClienteDevolucao = 0;
    double v_ValorDevolucao = 0;
    QString v_origem;
    QString sql_titulo_pagar;
    bool v_CadastroContrato = false;
    bool v_atualiza_modalidade = false;
    double v_ValorContrato = 0;

    void FormCreate(ui::TObject* Sender) override;
    void FormDestroy(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender);
    void B_AlteraClick(ui::TObject* Sender) override;
    void B_ExcluiClick(ui::TObject* Sender) override;

    void Q_TituloPagarBeforeOpen(db::DataSet& DataSet);
    void Q_TituloPagarAfterOpen(db::DataSet& DataSet);
    void Q_TituloPagarAfterInsert(db::DataSet& DataSet);
    void Q_TituloPagarAfterEdit(db::DataSet& DataSet);
    void Q_TituloPagarBeforePost(db::DataSet& DataSet);
    void Q_TituloPagarAfterPost(db::DataSet& DataSet);
    void Q_TituloPagarBeforeDelete(db::DataSet& DataSet);

    // Whether the issue date of the row may be typed: a new loose title ("D") where
    // the plant allows back-dating.
    bool habilitarDataEmissao(const db::DataSet& dataSet);
    // Applied after an edit begins and after every post.
    void RestricoesOrigem();

    // The list as a screen of its own (U_Titulo_Pagar_Tela.cpp): the search bar, the
    // grid's columns and colours and the cheque request.
    ui::TPanel* PanelPesquisa = nullptr;
    ui::TDBLookupComboBox* Combo_Empresa = nullptr;
    ui::TComboBox* ComboBox1 = nullptr;
    ui::TComboBox* ComboBox2 = nullptr;
    ui::TEdit* Word_Search = nullptr;
    ui::TSpeedButton* B_Pesquisa = nullptr;
    ui::TRadioButton* RadioMaiuscula = nullptr;
    ui::TRadioButton* RadioMinuscula = nullptr;
    ui::TRadioButton* RadioIdentico = nullptr;
    ui::TCheckBox* CheckBox1 = nullptr;
    ui::TCheckBox* CheckBox2 = nullptr;
    ui::TCheckBox* CheckBox3 = nullptr;
    ui::TCheckBox* CheckBox4 = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;
    ui::TSpeedButton* b_solicitacao = nullptr;
    ui::TSpeedButton* B_Recibo = nullptr;
    forms::TPrintDialog PrintDialog1;
    void CriaTela();
    void FormShow(ui::TObject* Sender) override;
    void B_PesquisaClick(ui::TObject* Sender);
    void Combo_EmpresaCloseUp(ui::TObject* Sender);
    void ComboBox1Change(ui::TObject* Sender);
    void CheckBox2Click(ui::TObject* Sender);
    void CheckBox4Click(ui::TObject* Sender);
    // One audit row through the frame's writer (never a commit of the caller's work)
    // when the configuration ativa_log_auditoria is 0, and the text is cleared; any
    // other setting writes nothing and keeps the text.
    void Registra_Log_Orbex(QString& log, const QString& action, const QString& form);
    // The audit text of a stored title: "Chave: ..." with its local company for an
    // alteration or an occurrence, "Número: ..." without it for a deletion; empty when
    // the title is not stored.
    QString TextoAuditoria(const QVariant& sequencial, bool exclusao);
    // The printed listing of the titles shown, through the preview.
    report::ReportLayout ppRelatorio;
    void B_PrintClick(ui::TObject* Sender) override;
    void MontaRelatorio();
    // The payment receipts of the selected titles in the configured layout.
    void B_ReciboClick(ui::TObject* Sender);
    // Marks the selected titles as cheque-requested once their request was printed.
    void b_solicitacaoClick(ui::TObject* Sender);
    void DBGrid1DrawColumnCell(ui::TObject* Sender, ui::TColumn& Column, ui::TGridDrawState State, ui::TCellStyle& Style);
    void DBGrid1MouseUp(ui::TObject* Sender);
    // The "PagFor" column's two pictures: a title sent in an electronic-payment file and
    // still waiting for the bank's return (true), or not (false).
    static QImage FiguraPagFor(bool aguardandoRetorno);

private:
    void AjustaTipoDesconto();
    bool RestringeTitulosUsuario();
    bool ValidaDataEmissao(db::DataSet& dataSet);
    bool EmpresaPermitida(const QVariant& empresa);
    // A title changed or written off by another session since it was read is not
    // saved over: its row is locked and compared with what was read.
    void ConfereTituloGravado(db::DataSet& dataSet);

    // The text search's section ("CRITERIO-nn") and operator, empty without a search.
    QString secaoPesquisa_;
    QString operadorPesquisa_;
    QStringList secoesLigadas_;
    QStringList sqlComSecoes_;
};

// Every optional section of the list statement, without "CRITERIO-".
const QStringList& SecoesTituloPagar();

extern TF_Titulo_Pagar* F_Titulo_Pagar;
