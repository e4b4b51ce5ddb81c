// Controls: placement (Align, Anchors, tool bars), masks, numbers and dates in pt-BR,
// the events code fires, exact class identity, and texts that are never cut.

#include "platform/ui/Components.h"

#include <QTabBar>
#include <QTest>

#include "platform/data/Errors.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;

// Gives each test a form with a client area of 400 by 300, the size from which the expected
// rectangles are worked out. The tests do not delete the controls they create; TearDown frees the
// form.
class Placement : public ::testing::Test {
protected:
    void SetUp() override {
        form = Create<TForm>(nullptr, QStringLiteral("F_Layout"));
        form->SetClientSize(400, 300);
    }
    void TearDown() override { form->Free(); }
    TForm* form = nullptr;
};

TEST_F(Placement, AlignedControlsShareTheClientAreaAndFollowResizing) {
    auto* top = new TPanel(form, QStringLiteral("Panel_ToolBar"));
    top->SetHeight(37);
    top->SetAlign(alTop);
    auto* status = new TStatusBar(form, QStringLiteral("StatusBar1"));  // aligned to the bottom
    auto* left = new TPanel(form, QStringLiteral("Panel1"));
    left->SetWidth(100);
    left->SetAlign(alLeft);
    auto* client = new TPanel(form, QStringLiteral("Panel2"));
    client->SetAlign(alClient);

    // The bars at the top and bottom take their heights first: 300 - 19 = 281 is the status bar's
    // top, and 300 - 37 - 19 = 244 is the height left for the other two. The left panel keeps its
    // width of 100 and the client panel gets the remaining 300.
    EXPECT_EQ(top->BoundsRect(), QRect(0, 0, 400, 37));
    EXPECT_EQ(status->BoundsRect(), QRect(0, 281, 400, 19));
    EXPECT_EQ(left->BoundsRect(), QRect(0, 37, 100, 244));
    EXPECT_EQ(client->BoundsRect(), QRect(100, 37, 300, 244));

    // Only the space left over grows: the client panel becomes 600 - 100 = 500 wide and 400 - 37 -
    // 19 = 344 high.
    form->SetClientSize(600, 400);
    EXPECT_EQ(top->BoundsRect(), QRect(0, 0, 600, 37));
    EXPECT_EQ(client->BoundsRect(), QRect(100, 37, 500, 344));

    // A hidden control gives its space back, so the client panel starts at 0 and gains 37 pixels:
    // 344 + 37 = 381.
    top->Hide();
    EXPECT_EQ(client->BoundsRect(), QRect(100, 0, 500, 381));
}

TEST_F(Placement, ControlsAlignedToTheSameEdgeKeepTheirOrder) {
    auto* second = new TPanel(form, QStringLiteral("Panel2"));
    second->SetBounds(0, 50, 10, 20);
    auto* first = new TPanel(form, QStringLiteral("Panel1"));
    first->SetBounds(0, 0, 10, 30);
    // This panel is created and aligned before the other, yet ends below it. Their positions
    // decide: it was placed at 50 and the other at 0, so its Top becomes 30, the height of the
    // panel above.
    second->SetAlign(alTop);
    first->SetAlign(alTop);
    EXPECT_EQ(first->Top(), 0);
    EXPECT_EQ(second->Top(), 30);
}

TEST_F(Placement, AnchorsKeepTheDistanceToTheRightAndBottom) {
    auto* ok = new TButton(form, QStringLiteral("B_OK"));
    ok->SetBounds(310, 265, 75, 25);
    // Without the left and top anchors the button moves and keeps its size: the form grows by 100
    // and 50, so 310 becomes 410 and 265 becomes 315.
    ok->SetAnchors(akRight | akBottom);
    auto* memo = new TMemo(form, QStringLiteral("Memo1"));
    memo->SetBounds(8, 8, 384, 250);
    // Anchored on opposite sides, the memo stretches instead of moving: 384 + 100 = 484 and 250 +
    // 50 = 300, still 8 pixels from the left and right edges.
    memo->SetAnchors(akLeft | akTop | akRight | akBottom);
    form->SetClientSize(500, 350);
    EXPECT_EQ(ok->BoundsRect(), QRect(410, 315, 75, 25));
    EXPECT_EQ(memo->BoundsRect(), QRect(8, 8, 484, 300));
}

