// Switching a screen's controls between editable and read-only, and the tool bar laid
// out by Tag, on real controls of the platform (offscreen).

#include "src/frame/U_ORBEX_Controles.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/DBCtrls.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace {

// A screen's own edit class: not a plain edit for the routines that go by exact class.
class MeuEdit : public ui::TEdit {
public:
    using ui::TEdit::TEdit;
};

struct Editor {
    const char* nome;
    std::function<ui::TControl*(ui::TForm*)> cria;
    bool conhecido;  // one of the editors HabilitaEdicaoControle knows by exact class
    bool memo;
};

bool somenteLeitura(ui::TControl* controle)
{
    if (auto* edit = dynamic_cast<ui::TEdit*>(controle))
        return edit->ReadOnly();
    if (auto* memo = dynamic_cast<ui::TMemo*>(controle))
        return memo->ReadOnly();
    if (auto* combo = dynamic_cast<ui::TComboBox*>(controle))
        return combo->ReadOnly();
    ADD_FAILURE() << "not an editor";
    return false;
}

const std::vector<Editor>& editores()
{
    static const std::vector<Editor> lista = {
        {"TEdit", [](ui::TForm* f) { return new ui::TEdit(f, QStringLiteral("Edit1")); }, true, false},
        {"TDBEdit", [](ui::TForm* f) { return new ui::TDBEdit(f, QStringLiteral("DBEdit1")); }, true, false},
        {"TMemo", [](ui::TForm* f) { return new ui::TMemo(f, QStringLiteral("Memo1")); }, true, true},
        {"TDBMemo", [](ui::TForm* f) { return new ui::TDBMemo(f, QStringLiteral("DBMemo1")); }, true, true},
        {"TDateEdit", [](ui::TForm* f) { return new ui::TDateEdit(f, QStringLiteral("cxDateEdit1")); }, true, false},
        {"TDBDateEdit", [](ui::TForm* f) { return new ui::TDBDateEdit(f, QStringLiteral("cxDBDateEdit1")); }, true,
         false},
        {"TDBLookupComboBox",
         [](ui::TForm* f) { return new ui::TDBLookupComboBox(f, QStringLiteral("DBLookupComboBox1")); }, true, false},
        {"TDBNumEdit", [](ui::TForm* f) { return new ui::TDBNumEdit(f, QStringLiteral("cxDBCalcEdit1")); }, true,
         false},
        {"TDBComboBox", [](ui::TForm* f) { return new ui::TDBComboBox(f, QStringLiteral("DBComboBox1")); }, true,
         false},
        {"MeuEdit (subclasse de TEdit)", [](ui::TForm* f) { return new MeuEdit(f, QStringLiteral("MeuEdit1")); },
         false, false},
        {"TNumEdit", [](ui::TForm* f) { return new ui::TNumEdit(f, QStringLiteral("NumEdit1")); }, false, false},
        {"TMaskEdit", [](ui::TForm* f) { return new ui::TMaskEdit(f, QStringLiteral("MaskEdit1")); }, false, false},
        {"TComboBox", [](ui::TForm* f) { return new ui::TComboBox(f, QStringLiteral("ComboBox1")); }, false, false},
    };
    return lista;
}

TEST(HabilitaEdicaoControle, PorClasseExata) {
    for (const Editor& editor : editores()) {
        SCOPED_TRACE(editor.nome);
        ui::TForm form;
        ui::TControl* controle = editor.cria(&form);
        const ui::TColor corInicial = controle->Color();

        HabilitaEdicaoControle(controle, false);

        if (!editor.conhecido) {
            EXPECT_FALSE(somenteLeitura(controle));
            EXPECT_TRUE(controle->TabStop());
            EXPECT_EQ(controle->Color(), corInicial);
            continue;
        }
        EXPECT_TRUE(somenteLeitura(controle));
        EXPECT_TRUE(controle->Enabled());  // read-only, not disabled
        EXPECT_EQ(controle->TabStop(), editor.memo);
        EXPECT_EQ(controle->Color(), ui::clMenu);

        HabilitaEdicaoControle(controle, true);

        EXPECT_FALSE(somenteLeitura(controle));
        EXPECT_TRUE(controle->Enabled());
        EXPECT_TRUE(controle->TabStop());
        EXPECT_EQ(controle->Color(), ui::clWhite);
    }
}

