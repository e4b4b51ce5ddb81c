/*
 * Edits one transported invoice on the dataset that the base form holds as MainTable, showing the
 * fields that suit its kind. MODELO_NF chooses between the NFe and the 1A panel, and
 * NOTA_FISCAL_PROPRIA chooses, within the NFe panel, between an own outgoing invoice and a typed
 * access key. An own invoice is reached by search or by typed number; both ways end in
 * DBEdit1Exit, which settles SEQUENCIAL_NOTA_SAIDA and the key shown. The handlers that write
 * fields do nothing unless the dataset is being edited, and the final checks run in the dataset's
 * BeforePost.
 */
#include "src/freight/U_Frete_CTRC_Nota.h"

#include <cmath>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"

// Points to the form created last; it is null before the first one and after that one is
// destroyed.
TF_Frete_CTRC_Nota* F_Frete_CTRC_Nota = nullptr;

namespace {
// The kind's panels sit under the kind's radio group, at the same place for both kinds.
constexpr int kTopoPaineis = 46;
}  // namespace

TF_Frete_CTRC_Nota::TF_Frete_CTRC_Nota(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Frete_CTRC_Nota")), Q_ChaveAcesso(db::Data_Base()), Q_NotaNumero(db::Data_Base()) {
    F_Frete_CTRC_Nota = this;
    SetCaption(QStringLiteral("Frete CTRC - Notas Fiscais Transportadas"));
    SetClientSize(560, 214);
    // The key of the outgoing invoice chosen, as long as its number is the one typed.
    Q_ChaveAcesso.SQL = {QStringLiteral("SELECT NF.CHAVE_ACESSO FROM ORBEX_MAT.NOTA_SAIDA NS"),
                         QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
                         QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND NS.NOTA_SAIDA = :NOTA_SAIDA")};
    // A number typed without the search: the bill company's authorised (or contingency)
    // NF-e of that number; two of them (other series) leave the choice to the search.
    Q_NotaNumero.SQL = {QStringLiteral("SELECT NS.SEQUENCIAL_NOTA_SAIDA, NF.CHAVE_ACESSO FROM ORBEX_NFE.NOTA_FISCAL NF"),
                        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"),
                        QStringLiteral(" WHERE NS.NOTA_SAIDA = :NOTA_SAIDA AND (NF.SITUACAO = 'A' OR NF.FORMA_EMISSAO = 2)"),
                        QStringLiteral("   AND NS.CODIGO_EMPRESA = (SELECT F.CODIGO_EMPRESA FROM ORBEX_PEC.FRETE_CTRC F"),
                        QStringLiteral("                             WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC)"),
                        QStringLiteral(" ORDER BY NS.SEQUENCIAL_NOTA_SAIDA LIMIT 2")};

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alClient);
    Panel1->SetCaption({});
    QWidget* w = Panel1->ClientWidget();
    cxRadioEspecie = new ui::TDBRadioGroup(w, QStringLiteral("cxRadioEspecie"));
    cxRadioEspecie->SetBounds(8, 2, 260, 40);
    cxRadioEspecie->SetCaption(QStringLiteral("  Espécie  "));
    cxRadioEspecie->SetColumns(2);
    cxRadioEspecie->SetItems({QStringLiteral("NFe"), QStringLiteral("NF Modelo 1A")});
    // These are the values stored in MODELO_NF, in the order of the captions above. MostraPaineis,
    // the checks before posting and the list's SELECT compare with the same texts.
    cxRadioEspecie->SetValues({QStringLiteral("55"), QStringLiteral("1A")});
    cxRadioEspecie->SetDataField(QStringLiteral("MODELO_NF"));

    PanelNFe = new ui::TPanel(w, QStringLiteral("PanelNFe"));
    // PanelModelo1A gets the same position further down, so the two must not be visible together;
    // MostraPaineis shows one and hides the other.
    PanelNFe->SetBounds(4, kTopoPaineis, 548, 70);
    PanelNFe->SetCaption({});
    QWidget* nfe = PanelNFe->ClientWidget();
    checkNotaPropria = forms::CriaDBCheckBox(nfe, QStringLiteral("checkNotaPropria"), QStringLiteral("Nota Fiscal Própria"),
                                             QStringLiteral("NOTA_FISCAL_PROPRIA"), 4, 2, 160, 19);
    PanelNotaPropria = new ui::TPanel(nfe, QStringLiteral("PanelNotaPropria"));
    PanelNotaPropria->SetBounds(0, 25, 544, 42);
    PanelNotaPropria->SetCaption({});
    QWidget* propria = PanelNotaPropria->ClientWidget();
    forms::CriaRotulo(propria, QStringLiteral("LabelNotaSaida"), QStringLiteral("Nota Saída"), 4, 0);
    // Bound to NUMERO_DOCUMENTO, the same field as DBEditDocumento on the 1A panel: a number typed
    // in one appears in the other unless it is cleared.
    DBEdit1 = forms::CriaDBEdit(propria, QStringLiteral("DBEdit1"), QStringLiteral("NUMERO_DOCUMENTO"), 4, 16, 100);
    B_PesquisaNota = forms::CriaBotaoPesquisa(propria, QStringLiteral("B_PesquisaNota"), 106, 16);
    LabelChaveAcesso = forms::CriaRotulo(propria, QStringLiteral("LabelChaveAcesso"), {}, 136, 19);
    // The caption starts empty and changes with each invoice, so the label keeps a fixed width
    // instead of following its text.
    LabelChaveAcesso->SetAutoSize(false);
    LabelChaveAcesso->SetBounds(136, 19, 400, 16);
    PanelNotaTerceiros = new ui::TPanel(nfe, QStringLiteral("PanelNotaTerceiros"));
    // Same place as PanelNotaPropria; checkNotaPropriaClick decides which of the two is seen.
    PanelNotaTerceiros->SetBounds(0, 25, 544, 42);
    PanelNotaTerceiros->SetCaption({});
    QWidget* terceiros = PanelNotaTerceiros->ClientWidget();
    forms::CriaRotulo(terceiros, QStringLiteral("LabelChaveAcessoNFe"), QStringLiteral("Chave Acesso NFe"), 4, 0);
    // CHAVE_ACESSO_NFE is the typed and stored key of another company's invoice. The key of an own
    // invoice is CHAVE_ACESSO, which is looked up and shown in a label.
    DBEditChaveAcessoNFe = forms::CriaDBEdit(terceiros, QStringLiteral("DBEditChaveAcessoNFe"), QStringLiteral("CHAVE_ACESSO_NFE"), 4, 16, 330);

    PanelModelo1A = new ui::TPanel(w, QStringLiteral("PanelModelo1A"));
    PanelModelo1A->SetBounds(4, kTopoPaineis, 548, 134);
    PanelModelo1A->SetCaption({});
    QWidget* m = PanelModelo1A->ClientWidget();
    auto rotulo = [m](const char* nome, const char* caption, int left, int top) {
        forms::CriaRotulo(m, QString::fromLatin1(nome), QString::fromUtf8(caption), left, top);
    };
    auto edit = [m](const char* nome, const char* campo, int left, int top, int width) {
        return forms::CriaDBEdit(m, QString::fromLatin1(nome), QString::fromLatin1(campo), left, top, width);
    };
    rotulo("LabelDataEmissao", "Data Emissão", 4, 2);
    DBDateEmissao = forms::CriaDBDateEdit(m, QStringLiteral("DBDateEmissao"), QStringLiteral("DATA_EMISSAO"), 4, 18);
    rotulo("LabelCFOP", "CFOP", 134, 2);
    DBEditCFOP = edit("DBEditCFOP", "CODIGO_NATUREZA_OPERACAO", 134, 18, 80);
    rotulo("LabelSerie", "Série", 234, 2);
    DBEditSerie = edit("DBEditSerie", "SERIE", 234, 18, 60);
    rotulo("LabelDocumento", "Documento", 314, 2);
    DBEditDocumento = edit("DBEditDocumento", "NUMERO_DOCUMENTO", 314, 18, 110);
    rotulo("LabelBaseICMS", "BC Cálculo ICMS", 4, 44);
    DBEditBaseICMS = edit("DBEditBaseICMS", "BASE_CALCULO_ICMS", 4, 60, 120);
    rotulo("LabelICMS", "ICMS", 134, 44);
    DBEditICMS = edit("DBEditICMS", "VALOR_ICMS", 134, 60, 120);
    rotulo("LabelBaseICMSST", "BC Cálculo ICMS ST", 264, 44);
    DBEditBaseICMSST = edit("DBEditBaseICMSST", "BASE_CALCULO_ICMS_ST", 264, 60, 120);
    rotulo("LabelICMSST", "ICMS ST", 394, 44);
    DBEditICMSST = edit("DBEditICMSST", "VALOR_ICMS_ST", 394, 60, 120);
    rotulo("LabelTotalProdutos", "Total Produtos", 4, 86);
    DBEditTotalProdutos = edit("DBEditTotalProdutos", "VALOR_PRODUTOS", 4, 102, 120);
    rotulo("LabelTotalNF", "Total NF", 134, 86);
    DBEditTotalNF = edit("DBEditTotalNF", "VALOR_TOTAL_NF", 134, 102, 120);

    // The cast passes over a control that is not a TDBEdit, so the radio group, the check box and
    // the date are bound one by one after the loop. A new edit has to be added to this list, or it
    // stays without data.
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{
             cxRadioEspecie, checkNotaPropria, DBEdit1, DBEditChaveAcessoNFe, DBDateEmissao, DBEditCFOP, DBEditSerie, DBEditDocumento,
             DBEditBaseICMS, DBEditICMS, DBEditBaseICMSST, DBEditICMSST, DBEditTotalProdutos, DBEditTotalNF})
        if (auto* f = dynamic_cast<ui::TDBEdit*>(c)) f->SetDataSource(&DS_Nota);
    cxRadioEspecie->SetDataSource(&DS_Nota);
    checkNotaPropria->SetDataSource(&DS_Nota);
    DBDateEmissao->SetDataSource(&DS_Nota);

    cxRadioEspecie->OnClick = [this](ui::TObject* s) { cxRadioEspecieClick(s); };
    checkNotaPropria->OnClick = [this](ui::TObject* s) { checkNotaPropriaClick(s); };
    B_PesquisaNota->OnClick = [this](ui::TObject* s) { B_PesquisaNotaClick(s); };
    DBEdit1->OnExit = [this](ui::TObject* s) { DBEdit1Exit(s); };
    DBEdit1->OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState) {
        // F3 goes through the button's own click, so key and button share one path.
        if (Key == Qt::Key_F3) B_PesquisaNota->Click();
    };
    OnDestroy = [this](ui::TObject*) {
        // A newer form may already have taken the global pointer; only the form it still points to
        // may clear it.
        if (F_Frete_CTRC_Nota == this) F_Frete_CTRC_Nota = nullptr;
    };
}

