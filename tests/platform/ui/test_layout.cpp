// The layout check on small windows: one breach of each kind, with the control and both
// rectangles named; and what a screen stacks on purpose (panels over panels, a bevel
// framing controls, controls behind another page or on a panel folded to no height) is
// no breach.

#include "platform/ui/LayoutCheck.h"

#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QHeaderView>
#include <QTableView>

#include "platform/data/MemTable.h"
#include "platform/ui/Components.h"
#include "platform/ui/ExtCtrls.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;
using Kind = LayoutBreach::Kind;

// Hands over a form of 400 x 300 that is not shown yet. The caller owns it and frees it at the end
// of its test.
TForm* window() {
    auto* form = Create<TForm>(nullptr, QStringLiteral("F_Layout"));
    form->SetClientSize(400, 300);
    return form;
}

TEST(LayoutCheck, ACaptionWiderThanItsControlIsCutAndNamed) {
    TForm* form = window();
    auto* label = new TLabel(form, QStringLiteral("Label1"));
    // Without this the label would size itself to its caption and there would be nothing to cut;
    // it has to come before the bounds and the caption.
    label->SetAutoSize(false);
    label->SetBounds(8, 6, 20, 13);
    label->SetCaption(QStringLiteral("Usuário Fechamento"));
    auto* button = new TButton(form, QStringLiteral("B_Cheque"));
    button->SetBounds(8, 40, 30, 25);
    button->SetCaption(QStringLiteral("Solicitar Cheque"));
    // Measured with the label's own font, so the expected width follows whatever font the machine
    // supplies and is not a fixed number.
    const int labelNeeds = label->fontMetrics().horizontalAdvance(QStringLiteral("Usuário Fechamento"));

    const auto breaches = LayoutBreaches(*form);
    // An assertion that stops the test, because the lines below index both entries.
    ASSERT_EQ(breaches.size(), 2U);
    EXPECT_EQ(breaches[0].kind, Kind::TextCut);
    EXPECT_EQ(breaches[0].form, QStringLiteral("F_Layout"));
    EXPECT_EQ(breaches[0].control, QStringLiteral("Label1"));
    EXPECT_EQ(breaches[0].rect, QRect(8, 6, 20, 13));
    // For cut text the second rectangle is the space required: same corner and height, with the
    // width the caption needs.
    EXPECT_EQ(breaches[0].otherRect, QRect(8, 6, labelNeeds, 13));
    EXPECT_EQ(breaches[1].control, QStringLiteral("B_Cheque"));
    // The button needs room for more than its text, so the test asks just that the required width
    // exceed the actual 30.
    EXPECT_GT(breaches[1].otherRect.width(), 30);
    EXPECT_EQ(Describe(breaches[0]), QStringLiteral("F_Layout: Label1 [8,6 20x13] texto cortado, precisa de texto [8,6 %1x13]")
                                         .arg(labelNeeds));
    form->Free();
}

TEST(LayoutCheck, TwoControlsOnOneSpotOverlap) {
    TForm* form = window();
    auto* panel = new TPanel(form, QStringLiteral("Panel1"));
    panel->SetBounds(0, 0, 400, 100);
    auto* imprime = new TButton(panel, QStringLiteral("B_ImprimeAcerto"));
    imprime->SetBounds(10, 10, 120, 25);
    imprime->SetCaption(QStringLiteral("Imprimir Acerto"));
    auto* altera = new TButton(panel, QStringLiteral("B_AlteraClassificacao"));
    altera->SetBounds(10, 10, 140, 25);
    altera->SetCaption(QStringLiteral("Alterar Classificação"));

    const auto breaches = LayoutBreaches(*form);
    // The pair is reported once, under the control created first, and not again from the other's
    // side. The panel that holds both is no overlap either.
    ASSERT_EQ(breaches.size(), 1U);
    EXPECT_EQ(breaches[0].kind, Kind::Overlap);
    EXPECT_EQ(breaches[0].control, QStringLiteral("B_ImprimeAcerto"));
    EXPECT_EQ(breaches[0].rect, QRect(10, 10, 120, 25));
    EXPECT_EQ(breaches[0].other, QStringLiteral("B_AlteraClassificacao"));
    EXPECT_EQ(breaches[0].otherRect, QRect(10, 10, 140, 25));

    // Moved where its neighbour leaves room, nothing is left.
    imprime->SetLeft(160);
    EXPECT_TRUE(LayoutBreaches(*form).empty());
    form->Free();
}

