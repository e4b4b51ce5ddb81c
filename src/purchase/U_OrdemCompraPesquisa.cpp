/*
 * Collects the filters of the purchase order list and reopens the list's own two queries with
 * them. The user types entity codes but the queries filter by entity ids, so the exit handlers
 * turn each code into an id through LeEntidade and keep it in assessor or proprietario. Such an id
 * counts only while its edit isn't zero, which the search button tests again. FormShow has to run
 * before a code is looked up or checked, because it opens Q_Tipo_Entidade, the source of the type
 * ids.
 */
#include "src/purchase/U_OrdemCompraPesquisa.h"

#include <QDate>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/purchase/U_OrdemCompra.h"

TF_OrdemCompraPesquisa* F_OrdemCompraPesquisa = nullptr;

TF_OrdemCompraPesquisa::TF_OrdemCompraPesquisa(TF_OrdemCompra* owner)
    : TCF_OrdemCompraPesquisa(owner, QStringLiteral("F_OrdemCompraPesquisa")),
      Q_Tipo_Entidade(db::Data_Base()),
      Q_Entidade(db::Data_Base()),
      Q_EspecieGado(db::Data_Base()),
      lista_(*owner) {
    F_OrdemCompraPesquisa = this;
    Q_Tipo_Entidade.Name = QStringLiteral("Q_Tipo_Entidade");
    // Joins the table to itself to get both type ids in one row, under the column names that
    // Pesquisa and LeEntidade receive as "Assessor" and "Pecuarista".
    Q_Tipo_Entidade.SQL = {
        QStringLiteral("SELECT A.ID_TIPO_ENTIDADE \"Assessor\", P.ID_TIPO_ENTIDADE \"Pecuarista\""),
        QStringLiteral("  FROM ORBEX_VEN.TIPO_ENTIDADE A, ORBEX_VEN.TIPO_ENTIDADE P"),
        QStringLiteral(" WHERE A.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ASSESSOR"),
        QStringLiteral("   AND P.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_PECUARISTA"),
    };
    Q_Entidade.Name = QStringLiteral("Q_Entidade");
    Q_Entidade.SQL = {
        QStringLiteral("SELECT ID_ENTIDADE, CODIGO_ENTIDADE, NOME"),
        QStringLiteral("  FROM ORBEX_VEN.ENTIDADE"),
        QStringLiteral(" WHERE CODIGO_ENTIDADE = :ENTIDADE"),
    };
    Q_EspecieGado.Name = QStringLiteral("Q_EspecieGado");
    // The added row with id 0 stands for no species filter; FormShow selects it by that key.
    Q_EspecieGado.SQL = {
        QStringLiteral("SELECT 0 ID_ESPECIE_GADO, '<Todas>' DESCRICAO FROM DUAL"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT ID_ESPECIE_GADO, DESCRICAO FROM ORBEX_PEC.ESPECIE_GADO"),
        QStringLiteral(" ORDER BY 1"),
    };

    SetClientSize(440, 270);
    Label3->SetCaption(QStringLiteral("Pecuarista OC"));
    // The farmer of the settlement's invoices, under the order's farmer.
    Label5->SetTop(136);
    // The species combo moves down to 132 to free the row at 102 for the second farmer code.
    DBLookupComboBox1->SetTop(132);
    Label9 = new ui::TLabel(TabSheet1, QStringLiteral("Label9"));
    Label9->SetBounds(8, 106, 0, 13);
    Label9->SetCaption(QStringLiteral("Pecuarista Nota"));
    NumEdit1 = new ui::TNumEdit(TabSheet1, QStringLiteral("NumEdit1"));
    NumEdit1->SetBounds(96, 102, 90, 21);
    // Entity codes are whole numbers, and 0 is kept for "no filter", so decimals and negatives are
    // shut out.
    NumEdit1->SetDecimalPlaces(0);
    NumEdit1->SetDisplayFormat(QStringLiteral("0"));
    NumEdit1->SetAllowNegative(false);
    Label9->SetFocusControl(NumEdit1);
    SpeedButton4 = new ui::TSpeedButton(TabSheet1, QStringLiteral("SpeedButton4"));
    SpeedButton4->SetBounds(190, 102, 23, 21);
    SpeedButton4->SetCaption(QStringLiteral("..."));
    SpeedButton4->SetHint(QStringLiteral("Pesquisa proprietários"));
    SpeedButton4->SetShowHint(true);
    Label10 = new ui::TLabel(TabSheet1, QStringLiteral("Label10"));
    Label10->SetAutoSize(false);
    Label10->SetBounds(220, 106, 170, 13);
    Label10->SetCaption({});
    Label10->SetFontColor(ui::clNavy);

    DBLookupComboBox1->SetListSource(&DSEspecieGado);
    DBLookupComboBox1->SetKeyField(QStringLiteral("ID_ESPECIE_GADO"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));

    // Index 1 is the slaughter date, as SpeedButton1Click reads the group.
    RadioGroup1->SetItemIndex(1);
    CheckBox7->SetChecked(false);
    // Called by hand because OnClick is only wired further down; it disables the period controls
    // and blanks their dates to match the unchecked box.
    CheckBox7Click(CheckBox7);
    CheckBox6->SetChecked(false);
    SetFormStyle(ui::fsStayOnTop);

    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](ui::TObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](ui::TObject* s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](ui::TObject* s) { SpeedButton4Click(s); };
    NumEdit4->OnExit = [this](ui::TObject* s) { NumEdit4Exit(s); };
    NumEdit5->OnExit = [this](ui::TObject* s) { NumEdit5Exit(s); };
    NumEdit1->OnExit = [this](ui::TObject* s) { NumEdit1Exit(s); };
    NumEdit4->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { NumEdit4KeyDown(s, k, sh); };
    NumEdit5->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { NumEdit5KeyDown(s, k, sh); };
    NumEdit1->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { NumEdit1KeyDown(s, k, sh); };
    CheckBox7->OnClick = [this](ui::TObject* s) { CheckBox7Click(s); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
}

TF_OrdemCompraPesquisa::~TF_OrdemCompraPesquisa() {
    // A newer search dialog may own the global pointer by now, and then it is left alone.
    if (F_OrdemCompraPesquisa == this) F_OrdemCompraPesquisa = nullptr;
}

void TF_OrdemCompraPesquisa::FormShow(ui::TObject*) {
    // Closed first so that each showing reads the type ids again with the parameters set below.
    Q_Tipo_Entidade.Close();
    Q_Tipo_Entidade.ParamByName(QStringLiteral("CODIGO_TIPO_ASSESSOR")).SetAsInteger(6);
    Q_Tipo_Entidade.ParamByName(QStringLiteral("CODIGO_TIPO_PECUARISTA")).SetAsInteger(5);
    Q_Tipo_Entidade.Open();
    Q_EspecieGado.Close();
    Q_EspecieGado.Open();
    AdrockDateTimeEdit1->SetDate(QDate::currentDate());
    AdrockDateTimeEdit2->SetDate(QDate::currentDate());
    DBLookupComboBox1->SetKeyValue(0);
    // The edits are set from code without running their exit handlers, so the names beside them
    // are cleared separately.
    for (ui::TNumEdit* edit : {NumEdit4, NumEdit5, NumEdit1}) edit->SetValue(0);
    for (ui::TLabel* nome : {Label6, Label7, Label10}) nome->SetCaption({});
}

void TF_OrdemCompraPesquisa::CheckBox7Click(ui::TObject*) {
    const bool data = CheckBox7->Checked();
    RadioGroup1->SetEnabled(data);
    AdrockDateTimeEdit1->SetEnabled(data);
    AdrockDateTimeEdit2->SetEnabled(data);
    // Turning the period on starts both dates at today; turning it off leaves them invalid, a case
    // SpeedButton1Click replaces with a real date.
    AdrockDateTimeEdit1->SetDate(data ? QDate::currentDate() : QDate());
    AdrockDateTimeEdit2->SetDate(data ? QDate::currentDate() : QDate());
}

// Offers only entities that have the given type. An entity may have several relationship rows, so
// distinct keeps it from being listed more than once.
void TF_OrdemCompraPesquisa::Pesquisa(ui::TNumEdit* edit, const char* tipo) {
    edit->SetFocus();
    // The type id is a number read from the database, written as an integer.
    const qint64 idTipo = Q_Tipo_Entidade.FieldByName(QString::fromUtf8(tipo)).AsInteger();
    const QString sql = QStringLiteral(" Select distinct e.codigo_entidade \"Entidade\", e.nome \"Nome\", e.CPF_CNPJ "
                                       " from orbex_ven.entidade e, orbex_ven.relacionamento_entidade r "
                                       " where e.id_entidade = r.id_entidade and r.id_tipo_entidade = ") +
                        QString::number(idTipo);
    const QVariant codigo = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch);
    // Leaving the search without a choice keeps the code, the name and the stored id as they were.
    if (codigo.isNull()) return;
    edit->SetValue(codigo.toDouble());
    // Setting the value from code isn't leaving the edit, so its handler is run here to find the
    // id and name just as for a typed code.
    if (edit->OnExit) edit->OnExit(edit);
}