void TF_Frete_CTRC_Nota::FormShow(ui::TObject* Sender) {
    // The controls receive their dataset before the base class shows the form, and the first field
    // is set before it too.
    DS_Nota.SetDataSet(MainTable);
    FirstTabField = cxRadioEspecie;
    TF_DetailGrid2::FormShow(Sender);
    // This height lasts only when there is no open dataset; otherwise MostraPaineis replaces it
    // with 300 for a 1A invoice or 200 for an NFe.
    SetHeight(214);
    MostraPaineis();
    // The key of a stored own invoice comes with the list's SELECT, so showing the form needs no
    // further query.
    MostraChave(MainTable == nullptr ? QVariant() : MainTable->FieldByName(QStringLiteral("CHAVE_ACESSO")).Value());
}

void TF_Frete_CTRC_Nota::MostraPaineis() {
    if (MainTable == nullptr || !MainTable->Active()) return;
    // Whatever is not "1A", an empty model included, falls through to the NFe panel.
    if (MainTable->FieldByName(QStringLiteral("MODELO_NF")).AsString() == QLatin1String("1A")) {
        SetHeight(300);
        PanelModelo1A->SetTop(kTopoPaineis);
        PanelModelo1A->Show();
        PanelNFe->Hide();
        return;
    }
    SetHeight(200);
    PanelNFe->SetTop(kTopoPaineis);
    PanelNFe->Show();
    PanelModelo1A->Hide();
    // The inner panels are set from the field and not from the click, so calling the handler
    // directly brings them in line with the current row.
    checkNotaPropriaClick(checkNotaPropria);
}