TEST_F(Placement, AToolBarLinesUpItsVisibleButtons) {
    auto* bar = new TToolBar(form, QStringLiteral("ToolBar1"));
    bar->SetButtonWidth(70);
    bar->SetButtonHeight(26);
    auto* novo = new TSpeedButton(bar, QStringLiteral("B_Novo"));
    auto* altera = new TSpeedButton(bar, QStringLiteral("B_Altera"));
    auto* divider = new TToolButton(bar, QStringLiteral("ToolButton1"));
    // A divider does not take the button width. It is 8 pixels wide, so the button after it starts
    // at 140 + 8 = 148.
    divider->SetStyle(tbsDivider);
    auto* sair = new TSpeedButton(bar, QStringLiteral("B_Sair"));

    EXPECT_EQ(novo->BoundsRect(), QRect(0, 0, 70, 26));
    EXPECT_EQ(altera->BoundsRect(), QRect(70, 0, 70, 26));
    EXPECT_EQ(divider->BoundsRect(), QRect(140, 0, 8, 26));
    EXPECT_EQ(sair->BoundsRect(), QRect(148, 0, 70, 26));

    // The buttons after a hidden one close the gap of 70 pixels: the divider goes from 140 to 70
    // and the last button from 148 to 78.
    altera->Hide();
    EXPECT_EQ(divider->Left(), 70);
    EXPECT_EQ(sair->Left(), 78);

    // Left decides the order, as when a routine places the buttons by their tags.
    altera->Show();
    // The values are the places the buttons should finally have, given from left to right. The bar
    // lines up again as they change, and the result must still be the order asked for, with the
    // divider between the last two.
    novo->SetLeft(0);
    sair->SetLeft(70);
    divider->SetLeft(140);
    altera->SetLeft(148);
    EXPECT_EQ(sair->Left(), 70);
    EXPECT_EQ(altera->Left(), 148);
}

// Where a bevel paints its dark and light lines: inside its own area, on its edges. The
// 2-pixel bottom line under the base forms' tool strips is the case that matters most.
struct BevelPixel {
    // Counted from the bevel's own top left corner, not from the form's.
    int x;
    int y;
    // Naming a palette role instead of a colour keeps the cases valid under any palette in which
    // the two roles differ.
    QPalette::ColorRole role;
};
struct BevelCase {
    const char* name;
    TBevelShape shape;
    TBevelStyle style;
    QSize size;
    std::vector<BevelPixel> pixels;
};