void TF_OrdemCompraPesquisa::SpeedButton2Click(ui::TObject*) { Pesquisa(NumEdit4, "Assessor"); }
void TF_OrdemCompraPesquisa::SpeedButton3Click(ui::TObject*) { Pesquisa(NumEdit5, "Pecuarista"); }
void TF_OrdemCompraPesquisa::SpeedButton4Click(ui::TObject*) { Pesquisa(NumEdit1, "Pecuarista"); }

// Turns the code in the edit into an entity id, provided the entity has the wanted type. Otherwise
// it shows the refusal, blanks code and name and aborts, so the caller's assignment is never made
// and its previous id stays.
double TF_OrdemCompraPesquisa::LeEntidade(ui::TNumEdit* edit, ui::TLabel* nome, const char* tipo, const QString& recusa) {
    nome->SetCaption(BuscaCampo(QStringLiteral("ORBEX_VEN.ENTIDADE"), QStringLiteral("NOME"), QStringLiteral("CODIGO_ENTIDADE"),
                                {}, edit->Value())
                         .toString());
    Q_Entidade.Close();
    Q_Entidade.ParamByName(QStringLiteral("ENTIDADE")).SetAsFloat(edit->Value());
    Q_Entidade.Open();
    // An unknown code goes on with id 0, so it ends in the same refusal as an entity of another
    // type instead of needing its own path.
    const double id = Q_Entidade.IsEmpty() ? 0 : Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();
    db::Query relacao(db::Data_Base());
    relacao.SQL = {
        QStringLiteral("SELECT 1 FROM ORBEX_VEN.RELACIONAMENTO_ENTIDADE"),
        QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE"),
    };
    relacao.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(id);
    relacao.ParamByName(QStringLiteral("ID_TIPO_ENTIDADE")).SetValue(Q_Tipo_Entidade.FieldByName(QString::fromUtf8(tipo)).Value());
    relacao.Open();
    if (!relacao.IsEmpty()) return id;
    ui::MessageDlg(recusa, ui::MsgDlgType::Information, ui::mbOK);
    // A blank edit, not the rejected code, is what the user goes back to.
    edit->SetNumber(std::nullopt);
    nome->SetCaption({});
    // The focus stays on the code.
    db::Abort();
}