void TF_Frete_CTRC_Nota::cxRadioEspecieClick(ui::TObject*) {
    MostraPaineis();
    // Changing the panels is harmless when a row is only viewed, but clearing fields needs a row
    // in edit or insert, so the method stops here otherwise.
    if (MainTable == nullptr || !forms::EmEdicao(*MainTable)) return;
    // What was typed for the other kind does not belong to this one; the own invoice
    // chosen goes with its number.
    for (const char* campo : {"DATA_EMISSAO", "CODIGO_NATUREZA_OPERACAO", "NUMERO_DOCUMENTO", "SEQUENCIAL_NOTA_SAIDA", "CHAVE_ACESSO_NFE",
                              "CHAVE_ACESSO", "SERIE", "BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST",
                              "VALOR_PRODUTOS", "VALOR_TOTAL_NF"})
        MainTable->FieldByName(QString::fromLatin1(campo)).Clear();
    MostraChave({});
}

void TF_Frete_CTRC_Nota::checkNotaPropriaClick(ui::TObject*) {
    if (MainTable == nullptr || !MainTable->Active()) return;
    const bool propria = MainTable->FieldByName(QStringLiteral("NOTA_FISCAL_PROPRIA")).AsInteger() == 1;
    PanelNotaPropria->SetVisible(propria);
    PanelNotaTerceiros->SetTop(25);
    PanelNotaTerceiros->SetVisible(!propria);
}

