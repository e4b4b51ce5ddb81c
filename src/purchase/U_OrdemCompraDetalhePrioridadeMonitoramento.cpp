/*
 * Collects what a new monitoring request needs and records whether the user asked for it. The
 * constructor builds the controls and sets the farm query, and each FormShow clears the
 * confirmation flag, runs the query again and preselects its first farm. The request button sets
 * vConfirmaSolicitacao and closes the form; closing it another way leaves the flag false. The
 * caller therefore fills key 26 of ORBEX.CLAUSULA_IN before showing the form, and reads the flag
 * before using the priority, observation or farm.
 */
#include "src/purchase/U_OrdemCompraDetalhePrioridadeMonitoramento.h"

#include "platform/data/Database.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX_Controles.h"

// Starts null and is cleared again by the destructor, so code that reads it has to allow for null.
TF_OrdemCompraDetalhePrioridadeMonitoramento* F_OrdemCompraDetalhePrioridadeMonitoramento = nullptr;

TF_OrdemCompraDetalhePrioridadeMonitoramento::TF_OrdemCompraDetalhePrioridadeMonitoramento(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_OrdemCompraDetalhePrioridadeMonitoramento")),
      Q_Propriedade(db::Data_Base()) {
    SetCaption(QStringLiteral("Prioridade Solicitação Monitoramento"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(460, 250);

    Q_Propriedade.Name = QStringLiteral("Q_Propriedade");
    // The quoted aliases are the column names that SetListField uses below, so a change to one
    // needs the same change in the other. The CASE leaves out the comma when the farm has no
    // NUMERO.
    Q_Propriedade.SQL = {
        QStringLiteral("SELECT /*PRG# 3362*/ P.ID_PROPRIEDADE_RURAL, P.DESCRICAO \"Descrição\", P.CEP \"Cep\","),
        QStringLiteral("       P.ENDERECO || CASE WHEN P.NUMERO IS NULL THEN '' ELSE ', ' || P.NUMERO END \"Endereço\","),
        QStringLiteral("       P.TELEFONE \"Telefone\""),
        QStringLiteral("  FROM ORBEX_PEC.PROPRIEDADE_RURAL P"),
        QStringLiteral(" WHERE P.ID_PROPRIEDADE_RURAL IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 26)"),
        QStringLiteral(" ORDER BY P.ID_PROPRIEDADE_RURAL"),
    };

    // The request button before the exit, which cancels here.
    btnSolicitar = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("btnSolicitar"), QStringLiteral("&Solicitar"),
                                         QStringLiteral("Solicitar Monitoramento"), forms::Glifo::OK, 1);
    btnSolicitar->Tag = 1;
    B_Sair->SetCaption(QStringLiteral("&Cancelar"));
    B_Sair->Tag = 2;

    rdgPrioridade = new ui::TRadioGroup(this, QStringLiteral("rdgPrioridade"));
    rdgPrioridade->SetBounds(8, 44, 444, 46);
    rdgPrioridade->SetCaption(QStringLiteral("Prioridade da Consulta"));
    rdgPrioridade->SetColumns(2);
    rdgPrioridade->SetItems({QStringLiteral("Normal"), QStringLiteral("Urgente")});
    // Index 0 is Normal and index 1 is Urgente, so the group starts with a choice made.
    rdgPrioridade->SetItemIndex(0);

    GroupBoxObservacao = new ui::TGroupBox(this, QStringLiteral("GroupBoxObservacao"));
    GroupBoxObservacao->SetBounds(8, 96, 444, 50);
    GroupBoxObservacao->SetCaption(QStringLiteral("Observação"));
    edtObservacao = new ui::TEdit(GroupBoxObservacao, QStringLiteral("edtObservacao"));
    edtObservacao->SetBounds(8, 18, 428, 21);

    pnlPropriedade = new ui::TPanel(this, QStringLiteral("pnlPropriedade"));
    pnlPropriedade->SetBounds(8, 152, 444, 50);
    pnlPropriedade->SetBevelOuter(ui::bvNone);
    pnlPropriedade->SetCaption({});
    lblPropriedade = new ui::TLabel(pnlPropriedade, QStringLiteral("lblPropriedade"));
    lblPropriedade->SetBounds(0, 2, 0, 13);
    lblPropriedade->SetCaption(QStringLiteral("Propriedade Rural"));
    cmbPropriedade = new ui::TDBLookupComboBox(pnlPropriedade, QStringLiteral("cmbPropriedade"));
    cmbPropriedade->SetBounds(0, 18, 444, 21);
    cmbPropriedade->SetListSource(&DS_Propriedade);
    cmbPropriedade->SetKeyField(QStringLiteral("ID_PROPRIEDADE_RURAL"));
    cmbPropriedade->SetListField(QStringLiteral("Descrição;Cep;Endereço;Telefone"));

    btnSolicitar->OnClick = [this](ui::TObject* s) { btnSolicitarClick(s); };
}

TF_OrdemCompraDetalhePrioridadeMonitoramento::~TF_OrdemCompraDetalhePrioridadeMonitoramento() {
    // The comparison keeps one instance from clearing a pointer that refers to another.
    if (F_OrdemCompraDetalhePrioridadeMonitoramento == this) F_OrdemCompraDetalhePrioridadeMonitoramento = nullptr;
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::FormCreate(ui::TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    vNovaSolicitacao = false;
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    vConfirmaSolicitacao = false;
    OrganizaToolBar(ToolBar1);
    edtObservacao->Clear();
    // Closing first makes Open run the query again, with the ids now stored under key 26.
    Q_Propriedade.Close();
    Q_Propriedade.Open();
    // The key is set even when the panel stays hidden, so an order with a single farm still yields
    // that farm without a question. With no farm the key is a null value.
    cmbPropriedade->SetKeyValue(Q_Propriedade.IsEmpty() ? QVariant()
                                                        : Q_Propriedade.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
    // The farm is asked only when there is a choice.
    pnlPropriedade->SetVisible(Q_Propriedade.RecordCount() > 1);
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::btnSolicitarClick(ui::TObject*) {
    // Set before Close, so that the flag already holds when the caller gets control back.
    vConfirmaSolicitacao = true;
    Close();
}