TEST(LayoutCheck, ControlsStackedOnPurposeAreNoBreach) {
    TForm* form = window();
    auto* fundo = new TPanel(form, QStringLiteral("Panel1"));
    fundo->SetBounds(0, 0, 400, 200);
    auto* sobre = new TPanel(form, QStringLiteral("Panel2"));
    // Lies wholly inside the area of Panel1 though both are children of the form, so this is a
    // real overlap of siblings that must be tolerated.
    sobre->SetBounds(20, 20, 200, 100);
    auto* moldura = new TBevel(sobre, QStringLiteral("Bevel1"));
    // The bevel covers the whole panel, and with it the label placed next.
    moldura->SetBounds(0, 0, 200, 100);
    auto* rotulo = new TLabel(sobre, QStringLiteral("Label1"));
    // Width 0 is no breach here: AutoSize is left on, so the label takes its width from the
    // caption, unlike Label3 further down.
    rotulo->SetBounds(8, 8, 0, 13);
    rotulo->SetCaption(QStringLiteral("Bônus Fidelidade"));
    auto* paginas = new TPageControl(form, QStringLiteral("PageControl1"));
    paginas->SetBounds(0, 200, 400, 100);
    auto* pagina1 = new TTabSheet(paginas, QStringLiteral("TabSheet1"));
    auto* pagina2 = new TTabSheet(paginas, QStringLiteral("TabSheet2"));
    auto* visivel = new TLabel(pagina1, QStringLiteral("Label2"));
    visivel->SetBounds(8, 8, 0, 13);
    visivel->SetCaption(QStringLiteral("Funrural"));
    // Behind the page not shown: cut and overlapping, but nobody sees it.
    auto* escondido = new TLabel(pagina2, QStringLiteral("Label3"));
    escondido->SetAutoSize(false);
    escondido->SetBounds(8, 8, 5, 13);
    escondido->SetCaption(QStringLiteral("Bônus U.E."));
    auto* sob = new TButton(pagina2, QStringLiteral("Button1"));
    // Starts on the same corner as Label3. Together they hold two breaches in store, one cut text
    // and one overlap, which count once their page is shown.
    sob->SetBounds(8, 8, 80, 25);
    paginas->SetActivePage(pagina1);
    // A panel folded to no height hides what it holds.
    auto* dobrado = new TPanel(pagina1, QStringLiteral("Panel3"));
    // Height 0 with a label inside that needs 13: judged by its rectangle alone, the label would
    // stick out.
    dobrado->SetBounds(0, 40, 200, 0);
    auto* dentro = new TLabel(dobrado, QStringLiteral("Label4"));
    dentro->SetBounds(8, 4, 0, 13);
    dentro->SetCaption(QStringLiteral("Comissão Transferida"));

    // The form as built must give an empty list; the loop reports each entry by its description,
    // which says more than a wrong count.
    const auto breaches = LayoutBreaches(*form);
    for (const LayoutBreach& breach : breaches)
        ADD_FAILURE() << Describe(breach).toStdString();
    // Turning the page proves that the breaches were there all along and were passed over because
    // the page was hidden.
    paginas->SetActivePage(pagina2);
    EXPECT_EQ(LayoutBreaches(*form).size(), 2U);  // the cut label and the button over it
    paginas->SetActivePage(pagina1);
    dobrado->SetHeight(30);
    ASSERT_EQ(LayoutBreaches(*form).size(), 0U);  // unfolded, the label fits
    // The label runs from 4 to 17, so a height of 30 holds it and a height of 10 cuts it off. The
    // exemption is for a panel with no height, not for a low one.
    dobrado->SetHeight(10);
    EXPECT_EQ(LayoutBreaches(*form).size(), 1U);  // half unfolded, the label sticks out
    form->Free();
}

TEST(LayoutCheck, AGridSqueezedToItsTitlesShowsNoRow) {
    TForm* form = window();
    db::MemTable tabela;
    tabela.AddFieldDef(QStringLiteral("Valor"), db::FieldType::Float);
    tabela.CreateDataSet();
    // The table and its source live on the stack, so the form with the grid is freed explicitly at
    // the end, before they go out of scope.
    db::DataSource fonte(&tabela);
    auto* grade = new TDBGrid(form, QStringLiteral("DBGrid1"));
    grade->SetBounds(0, 0, 200, 200);
    grade->AddColumn(QStringLiteral("Valor"), QStringLiteral("Valor"), 80);
    grade->SetDataSource(&fonte);
    tabela.Open();
    form->Show();
    EXPECT_TRUE(LayoutBreaches(*form).empty());

    // Leaves the title row and 6 pixels, which is less than a row. Taking the header's real height
    // keeps this true whatever the font.
    grade->SetHeight(grade->View()->horizontalHeader()->height() + 6);
    const auto breaches = LayoutBreaches(*form);
    ASSERT_EQ(breaches.size(), 1U);
    EXPECT_EQ(breaches[0].kind, Kind::GridWithoutRows);
    EXPECT_EQ(breaches[0].control, QStringLiteral("DBGrid1"));
    EXPECT_EQ(breaches[0].rect, grade->geometry());
    // The second rectangle carries the height that was lacking, that of one default row.
    EXPECT_EQ(breaches[0].otherRect.height(), grade->View()->verticalHeader()->defaultSectionSize());
    form->Free();
}