TEST(HabilitaEdicaoControle, HabilitarReativaUmEditorDesabilitado) {
    ui::TForm form;
    auto* edit = new ui::TEdit(&form, QStringLiteral("Edit1"));
    edit->SetEnabled(false);
    HabilitaEdicaoControle(edit, true);
    EXPECT_TRUE(edit->Enabled());
}

TEST(HabilitaEdicaoCampo, SoOsSeteBitsBaixosContam) {
    struct Caso { int flag; bool editavel; };
    for (const Caso caso : {Caso{1, true}, Caso{0, false}, Caso{128, false}, Caso{129, true}, Caso{2, true}}) {
        SCOPED_TRACE(caso.flag);
        ui::TForm form;
        auto* edit = new ui::TEdit(&form, QStringLiteral("Edit1"));
        HabilitaEdicaoCampo(edit, caso.flag);
        EXPECT_EQ(edit->ReadOnly(), !caso.editavel);
    }
}

// A form as the screens build them: controls on the form, a panel with several
// controls, a panel with a single control (not entered by HabilitaEdicao).
class TelaTest : public ::testing::Test {
protected:
    void SetUp() override {
        edit = new ui::TEdit(&form, QStringLiteral("Edit1"));
        botao = new ui::TButton(&form, QStringLiteral("Button1"));
        combo = new ui::TComboBox(&form, QStringLiteral("ComboBox1"));
        painel = new ui::TPanel(&form, QStringLiteral("Panel1"));
        dbEdit = new ui::TDBEdit(painel, QStringLiteral("DBEdit1"));
        memo = new ui::TMemo(painel, QStringLiteral("Memo1"));
        check = new ui::TCheckBox(painel, QStringLiteral("CheckBox1"));
        radio = new ui::TDBRadioGroup(painel, QStringLiteral("DBRadioGroup1"));
        speed = new ui::TSpeedButton(painel, QStringLiteral("SpeedButton1"));
        data = new ui::TDateEdit(painel, QStringLiteral("DateEdit1"));
        numero = new ui::TNumEdit(painel, QStringLiteral("NumEdit1"));
        painelUnico = new ui::TPanel(&form, QStringLiteral("Panel2"));
        editUnico = new ui::TEdit(painelUnico, QStringLiteral("Edit2"));
    }

    ui::TForm form;
    ui::TEdit* edit;
    ui::TButton* botao;
    ui::TComboBox* combo;
    ui::TPanel* painel;
    ui::TDBEdit* dbEdit;
    ui::TMemo* memo;
    ui::TCheckBox* check;
    ui::TDBRadioGroup* radio;
    ui::TSpeedButton* speed;
    ui::TDateEdit* data;
    ui::TNumEdit* numero;
    ui::TPanel* painelUnico;
    ui::TEdit* editUnico;
};

TEST_F(TelaTest, HabilitaControlesEntraEmTodosOsContainers) {
    HabilitaControles(&form, false);

    // One-line edits become read-only and stay enabled.
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_TRUE(edit->Enabled());
    EXPECT_TRUE(dbEdit->ReadOnly());
    EXPECT_TRUE(editUnico->ReadOnly());
    // Other editors, buttons, check and radio boxes are disabled.
    for (ui::TControl* controle : std::vector<ui::TControl*>{botao, memo, check, radio, speed, data, numero}) {
        SCOPED_TRACE(controle->Name().toStdString());
        EXPECT_FALSE(controle->Enabled());
    }
    // A plain combo box and the panels are left alone.
    EXPECT_TRUE(combo->Enabled());
    EXPECT_TRUE(painel->Enabled());

    HabilitaControles(&form, true);
    EXPECT_FALSE(edit->ReadOnly());
    EXPECT_FALSE(dbEdit->ReadOnly());
    for (ui::TControl* controle : std::vector<ui::TControl*>{botao, memo, check, radio, speed, data, numero})
        EXPECT_TRUE(controle->Enabled());
}