void TF_Frete_CTRC_Nota::B_PesquisaNotaClick(ui::TObject*) {
    if (MainTable == nullptr || !forms::EmEdicao(*MainTable)) return;
    const QVariant sequencial = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT NS.NOTA_SAIDA \"Nota Saida\", NS.SERIE \"Série\", NS.DATA_EMISSAO \"Data Emissão\","
                       " NF.CHAVE_ACESSO \"Chave de Acesso\", NS.SEQUENCIAL_NOTA_SAIDA \"Sequencial\""
                       " FROM ORBEX_NFE.NOTA_FISCAL NF JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
                       " WHERE NF.SITUACAO = 'A' OR NF.FORMA_EMISSAO = 2"),
        5, 1, 1, pgWordSearch);
    // Nothing chosen leaves the row as it was, an earlier choice included.
    if (sequencial.isNull()) return;
    // The sequence is set before DBEdit1Exit runs, so the invoice is confirmed by its identity. By
    // number alone, two series with the same number would be ambiguous and the choice would be
    // lost.
    MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(sequencial);
    // The search returns only the sequence, so the number that goes with it is read here.
    const QVariant numero = BuscaCampo(QStringLiteral("ORBEX_MAT.NOTA_SAIDA"), QStringLiteral("NOTA_SAIDA"),
                                       QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), {}, sequencial);
    MainTable->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).SetValue(numero);
    DBEdit1Exit(DBEdit1);
}