void TF_OrdemCompraPesquisa::NumEdit4Exit(ui::TObject*) {
    // Zero means every broker. The id found earlier stays in assessor, which does no harm because
    // the search ignores it while the edit is zero.
    if (NumEdit4->Value() == 0) {
        Label6->SetCaption(QStringLiteral("<Todos>"));
        return;
    }
    assessor = LeEntidade(NumEdit4, Label6, "Assessor", QStringLiteral("O Código selecionado não é um assessor válido! "));
}

// The order's farmer and the invoice's farmer share the single field proprietario, so only one of
// the two codes may be in use; the other edit and its search button are greyed out.
void TF_OrdemCompraPesquisa::TravaOutroPecuarista(ui::TNumEdit* outro, ui::TSpeedButton* botao, bool trava) {
    outro->SetEnabled(!trava);
    outro->SetColor(trava ? ui::clMenu : ui::clWindow);
    botao->SetEnabled(!trava);
}

void TF_OrdemCompraPesquisa::NumEdit5Exit(ui::TObject*) {
    // Going back to 0 is what frees the invoice farmer: a code of 120 here locks NumEdit1 and
    // SpeedButton4, and clearing it opens both again.
    if (NumEdit5->Value() == 0) {
        Label7->SetCaption(QStringLiteral("<Todos>"));
        TravaOutroPecuarista(NumEdit1, SpeedButton4, false);
        return;
    }
    TravaOutroPecuarista(NumEdit1, SpeedButton4, true);
    proprietario = LeEntidade(NumEdit5, Label7, "Pecuarista", QStringLiteral("O Código selecionado não é um pecuarista válido! "));
}

// The mirror of NumEdit5Exit, locking the order's farmer instead and writing to the same
// proprietario.
void TF_OrdemCompraPesquisa::NumEdit1Exit(ui::TObject*) {
    if (NumEdit1->Value() == 0) {
        Label10->SetCaption(QStringLiteral("<Todos>"));
        TravaOutroPecuarista(NumEdit5, SpeedButton3, false);
        return;
    }
    TravaOutroPecuarista(NumEdit5, SpeedButton3, true);
    proprietario = LeEntidade(NumEdit1, Label10, "Pecuarista", QStringLiteral("O Código selecionado não é um pecuarista válido! "));
}

void TF_OrdemCompraPesquisa::NumEdit4KeyDown(ui::TObject*, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) SpeedButton2->Click();
}
void TF_OrdemCompraPesquisa::NumEdit5KeyDown(ui::TObject*, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) SpeedButton3->Click();
}
void TF_OrdemCompraPesquisa::NumEdit1KeyDown(ui::TObject*, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) SpeedButton4->Click();
}