TEST(Look, BevelsDrawTheirLinesOnTheirOwnEdges) {
    const auto dark = QPalette::Dark;
    const auto light = QPalette::Light;
    // A lowered line is dark first and light second, and a raised one the reverse. Lines on the
    // bottom or right take the last two pixels: rows 4 and 5 of a height of 6, columns 18 and 19
    // of a width of 20. With a height of 2 the bottom line fills the whole bevel, rows 0 and 1. A
    // frame is two rectangles one pixel apart, so it shows dark and light on each side.
    const BevelCase cases[] = {
        {"tool strip line", bsBottomLine, bsLowered, {20, 2}, {{0, 0, dark}, {19, 0, dark}, {0, 1, light}, {19, 1, light}}},
        {"raised bottom line", bsBottomLine, bsRaised, {20, 6}, {{5, 4, light}, {5, 5, dark}}},
        {"top line", bsTopLine, bsLowered, {20, 6}, {{0, 0, dark}, {19, 0, dark}, {19, 1, light}}},
        {"left line", bsLeftLine, bsLowered, {20, 6}, {{0, 0, dark}, {0, 5, dark}, {1, 5, light}}},
        {"right line", bsRightLine, bsLowered, {20, 6}, {{18, 0, dark}, {18, 5, dark}, {19, 5, light}}},
        {"box", bsBox, bsLowered, {20, 6}, {{5, 0, dark}, {0, 3, dark}, {5, 5, light}, {19, 3, light}}},
        {"frame", bsFrame, bsLowered, {20, 6},
         {{5, 0, dark}, {5, 1, light}, {18, 3, dark}, {19, 3, light}, {5, 4, dark}, {5, 5, light}}},
    };
    auto* form = Create<TForm>(nullptr, QStringLiteral("F_Bevel"));
    form->SetClientSize(100, 50);
    auto* bevel = new TBevel(form, QStringLiteral("Bevel1"));
    for (const BevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        bevel->SetBounds(10, 10, c.size.width(), c.size.height());
        bevel->SetShape(c.shape);
        bevel->SetStyle(c.style);
        const QImage picture = bevel->grab().toImage();
        // The picture is in device pixels. If its size differed from the bevel's, the coordinates
        // in the table would point at other places, so the case cannot go on.
        ASSERT_EQ(picture.size(), c.size);
        for (const BevelPixel& p : c.pixels) {
            SCOPED_TRACE(testing::Message() << "pixel " << p.x << "," << p.y);
            // Compared through rgb(), so that just the 8-bit colour values count and not how each
            // QColor stores them.
            EXPECT_EQ(picture.pixelColor(p.x, p.y).rgb(), bevel->palette().color(p.role).rgb());
        }
    }
    form->Free();
}

TEST(Identity, KindsNameTheExactClass) {
    auto* form = Create<TForm>(nullptr, QStringLiteral("F_Classes"));
    // Adds nothing to TEdit but is still another class. A dynamic_cast to TEdit would accept it;
    // IsExactly must not.
    struct MyEdit : TEdit {
        using TEdit::TEdit;
    };
    auto* edit = new TEdit(form, QStringLiteral("Edit1"));
    auto* dbEdit = new TDBEdit(form, QStringLiteral("DBEdit1"));
    auto* mine = new MyEdit(form, QStringLiteral("Edit2"));
    auto* date = new TDBDateEdit(form, QStringLiteral("DateEdit1"));

    EXPECT_TRUE(IsExactly<TEdit>(edit));
    EXPECT_FALSE(IsExactly<TEdit>(dbEdit));
    EXPECT_FALSE(IsExactly<TEdit>(mine));
    EXPECT_TRUE(IsExactly<TDBDateEdit>(date));
    EXPECT_EQ(dbEdit->ClassName(), QStringLiteral("TDBEdit"));
    EXPECT_EQ(date->ClassName(), QStringLiteral("TDBDateEdit"));
    // The way back from a Qt widget to the component that owns it, which focused() in the test
    // helpers also depends on through ControlOf.
    EXPECT_EQ(ComponentOf(date->Widget()), date);
    form->Free();
}