TEST_F(TelaTest, HabilitaControlesDeUmPainel) {
    HabilitaControles(painel, false);
    EXPECT_TRUE(dbEdit->ReadOnly());
    EXPECT_FALSE(check->Enabled());
    EXPECT_FALSE(edit->ReadOnly());  // outside the panel
    EXPECT_TRUE(botao->Enabled());
}

TEST_F(TelaTest, HabilitaEdicaoSoEntraEmContainersDeVariosControles) {
    HabilitaEdicao(&form, false);

    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_EQ(edit->Color(), ui::clMenu);
    EXPECT_FALSE(botao->Enabled());
    EXPECT_TRUE(dbEdit->ReadOnly());
    EXPECT_TRUE(memo->ReadOnly());
    EXPECT_TRUE(memo->Enabled());
    EXPECT_TRUE(data->ReadOnly());
    EXPECT_FALSE(check->Enabled());
    EXPECT_FALSE(speed->Enabled());
    // The data-aware radio group becomes read-only, not disabled.
    EXPECT_TRUE(radio->ReadOnly());
    EXPECT_TRUE(radio->Enabled());
    // A number edit is an edit, but not one of the classes that are switched.
    EXPECT_FALSE(numero->ReadOnly());
    // A panel with one control is not entered.
    EXPECT_FALSE(editUnico->ReadOnly());

    HabilitaEdicao(&form, true);
    EXPECT_FALSE(edit->ReadOnly());
    EXPECT_EQ(edit->Color(), ui::clWhite);
    EXPECT_TRUE(botao->Enabled());
    EXPECT_FALSE(radio->ReadOnly());
    EXPECT_TRUE(check->Enabled());
}

// ---- OrganizaToolBar ------------------------------------------------------------------

TEST(OrganizaToolBar, TagsForaDaSequenciaFicamOndeEstao) {
    ui::TForm form;
    auto* barra = new ui::TPanel(&form, QStringLiteral("Panel_ToolBar"));
    barra->SetBounds(0, 0, 600, 30);
    auto botao = [&](const char* nome, int tag, int left) {
        auto* b = new ui::TSpeedButton(barra, QString::fromLatin1(nome));
        b->Tag = tag;
        b->SetBounds(left, 0, 70, 26);
        return b;
    };
    auto* b0 = botao("B_Zero", 0, 300);
    auto* b1 = botao("B_Um", 1, 150);
    auto* b3 = botao("B_Tres", 3, 400);

    OrganizaToolBar(barra);

    EXPECT_EQ(b0->Left(), 0);
    EXPECT_EQ(b1->Left(), 70);
    EXPECT_EQ(b3->Left(), 400);
}

TEST(OrganizaToolBar, OcultosNaoOcupamLugar) {
    ui::TForm form;
    auto* barra = new ui::TPanel(&form, QStringLiteral("Panel_ToolBar"));
    barra->SetBounds(0, 0, 600, 30);
    auto botao = [&](const char* nome, int tag, int width) {
        auto* b = new ui::TSpeedButton(barra, QString::fromLatin1(nome));
        b->Tag = tag;
        b->SetBounds(500, 0, width, 26);
        return b;
    };
    auto* sair = botao("B_Sair", 2, 60);
    auto* oculto = botao("B_Oculto", 1, 80);
    auto* solicitar = botao("btnSolicitar", 0, 90);
    oculto->SetVisible(false);

    OrganizaToolBar(barra);

    EXPECT_EQ(solicitar->Left(), 0);
    EXPECT_EQ(sair->Left(), 90);
    EXPECT_EQ(oculto->Left(), 500);
}

TEST(OrganizaToolBar, NumaBarraDeFerramentasAOrdemSegueATag) {
    ui::TForm form;
    auto* barra = new ui::TToolBar(&form, QStringLiteral("ToolBar1"));
    barra->SetAlign(ui::alTop);
    auto botao = [&](const char* nome, int tag) {
        auto* b = new ui::TSpeedButton(barra, QString::fromLatin1(nome));
        b->Tag = tag;
        b->SetWidth(70);
        return b;
    };
    auto* a = botao("B_A", 2);
    auto* b = botao("B_B", 0);
    auto* c = botao("B_C", 1);

    OrganizaToolBar(barra);

    EXPECT_LT(b->Left(), c->Left());
    EXPECT_LT(c->Left(), a->Left());
}

}  // namespace