// The caption's pixels as painted (navy on the button's face; the glyph is red).
int captionPixels(QWidget& button) {
    // Grabbing renders the widget into an image, so the count rests on what is really painted and
    // not on computed metrics.
    const QImage image = button.grab().toImage();
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The comparison adds 1 or 0. Navy, with blue at 128 and no red or green, passes the
            // margin of 40; greys have equal parts and red has no blue, so neither counts. Paler
            // edge pixels of the letters count while they stay blue enough.
            pixels += c.blue() > c.red() + 40 && c.blue() > c.green() + 40;
        }
    return pixels;
}

// A solid red square, so that no pixel of the glyph is taken for caption by the counter above.
QIcon redGlyph() {
    QPixmap red(32, 32);
    red.fill(Qt::red);
    return QIcon(red);
}

TEST(LayoutCheck, ACaptionUnderAGlyphNeedsTheGlyphAndATextLineAsPainted) {
    TForm* form = window();
    auto* button = new TToolButton(form, QStringLiteral("B_Aprovar"));
    button->SetCaption(QStringLiteral("A&provar"));
    button->SetFontColor(clNavy);
    button->setIcon(redGlyph());
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->SetBounds(8, 8, 96, 60);
    form->Show();
    ProcessMessages();
    // Taken at a height of 60, where the caption has ample room; the later counts are compared
    // with this one.
    const int whole = captionPixels(*button);
    // If no navy were painted at all, the comparison at the needed height would hold as 0 = 0 and
    // prove nothing.
    ASSERT_GT(whole, 0);

    // The 16 is the icon height set above; the two must change together.
    const int needed = CaptionUnderGlyphHeight(*button, 16);
    button->SetHeight(needed);
    ProcessMessages();
    EXPECT_EQ(captionPixels(*button), whole);
    EXPECT_TRUE(LayoutBreaches(*form).empty());

    // A pixel shorter, the caption's foot is cut, and the check says so.
    button->SetHeight(needed - 1);
    ProcessMessages();
    EXPECT_LT(captionPixels(*button), whole);
    const auto breaches = LayoutBreaches(*form);
    ASSERT_EQ(breaches.size(), 1U);
    EXPECT_EQ(breaches[0].kind, Kind::TextCut);
    EXPECT_EQ(breaches[0].control, QStringLiteral("B_Aprovar"));
    EXPECT_EQ(breaches[0].otherRect, QRect(8, 8, 96, needed));
    form->Free();
}

TEST(LayoutCheck, ASpeedButtonsGlyphShrinksSoItsCaptionShowsWholeAndGrowsBack) {
    TForm* form = window();
    auto* button = new TSpeedButton(form, QStringLiteral("SpeedButton38"));
    button->SetCaption(QStringLiteral("A&provar"));
    button->SetFontColor(clNavy);
    button->SetFlat(true);
    // The glyph comes at the button's default size, before the screen places it.
    button->SetGlyph(redGlyph());
    // Set after the glyph and before the bounds, this is the size the button must return to once
    // it has room again.
    button->setIconSize(QSize(16, 16));
    button->SetBounds(0, 0, 96, 60);
    form->Show();
    ProcessMessages();
    const int whole = captionPixels(*button);

    // The order editor's tool strip: 28 high.
    button->SetHeight(28);
    ProcessMessages();
    // With a glyph of 0 the function gives the height the caption needs by itself, and the glyph
    // gets the rest of the 28. If the caption took 18, for example, the icon would be 10 x 10.
    EXPECT_EQ(button->iconSize(), QSize(28 - CaptionUnderGlyphHeight(*button, 0), 28 - CaptionUnderGlyphHeight(*button, 0)));
    // The glyph alone gives way; the caption must paint as many pixels as it did at 60.
    EXPECT_EQ(captionPixels(*button), whole);
    EXPECT_TRUE(LayoutBreaches(*form).empty());

    button->SetHeight(50);
    ProcessMessages();
    // At 50 there is room again, and the icon grows back to the 16 asked for but not beyond, so
    // shrinking must not overwrite the wanted size.
    EXPECT_EQ(button->iconSize(), QSize(16, 16));
    form->Free();
}

}  // namespace