TEST(Identity, FormsListComponentsAndControlsInCreationOrder) {
    auto* form = Create<TForm>(nullptr, QStringLiteral("F_Ordem"));
    auto* menu = new TPopupMenu(form, QStringLiteral("PopupMenu1"));
    auto* novo = new TMenuItem(menu, QStringLiteral("Novo1"));
    auto* panel = new TPanel(form, QStringLiteral("Panel1"));
    auto* label = new TLabel(panel, QStringLiteral("Label1"));
    auto* pages = new TPageControl(panel, QStringLiteral("PageControl1"));
    auto* sheet1 = new TTabSheet(pages, QStringLiteral("TabSheet1"));
    auto* sheet2 = new TTabSheet(pages, QStringLiteral("TabSheet2"));
    auto* edit = new TEdit(sheet2, QStringLiteral("Edit1"));

    QStringList names;
    for (int i = 0; i < form->ComponentCount(); ++i)
        names << form->Components(i)->Name();
    // The form's list is flat: it also holds the menu item, the label and the pages, which were
    // created inside other components.
    EXPECT_EQ(names, QStringList({"PopupMenu1", "Novo1", "Panel1", "Label1", "PageControl1", "TabSheet1", "TabSheet2",
                                  "Edit1"}));
    // Controls, unlike Components, lists direct children: the panel has the label and the page
    // control, and not the sheets inside the latter.
    ASSERT_EQ(panel->ControlCount(), 2);
    EXPECT_EQ(panel->Controls(0), label);
    EXPECT_EQ(panel->Controls(1), pages);
    ASSERT_EQ(pages->ControlCount(), 2);
    EXPECT_EQ(pages->Controls(1), sheet2);
    EXPECT_EQ(edit->Parent(), sheet2);
    EXPECT_EQ(sheet1->Parent(), pages);
    // The item was created with the menu as its argument, yet its owner is the form.
    EXPECT_EQ(novo->Owner(), form);
    // The panel alone counts: the popup menu is a component but not a control, and the rest sits
    // deeper.
    EXPECT_EQ(form->ControlCount(), 1);
    form->Free();
}

TEST(Texts, LabelsAndCheckBoxesAreNeverCut) {
    auto* form = Create<TForm>(nullptr, QStringLiteral("F_Textos"));
    auto* label = new TLabel(form, QStringLiteral("Label1"));
    label->SetBounds(8, 8, 20, 13);
    label->SetCaption(QStringLiteral("Total Ordem de Compra"));
    // The bounds gave a width of 20, too narrow for the caption, so setting the caption must have
    // widened the label.
    EXPECT_GE(label->Width(), label->fontMetrics().horizontalAdvance(QStringLiteral("Total Ordem de Compra")));

    auto* right = new TLabel(form, QStringLiteral("Label2"));
    right->SetAlignment(taRightJustify);
    right->SetBounds(100, 30, 50, 13);
    right->SetCaption(QStringLiteral("Valor Total Acerto"));
    // A right-justified label grows to the left: 100 + 50 = 150 is its right edge before and after
    // the caption is set.
    EXPECT_EQ(right->Left() + right->Width(), 150);  // the right edge stays

    auto* check = new TCheckBox(form, QStringLiteral("CheckBox1"));
    check->SetBounds(8, 50, 40, 17);
    check->SetCaption(QStringLiteral("Visualizar Todos"));
    // The size hint covers the box and its spacing as well as the text, so measuring the caption
    // alone would not be enough.
    EXPECT_GE(check->Width(), check->sizeHint().width());

    auto* mnemonic = new TLabel(form, QStringLiteral("Label3"));
    mnemonic->SetCaption(QStringLiteral("&Empresa && Filial"));
    // A single & marks the shortcut letter and is not shown; a doubled one stands for one real &.
    EXPECT_EQ(mnemonic->text(), QStringLiteral("Empresa & Filial"));
    form->Free();
}

TEST(Events, ValuesSetByCodeFireTheHandlersTheScreensExpect) {
    auto* form = Create<TForm>(nullptr, QStringLiteral("F_Eventos"));
    QStringList fired;
    auto* check = new TCheckBox(form, QStringLiteral("CheckBox1"));
    check->OnClick = [&](TObject*) { fired << QStringLiteral("check"); };
    auto* group = new TRadioGroup(form, QStringLiteral("RadioGroup1"));
    group->SetItems({QStringLiteral("Ordem de Compra"), QStringLiteral("Abate"), QStringLiteral("Fechamento")});
    // Reads the index inside the handler, so "group 1" also proves that the new index is in place
    // before the click is fired.
    group->OnClick = [&](TObject*) { fired << QStringLiteral("group %1").arg(group->ItemIndex()); };
    auto* edit = new TEdit(form, QStringLiteral("Edit1"));
    edit->OnChange = [&](TObject*) { fired << QStringLiteral("edit"); };
    auto* combo = new TComboBox(form, QStringLiteral("ComboBox1"));
    combo->SetItems({QStringLiteral("E"), QStringLiteral("OU")});
    combo->OnChange = [&](TObject*) { fired << QStringLiteral("combo"); };

    check->SetChecked(true);
    check->SetChecked(true);  // no change, no click
    group->SetItemIndex(1);
    edit->SetText(QStringLiteral("x"));
    // The same text again is no change, which is why "edit" appears once in the list.
    edit->SetText(QStringLiteral("x"));
    combo->SetItemIndex(1);  // as on the plant's screens: no OnChange
    EXPECT_EQ(fired, QStringList({QStringLiteral("check"), QStringLiteral("group 1"), QStringLiteral("edit")}));
    EXPECT_EQ(combo->Text(), QStringLiteral("OU"));
    form->Free();
}