void TF_OrdemCompraPesquisa::SpeedButton1Click(ui::TObject*) {
    // A code typed and not left yet is checked, and its entity found, before it filters.
    SetActiveControl(nullptr);
    // The rows and their totals must get identical parameters, or the totals would describe other
    // orders than those listed.
    db::Query* const consultas[] = {&lista_.MainTable, &lista_.Q_TotalOrdemCompra};
    const db::Query& linhas = lista_.Q_Empresa;
    const bool temLinha = linhas.Active() && !linhas.IsEmpty();
    // Without a current production line the company is bound as null and the line as 0.
    const QVariant empresa = temLinha ? linhas.FieldByName(QStringLiteral("codigo_empresa")).Value() : QVariant();
    const QVariant linha = temLinha ? linhas.FieldByName(QStringLiteral("id_linha_producao")).Value() : QVariant(0);
    // The edit is tested again because assessor may still hold the id of a code that has since
    // been cleared.
    const double idAssessor = NumEdit4->Value() != 0 ? assessor : 0;
    double idProprietario = 0, porNota = 0;
    if (NumEdit5->Value() != 0) idProprietario = proprietario;
    // porNota tells the queries which farmer the id refers to: with a code in NumEdit1 they get
    // PROPRIETARIO_NOTA 1, with one in NumEdit5 they get 0 and the same kind of id.
    if (NumEdit1->Value() != 0) {
        idProprietario = proprietario;
        porNota = 1;
    }
    const double idEspecie = !DBLookupComboBox1->Text().isEmpty() && Q_EspecieGado.Active()
                                 ? Q_EspecieGado.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).AsFloat()
                                 : 0;
    const double idOrdem = NumEdit6->Value();
    QDateTime inicio(AdrockDateTimeEdit1->Date(), QTime(0, 0)), fim(AdrockDateTimeEdit2->Date(), QTime(0, 0));
    // One missing date replaces both, so the parameters never carry an invalid date or half a
    // range.
    if (!AdrockDateTimeEdit1->Date().isValid() || !AdrockDateTimeEdit2->Date().isValid())
        inicio = fim = QDateTime(DataHoraServidor().date(), QTime(0, 0));
    // An unchecked period gives -1, which matches none of the four flags below. Checked with index
    // 1, only ABATE is 1, and ORDEM_COMPRA, FECHAMENTO and EMISSAO are 0.
    const int periodo = CheckBox7->Checked() ? RadioGroup1->ItemIndex() : -1;
    // The position in this table fixes the parameter: the third entry, CheckBox3 with "RE", feeds
    // SITUACAO3. A new state needs its own parameter in both queries and a higher bound in the
    // loop below.
    const struct {
        ui::TCheckBox* caixa;
        const char* situacao;
    } situacoes[] = {{CheckBox1, "PE"}, {CheckBox2, "FE"}, {CheckBox3, "RE"},
                     {CheckBox4, "AC"}, {CheckBox5, "AP"}, {CheckBox6, "CA"}};

    // Both queries are closed before either gets new values, and they open again only once both
    // are fully bound.
    for (db::Query* q : consultas) q->Close();
    for (db::Query* q : consultas) {
        q->ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
        q->ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).SetValue(linha);
        q->ParamByName(QStringLiteral("ASSESSOR")).SetAsFloat(idAssessor);
        q->ParamByName(QStringLiteral("PROPRIETARIO")).SetAsFloat(idProprietario);
        q->ParamByName(QStringLiteral("PROPRIETARIO_NOTA")).SetAsFloat(porNota);
        q->ParamByName(QStringLiteral("ID_ESPECIE_GADO")).SetAsFloat(idEspecie);
        q->ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(idOrdem);
        q->ParamByName(QStringLiteral("DATA_INICIO")).SetAsDateTime(inicio);
        q->ParamByName(QStringLiteral("DATA_FIM")).SetAsDateTime(fim);
        q->ParamByName(QStringLiteral("ORDEM_COMPRA")).SetAsInteger(periodo == 0 ? 1 : 0);
        q->ParamByName(QStringLiteral("ABATE")).SetAsInteger(periodo == 1 ? 1 : 0);
        q->ParamByName(QStringLiteral("FECHAMENTO")).SetAsInteger(periodo == 2 ? 1 : 0);
        q->ParamByName(QStringLiteral("EMISSAO")).SetAsInteger(periodo == 3 ? 1 : 0);
        // An unchecked box still binds its parameter, with an empty text, so no state from the
        // previous search lingers.
        for (int s = 0; s < 6; ++s)
            q->ParamByName(QStringLiteral("SITUACAO%1").arg(s + 1))
                .SetAsString(situacoes[s].caixa->Checked() ? QString::fromLatin1(situacoes[s].situacao) : QString());
    }
    for (db::Query* q : consultas) q->Open();
}