// Runs when the focus leaves the number and after a search. It first tries to keep the invoice
// already linked and looks by number only if that one no longer fits.
void TF_Frete_CTRC_Nota::DBEdit1Exit(ui::TObject*) {
    if (MainTable == nullptr || !forms::EmEdicao(*MainTable)) return;
    db::Field& documento = MainTable->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"));
    db::Field& sequencial = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    db::Field& chave = MainTable->FieldByName(QStringLiteral("CHAVE_ACESSO"));
    // An emptied number drops the linked invoice too; otherwise the row would still point to an
    // invoice that is no longer shown.
    if (documento.IsNull()) {
        sequencial.Clear();
        chave.Clear();
        MostraChave({});
        return;
    }
    const double numero = documento.AsFloat();
    // Refuses 12.5 as well as 0 and -3 before any query runs. The focus returns to the field and
    // the abort ends the method, leaving the linked invoice untouched.
    if (numero != std::floor(numero) || numero <= 0) {
        ui::MessageDlg(QStringLiteral("A Nota Saída deve ser um número inteiro maior que zero!"), ui::MsgDlgType::Information, ui::mbOK);
        DBEdit1->SetFocus();
        db::Abort();
    }
    // The invoice chosen in the search keeps its key while its number stays.
    if (!sequencial.IsNull()) {
        Q_ChaveAcesso.Close();
        Q_ChaveAcesso.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(sequencial.Value());
        Q_ChaveAcesso.ParamByName(QStringLiteral("NOTA_SAIDA")).SetAsFloat(numero);
        Q_ChaveAcesso.Open();
        // A row comes back only if sequence and number still belong together. If sequence 900 was
        // chosen for invoice 120 and 121 is typed over it, nothing is found and the search by
        // number below takes over.
        const bool achou = !Q_ChaveAcesso.IsEmpty();
        const QVariant valor = achou ? Q_ChaveAcesso.FieldByName(QStringLiteral("CHAVE_ACESSO")).Value() : QVariant();
        // The key was copied beforehand, since the query's fields are not to be read once it is
        // closed.
        Q_ChaveAcesso.Close();
        if (achou) {
            chave.SetValue(valor);
            MostraChave(valor);
            return;
        }
    }
    Q_NotaNumero.Close();
    Q_NotaNumero.ParamByName(QStringLiteral("NOTA_SAIDA")).SetAsFloat(numero);
    // The company is found through the stored bill, which is why the bill is saved before an
    // invoice is added.
    Q_NotaNumero.ParamByName(QStringLiteral("ID_FRETE_CTRC")).SetValue(MainTable->FieldByName(QStringLiteral("ID_FRETE_CTRC")).Value());
    Q_NotaNumero.Open();
    // The statement stops at two rows, which is enough to tell one match from several: 1 is taken,
    // while 0 and 2 both leave the invoice open.
    const int encontradas = Q_NotaNumero.RecordCount();
    const QVariant achada = encontradas == 1 ? Q_NotaNumero.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value() : QVariant();
    const QVariant valor = encontradas == 1 ? Q_NotaNumero.FieldByName(QStringLiteral("CHAVE_ACESSO")).Value() : QVariant();
    Q_NotaNumero.Close();
    // Without a single match this writes null over the old link, so an own invoice with an unknown
    // or ambiguous number is refused when the row is posted.
    sequencial.SetValue(achada);
    chave.SetValue(valor);
    MostraChave(valor);
    // The message comes last, when the fields and the label already agree. A number with no match
    // gives no message here.
    if (encontradas > 1)
        ui::MessageDlg(QStringLiteral("Há mais de uma NF-e autorizada com este número na empresa do frete. Escolha a nota pela pesquisa (F3)."),
                       ui::MsgDlgType::Information, ui::mbOK);
}

// A null key turns into empty text, so callers pass an empty value to blank the label.
void TF_Frete_CTRC_Nota::MostraChave(const QVariant& chave) { LabelChaveAcesso->SetCaption(chave.toString()); }