TEST(Events, ChangingThePageFromCodeFiresNoChange) {
    auto* form = Create<TForm>(nullptr, QStringLiteral("F_Paginas"));
    auto* pages = new TPageControl(form, QStringLiteral("PageControl1"));
    auto* geral = new TTabSheet(pages, QStringLiteral("TabGeral"));
    geral->SetCaption(QStringLiteral("Geral"));
    auto* peso = new TTabSheet(pages, QStringLiteral("TabPesoVivo"));
    peso->SetCaption(QStringLiteral("Peso Vivo"));
    int changes = 0;
    pages->OnChange = [&](TObject*) { ++changes; };
    // The page does change, as the next check shows; just the handler stays silent, unlike when a
    // check box is set from code.
    pages->SetActivePage(peso);
    EXPECT_EQ(pages->ActivePage(), peso);
    EXPECT_EQ(changes, 0);

    // Hiding the tab does not remove the page: it keeps index 1, and the first tab keeps index 0
    // and its caption.
    peso->SetTabVisible(false);
    EXPECT_FALSE(pages->isTabVisible(1));
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Geral"));
    form->Free();
}

TEST(Masks, ThePlantsMasksBecomeQtInputMasks) {
    struct Case {
        const char* mask;
        const char* expected;
        bool saveLiterals;
    };
    // The digit signs trade places: 9 is an optional digit in these masks and a required one in
    // Qt, and 0 the other way round. So "00000-000" becomes "99999-999". The leading ! is dropped,
    // while "<>", no case conversion, becomes Qt's own !. The second section says whether literals
    // are saved and the third gives the blank character; without them literals are saved and the
    // blank is _. An empty mask stays empty, with no ";_" added.
    const Case cases[] = {
        {"!99/99/9999;1;_", "00/00/0000;_", true},
        {"999.999.999-99;0;_", "000.000.000-00;_", false},
        {"00000-000;1; ", "99999-999; ", true},
        {">LL;0;_", ">AA;_", false},
        {"!\\(99\\)0000-0000;0;_", "(00)9999-9999;_", false},
        {"AAA-aa", "NNN-nn;_", true},
        {"<>CCc", "!XXx;_", true},
        {"", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        // Starts as the opposite of the expected value, so a conversion that leaves it untouched
        // fails the case.
        bool save = !c.saveLiterals;
        EXPECT_EQ(ToInputMask(QString::fromLatin1(c.mask), &save), QString::fromLatin1(c.expected));
        EXPECT_EQ(save, c.saveLiterals);
    }
}

TEST(Masks, TextKeepsOrDropsTheLiterals) {
    auto* form = Create<TForm>(nullptr, QStringLiteral("F_Mascara"));
    auto* cpf = new TMaskEdit(form, QStringLiteral("MaskEdit1"));
    cpf->SetEditMask(QStringLiteral("999.999.999-99;0;_"));
    cpf->SetText(QStringLiteral("12345678901"));
    // The 0 in the mask's second section drops the dots and the dash from Text, while displayText
    // still shows them.
    EXPECT_EQ(cpf->Text(), QStringLiteral("12345678901"));
    EXPECT_EQ(cpf->displayText(), QStringLiteral("123.456.789-01"));

    auto* date = new TMaskEdit(form, QStringLiteral("MaskEdit2"));
    date->SetEditMask(QStringLiteral("!99/99/9999;1;_"));
    // With literals kept, an empty edit is not an empty text: the slashes remain and each unfilled
    // position reads as a space, two, two and four of them.
    EXPECT_EQ(date->Text(), QStringLiteral("  /  /    "));
    date->SetText(QStringLiteral("05/03/2024"));
    EXPECT_EQ(date->Text(), QStringLiteral("05/03/2024"));
    form->Free();
}

// What Text reads from a masked edit, by hand from the mask: blanks as spaces, literals
// kept or dropped by the mask's second section, an escaped mask character as a literal.
TEST(Masks, TextReadsTheTypedPositions) {
    struct Case {
        const char* mask;
        const char* typed;
        const char* expected;
    };
    // "05/0" fills three of the eight digits, so the fourth reads as a space and the second slash
    // still follows. With literals dropped, "123" comes back without padding for the missing
    // digits. In "\999" the first 9 is escaped and so a literal: typing "12" gives "912", because
    // a mask without a second section keeps its literals. ">LL" turns "ab" into capitals.
    const Case cases[] = {
        {"!99/99/9999;1;_", "", "  /  /    "},
        {"!99/99/9999;1;_", "05/0", "05/0 /    "},
        {"999.999.999-99;0;_", "123", "123"},
        {"!\\(99\\)0000-0000;0;_", "6733214567", "6733214567"},
        {"!\\(99\\)0000-0000;1;_", "6733214567", "(67)3321-4567"},
        {"\\999", "12", "912"},
        {">LL;0;_", "ab", "AB"},
        {"00000-000;1; ", "79002", "79002-   "},
    };
    auto* form = Create<TForm>(nullptr, QStringLiteral("F_Mascara"));
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        auto* edit = new TMaskEdit(form, QStringLiteral("MaskEdit%1").arg(++n));
        edit->SetEditMask(QString::fromLatin1(c.mask));
        edit->SetText(QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->Text(), QString::fromLatin1(c.expected));
    }
    // A mask set again reads by the new one.
    auto* edit = new TMaskEdit(form, QStringLiteral("MaskEditOutra"));
    edit->SetEditMask(QStringLiteral("999.999.999-99;0;_"));
    // The first mask drops literals and this one keeps them. If the earlier choice were
    // remembered, the date would come back without its slashes.
    edit->SetEditMask(QStringLiteral("!99/99/9999;1;_"));
    edit->SetText(QStringLiteral("05/03/2024"));
    EXPECT_EQ(edit->Text(), QStringLiteral("05/03/2024"));
    form->Free();
}

// Shows and activates the form because these edits change their text or check it when the focus
// comes and goes. The seam is a member, so it exists before SetUp builds the form and until after
// TearDown has freed it.
class PtBrEdits : public ::testing::Test {
protected:
    void SetUp() override {
        form = Create<TForm>(nullptr, QStringLiteral("F_Numeros"));
        number = new TNumEdit(form, QStringLiteral("NumEdit1"));
        number->SetBounds(8, 8, 100, 21);
        date = new TDateEdit(form, QStringLiteral("DateEdit1"));
        date->SetBounds(8, 36, 100, 21);
        other = new TEdit(form, QStringLiteral("Edit1"));
        other->SetBounds(8, 64, 100, 21);
        uitest::showAndActivate(*form);
    }
    void TearDown() override { form->Free(); }

    ScriptedSeam seam;
    TForm* form = nullptr;
    TNumEdit* number = nullptr;
    TDateEdit* date = nullptr;
    TEdit* other = nullptr;
};

TEST_F(PtBrEdits, NumbersAreTypedPlainAndShownFormatted) {
    number->SetFocus();
    // The - after the first digits is refused as well, which leaves 1234,56.
    QTest::keyClicks(number, QStringLiteral("1234a.5-6"));  // letters refused; '.' is the comma
    EXPECT_EQ(number->text(), QStringLiteral("1234,56"));
    // Leaving the edit formats the number with its thousands point; coming back, further down,
    // shows the plain form again for typing.
    other->SetFocus();
    EXPECT_EQ(number->text(), QStringLiteral("1.234,56"));
    EXPECT_DOUBLE_EQ(number->Value(), 1234.56);
    number->SetFocus();
    EXPECT_EQ(number->text(), QStringLiteral("1234,56"));
}

TEST_F(PtBrEdits, NumbersFollowTheDisplayFormat) {
    // Keeps the focus off the number, since with the focus it would show the plain text and not
    // the display format.
    other->SetFocus();
    number->SetDisplayFormat(QStringLiteral("##,###,##0.000"));
    number->SetValue(-2500.5);
    // In the format the comma groups thousands and the point starts the decimals; the text shown
    // has them the pt-BR way. Three zeros after the point pad 2500.5 to 2.500,500.
    EXPECT_EQ(number->text(), QStringLiteral("-2.500,500"));
    // No number is different from zero: the edit becomes empty instead of showing 0,000.
    number->SetNumber(std::nullopt);
    EXPECT_EQ(number->text(), QString());
    EXPECT_TRUE(number->IsEmpty());
}

TEST_F(PtBrEdits, AnImpossibleDateRefusesTheLeave) {
    date->SetFocus();
    date->SetText(QStringLiteral("31/02/2024"));
    // The user's way out: the refusal ends in one message and the focus stays on the date. No
    // exception reaches the test, unlike the SetFocus from code below.
    uitest::press(Qt::Key_Tab);
    EXPECT_EQ(uitest::focused(), date);
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("'31/02/2024' não é uma data válida")});
    EXPECT_THROW(other->SetFocus(), EConvertError);  // leaving from code: the refusal propagates

    // 2024 is a leap year, so 29 February is accepted and the same key now moves on.
    date->SetText(QStringLiteral("29/02/2024"));
    uitest::press(Qt::Key_Tab);
    EXPECT_EQ(uitest::focused(), other);
    EXPECT_EQ(date->Date(), QDate(2024, 2, 29));
}

TEST_F(PtBrEdits, DatesReadAsTheyAreTyped) {
    date->SetText(QStringLiteral("29/02/2024"));
    EXPECT_EQ(date->Date(), QDate(2024, 2, 29));
    EXPECT_EQ(date->DateTime(), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    date->SetText(QStringLiteral("31/02/2024"));
    EXPECT_THROW(date->Date(), EConvertError);
    // A date without its year is refused and not completed with the current one.
    date->SetText(QStringLiteral("05/03"));
    EXPECT_THROW(date->Date(), EConvertError);

    date->SetDateKind(dtkDateTime);
    date->SetText(QStringLiteral("05/03/2024 14:30"));
    EXPECT_EQ(date->Date(), QDate(2024, 3, 5));
    EXPECT_EQ(date->DateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
    // The day is good but the hour is not, and Date() still throws: the whole text has to be valid
    // even when just the day is asked for.
    date->SetText(QStringLiteral("05/03/2024 25:30"));
    EXPECT_THROW(date->Date(), EConvertError);
    // Empty is not an error: reading it gives an invalid QDate and throws nothing.
    date->SetText({});
    EXPECT_FALSE(date->Date().isValid());
}

TEST_F(PtBrEdits, AnEmptyDateIsNull) {
    EXPECT_TRUE(date->IsEmpty());
    EXPECT_FALSE(date->Date().isValid());
    date->SetDate(QDate(2024, 12, 1));
    EXPECT_EQ(date->Text(), QStringLiteral("01/12/2024"));
    // Going the other way, an invalid QDate clears the edit, so null survives being written and
    // read back.
    date->SetDate(QDate());
    EXPECT_TRUE(date->IsEmpty());
}

}  // namespace
