// The grid over a dataset: rows read on demand and formatted in pt-BR, the current row
// kept with the dataset both ways, title clicks, the Enter rule's next column, drawing
// handlers that read the drawn row, footers, bands, several rows selected, editing.

#include "platform/ui/DBGrids.h"

#include <functional>

#include <QHeaderView>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

#include "platform/data/Errors.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Components.h"
#include "platform/ui/Screenshot.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;
using db::FieldType;

// Purchase orders as the billing list shows them.
class TF_Lista : public TForm {
public:
    explicit TF_Lista(int rows = 3) : TForm(nullptr, QStringLiteral("F_Lista")) {
        SetCaption(QStringLiteral("Faturamento de Entrada"));
        SetClientSize(640, 300);
        MainTable.Name = QStringLiteral("MainTable");
        MainTable.AddFieldDef(QStringLiteral("Número Ordem Compra"), FieldType::Integer);
        MainTable.AddFieldDef(QStringLiteral("Data"), FieldType::Date);
        MainTable.AddFieldDef(QStringLiteral("Pecuarista"), FieldType::String, 40);
        MainTable.AddFieldDef(QStringLiteral("Valor Total Compra"), FieldType::Float);
        MainTable.AddFieldDef(QStringLiteral("ORDENS_COMPRA"), FieldType::Integer);
        MainTable.CreateDataSet();
        static const char* const farmers[] = {"João da Silva", "Maria Aparecida", "Pedro Álvares"};
        for (int i = 0; i < rows; ++i) {
            MainTable.Append();
            MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).SetAsInteger(1001 + i);
            MainTable.FieldByName(QStringLiteral("Data")).SetAsDate(QDate(2024, 3, 5).addDays(i));
            MainTable.FieldByName(QStringLiteral("Pecuarista")).SetAsString(QString::fromUtf8(farmers[i % 3]));
            MainTable.FieldByName(QStringLiteral("Valor Total Compra")).SetAsFloat(1234.5 * (i + 1));
            MainTable.FieldByName(QStringLiteral("ORDENS_COMPRA")).SetAsInteger(i % 3);
            MainTable.Post();
        }
        MainTable.First();

        DBGrid1 = new TDBGrid(this, QStringLiteral("DBGrid1"));
        DBGrid1->SetAlign(alClient);
        DBGrid1->SetReadOnly(true);
        DBGrid1->AddColumn(QStringLiteral("Número Ordem Compra"), QStringLiteral("Nº OC"), 60);
        DBGrid1->AddColumn(QStringLiteral("Data"), {}, 80);
        DBGrid1->AddColumn(QStringLiteral("Pecuarista"), {}, 200);
        TColumn* valor = DBGrid1->AddColumn(QStringLiteral("Valor Total Compra"), {}, 120);
        valor->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
        valor->SetColor(14286847);
        DBGrid1->SetDataSource(&DS_MainTable);
    }

    db::MemTable MainTable;
    db::DataSource DS_MainTable{&MainTable};
    TDBGrid* DBGrid1;
};

class Grid : public ::testing::Test {
protected:
    void SetUp() override {
        form = Create<TF_Lista>();
        uitest::showAndActivate(*form);
        grid = form->DBGrid1;
    }
    void TearDown() override { form->Free(); }

    QPoint cellCenter(int row, int column) const {
        return grid->View()->visualRect(grid->View()->model()->index(row, column)).center();
    }

    ScriptedSeam seam;
    TF_Lista* form = nullptr;
    TDBGrid* grid = nullptr;
};

TEST_F(Grid, ShowsTheRowsFormattedInPortuguese) {
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->CellText(0, 0), QStringLiteral("1001"));
    EXPECT_EQ(grid->CellText(0, 1), QStringLiteral("05/03/2024"));
    EXPECT_EQ(grid->CellText(1, 2), QStringLiteral("Maria Aparecida"));
    EXPECT_EQ(grid->CellText(2, 3), QStringLiteral("3.703,50"));
    EXPECT_EQ(grid->Columns(0)->TitleCaption(), QStringLiteral("Nº OC"));
    EXPECT_EQ(grid->Columns(2)->TitleCaption(), QStringLiteral("Pecuarista"));
    EXPECT_EQ(grid->Columns(3)->Alignment(), taRightJustify);
    EXPECT_EQ(grid->CellStyle(1, 3).Color, 14286847u);
    EXPECT_EQ(grid->View()->horizontalHeader()->sectionSize(2), 200);
}

TEST_F(Grid, WithoutColumnsItShowsTheVisibleFields) {
    auto* plain = new TDBGrid(form, QStringLiteral("DBGrid2"));
    form->MainTable.FieldByName(QStringLiteral("ORDENS_COMPRA")).Visible = false;
    form->MainTable.FieldByName(QStringLiteral("Data")).DisplayLabel = QStringLiteral("Data Compra");
    plain->SetDataSource(&form->DS_MainTable);
    ASSERT_EQ(plain->ColumnCount(), 4);
    EXPECT_EQ(plain->Columns(1)->TitleCaption(), QStringLiteral("Data Compra"));
    EXPECT_EQ(plain->Columns(3)->FieldName(), QStringLiteral("Valor Total Compra"));
}

TEST_F(Grid, TheCurrentRowFollowsTheDatasetAndTheDatasetFollowsTheGrid) {
    form->MainTable.Next();
    EXPECT_EQ(grid->View()->currentIndex().row(), 1);

    grid->SetFocus();
    uitest::press(Qt::Key_Down);
    EXPECT_EQ(form->MainTable.RecNo(), 3);
    QTest::mouseClick(grid->View()->viewport(), Qt::LeftButton, {}, cellCenter(0, 2));
    EXPECT_EQ(form->MainTable.RecNo(), 1);
    EXPECT_EQ(grid->SelectedIndex(), 2);
}

TEST_F(Grid, ARowChangeTheDatasetRefusesTakesTheGridBack) {
    form->MainTable.BeforeScroll = [](db::DataSet&) { db::Abort(); };
    grid->SetFocus();
    uitest::press(Qt::Key_Down);
    EXPECT_EQ(form->MainTable.RecNo(), 1);
    EXPECT_EQ(grid->View()->currentIndex().row(), 0);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(Grid, ATitleClickReportsTheColumnAndShowsTheArrow) {
    QStringList clicked;
    grid->OnTitleClick = [&](TColumn* column) { clicked << column->FieldName(); };
    QHeaderView* header = grid->View()->horizontalHeader();
    const QPoint title(header->sectionViewportPosition(2) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);  // every click sorts ascending
    EXPECT_EQ(clicked, QStringList({QStringLiteral("Pecuarista"), QStringLiteral("Pecuarista")}));
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 2);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(grid->SortColumn(), grid->Columns(2));
}

TEST_F(Grid, EnterSelectsTheNextColumnAndWrapsToTheFirst) {
    form->KeyPreview = true;
    form->Enter.enabled = true;
    grid->SetFocus();
    grid->SetSelectedIndex(2);
    uitest::press(Qt::Key_Return);
    EXPECT_EQ(grid->SelectedIndex(), 3);
    uitest::press(Qt::Key_Return);
    EXPECT_EQ(grid->SelectedIndex(), 0);
    EXPECT_EQ(form->MainTable.RecNo(), 1);  // the same row
    EXPECT_EQ(uitest::focused(), grid);
}

TEST_F(Grid, EnterMayWrapToTheNextRow) {
    form->KeyPreview = true;
    form->Enter.enabled = true;
    form->Enter.gridWrapsToNextRow = true;
    grid->SetFocus();
    grid->SetSelectedIndex(3);
    uitest::press(Qt::Key_Return);
    EXPECT_EQ(grid->SelectedIndex(), 0);
    EXPECT_EQ(form->MainTable.RecNo(), 2);
}

TEST_F(Grid, HiddenColumnsAreSkipped) {
    grid->Columns(1)->SetVisible(false);
    grid->SetSelectedIndex(0);
    grid->SelectNextColumn();
    EXPECT_EQ(grid->SelectedIndex(), 2);
    EXPECT_TRUE(grid->View()->isColumnHidden(1));
}

TEST_F(Grid, TheDrawingHandlerReadsTheFieldsOfTheDrawnRow) {
    grid->OnDrawColumnCell = [this](TObject*, TColumn&, TGridDrawState, TCellStyle& style) {
        const qint64 orders = form->MainTable.FieldByName(QStringLiteral("ORDENS_COMPRA")).AsInteger();
        style.FontColor = orders == 0 ? clBlack : orders == 1 ? clBlue : clGreen;
    };
    EXPECT_EQ(grid->CellStyle(0, 2).FontColor, clBlack);
    EXPECT_EQ(grid->CellStyle(1, 2).FontColor, clBlue);
    EXPECT_EQ(grid->CellStyle(2, 2).FontColor, clGreen);
    EXPECT_EQ(form->MainTable.RecNo(), 1);  // drawing moved nothing
}

// A picture the drawing handler gives a cell reaches the view as the cell's decoration.
TEST_F(Grid, ACellPictureIsTheCellsDecoration) {
    QImage marca(8, 8, QImage::Format_ARGB32);
    marca.fill(Qt::red);
    grid->OnDrawColumnCell = [this, marca](TObject*, TColumn& column, TGridDrawState, TCellStyle& style) {
        if (column.Index() == 2 && form->MainTable.FieldByName(QStringLiteral("ORDENS_COMPRA")).AsInteger() == 1) style.Image = marca;
    };
    QAbstractItemModel* model = grid->View()->model();
    EXPECT_EQ(model->data(model->index(1, 2), Qt::DecorationRole).value<QImage>(), marca);
    EXPECT_FALSE(model->data(model->index(0, 2), Qt::DecorationRole).isValid());
    EXPECT_FALSE(model->data(model->index(1, 1), Qt::DecorationRole).isValid());
}

// The grid paints its cells of plain text itself (laid out once); what the window shows
// is what the style's own item painting shows: the same pixels, for text that fits and
// text cut with an ellipsis, left and right aligned, in the handler's colours and bold,
// on the column's colour, selected or not, in an active window and in an inactive one.
TEST_F(Grid, PlainTextCellsShowWhatTheStylesItemPaintingShows) {
    grid->SetOptions(grid->Options() | dgRowSelect);
    grid->Columns(0)->SetWidth(22);   // "1001" cut
    grid->Columns(2)->SetWidth(70);   // the farmers' names cut
    grid->Columns(1)->SetAlignment(taCenter);
    grid->OnDrawColumnCell = [this](TObject*, TColumn& column, TGridDrawState, TCellStyle& style) {
        const qint64 orders = form->MainTable.FieldByName(QStringLiteral("ORDENS_COMPRA")).AsInteger();
        style.FontColor = orders == 0 ? clBlack : orders == 1 ? clBlue : clRed;
        if (orders == 2 && column.Index() >= 2) style.FontStyle = fsBold;
        if (orders != 1 && column.Index() <= 1) style.Color = clYellow;
    };
    form->MainTable.SetRecNo(2);
    QTableView* view = grid->View();
    QAbstractItemDelegate* own = view->itemDelegate();
    QStyledItemDelegate styles;
    for (const bool active : {true, false}) {
        QApplication::setActiveWindow(active ? form : nullptr);
        view->setItemDelegate(own);
        const QImage mine = view->viewport()->grab().toImage();
        view->setItemDelegate(&styles);
        const QImage theirs = view->viewport()->grab().toImage();
        view->setItemDelegate(own);
        ASSERT_FALSE(mine.isNull());
        EXPECT_TRUE(mine == theirs) << (active ? "active" : "inactive");
        // Something was painted: the selected row's highlight and the handler's red.
        bool highlight = false;
        bool red = false;
        const QColor selected = view->palette().color(active ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
        for (int y = 0; y < mine.height(); ++y)
            for (int x = 0; x < mine.width(); ++x) {
                const QColor c = mine.pixelColor(x, y);
                highlight = highlight || c == selected;
                red = red || (c.red() > 150 && c.green() < 90 && c.blue() < 90);
            }
        EXPECT_TRUE(highlight);
        EXPECT_TRUE(red);
    }
}

// A text the view paints in several cells of one paint is laid out once for them: the
// cells that share it still show what the style shows for each, whatever else differs
// between them (the font the handler gives a row, the column's width that cuts the text
// or not, the alignment, the selection's colours); cells without text (a blank name, a
// null value), on the column's colour or selected, show the style's panel.
TEST(GridRows, RepeatedTextsShowWhatTheStylesItemPaintingShows) {
    auto* form = Create<TF_Lista>(12);  // the three farmers four times each
    for (const int recno : {3, 7, 8}) {
        form->MainTable.SetRecNo(recno);
        form->MainTable.Edit();
        form->MainTable.FieldByName(QStringLiteral("Pecuarista")).SetAsString({});
        form->MainTable.FieldByName(QStringLiteral("Valor Total Compra")).Clear();
        form->MainTable.Post();
    }
    TDBGrid* grid = form->DBGrid1;
    grid->SetOptions(grid->Options() | dgRowSelect);
    grid->AddColumn(QStringLiteral("Pecuarista"), QStringLiteral("Cortado"), 60);
    grid->AddColumn(QStringLiteral("Pecuarista"), QStringLiteral("Centro"), 200)->SetAlignment(taCenter);
    grid->AddColumn(QStringLiteral("ORDENS_COMPRA"), QStringLiteral("Ordens"), 40);
    grid->OnDrawColumnCell = [form](TObject*, TColumn&, TGridDrawState, TCellStyle& style) {
        const qint64 order = form->MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).AsInteger();
        if (order % 4 == 0) style.FontStyle = fsBold;
        if (order % 5 == 0) style.FontColor = clRed;
    };
    uitest::showAndActivate(*form);
    form->MainTable.SetRecNo(3);
    QTableView* view = grid->View();
    QAbstractItemDelegate* own = view->itemDelegate();
    QStyledItemDelegate styles;
    const QImage mine = view->viewport()->grab().toImage();
    view->setItemDelegate(&styles);
    const QImage theirs = view->viewport()->grab().toImage();
    view->setItemDelegate(own);
    ASSERT_FALSE(mine.isNull());
    EXPECT_TRUE(mine == theirs);
    // Every row was painted, the bold and red ones among them.
    const int lastRow = view->rowViewportPosition(11);
    ASSERT_GE(lastRow, 0);
    ASSERT_LT(lastRow + view->rowHeight(11), mine.height());
    bool red = false;
    for (int y = 0; y < mine.height(); ++y)
        for (int x = 0; x < mine.width(); ++x) {
            const QColor c = mine.pixelColor(x, y);
            red = red || (c.red() > 150 && c.green() < 90 && c.blue() < 90);
        }
    EXPECT_TRUE(red);
    form->Free();
}

// The grid draws its lines itself: the same pixels as the view's own solid lines, with
// columns hidden, scrolled sideways, rows below the last one, columns short of the
// window's width, a repaint of part of the grid, and laid out right to left.
TEST(GridRows, TheGridsLinesAreTheViewsSolidLines) {
    auto* form = Create<TF_Lista>(40);
    uitest::showAndActivate(*form);
    QTableView* view = form->DBGrid1->View();
    const auto compare = [view](const char* what, const QRect& part) {
        ASSERT_EQ(view->gridStyle(), Qt::NoPen) << what;
        const QImage mine = view->viewport()->grab(part).toImage();
        view->setGridStyle(Qt::SolidLine);
        const QImage theirs = view->viewport()->grab(part).toImage();
        view->setGridStyle(Qt::NoPen);
        ASSERT_FALSE(mine.isNull()) << what;
        EXPECT_TRUE(mine == theirs) << what;
    };
    const QRect whole(QPoint(0, 0), QSize(-1, -1));
    compare("as shown", whole);
    compare("part", QRect(37, 11, 150, 61));
    form->DBGrid1->Columns(1)->SetVisible(false);
    compare("a column hidden", whole);
    form->DBGrid1->Columns(1)->SetVisible(true);
    form->DBGrid1->Columns(2)->SetWidth(900);
    view->horizontalScrollBar()->setValue(250);
    compare("scrolled sideways", whole);
    compare("scrolled, part", QRect(5, 30, 300, 40));
    view->horizontalScrollBar()->setValue(0);
    form->DBGrid1->Columns(2)->SetWidth(200);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    compare("scrolled to the last rows", whole);
    view->setLayoutDirection(Qt::RightToLeft);
    compare("right to left", whole);
    compare("right to left, part", QRect(100, 20, 200, 50));
    form->Free();
}

TEST(GridRows, FewerRowsThanTheWindowHoldsHaveLinesUnderThemOnly) {
    auto* form = Create<TF_Lista>(2);
    uitest::showAndActivate(*form);
    QTableView* view = form->DBGrid1->View();
    const QImage mine = view->viewport()->grab().toImage();
    view->setGridStyle(Qt::SolidLine);
    const QImage theirs = view->viewport()->grab().toImage();
    view->setGridStyle(Qt::NoPen);
    EXPECT_TRUE(mine == theirs);
    // Below the last row the viewport is bare.
    const int below = view->rowViewportPosition(1) + view->rowHeight(1) + 2;
    ASSERT_LT(below, mine.height());
    const QColor base = mine.pixelColor(5, below);
    for (int x = 0; x < mine.width(); ++x) EXPECT_EQ(mine.pixelColor(x, below), base) << x;
    form->Free();
}

TEST(GridRows, TenThousandRowsAreReadOnlyWhereTheyShow) {
    auto* form = Create<TF_Lista>(10000);
    int drawn = 0;
    form->DBGrid1->OnDrawColumnCell = [&drawn](TObject*, TColumn&, TGridDrawState, TCellStyle&) { ++drawn; };
    uitest::showAndActivate(*form);
    EXPECT_EQ(form->DBGrid1->RowCount(), 10000);
    const QImage picture = Grab(*form);
    EXPECT_FALSE(picture.isNull());
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, 2000);  // a screenful of rows, never the whole table
    form->MainTable.Last();
    EXPECT_EQ(form->DBGrid1->View()->currentIndex().row(), 9999);
    form->Free();
}

TEST_F(Grid, TheFooterSumsAndCountsTheRows) {
    grid->SetFooterVisible(true);
    grid->Columns(0)->SetFooter(TFooterKind::Count, QStringLiteral("Total:,0"));
    grid->Columns(3)->SetFooter(TFooterKind::Sum, QStringLiteral("#,##0.00"));
    EXPECT_EQ(grid->Columns(0)->FooterText(), QStringLiteral("Total:3"));
    EXPECT_EQ(grid->Columns(3)->FooterText(), QStringLiteral("7.407,00"));

    form->MainTable.Edit();
    form->MainTable.FieldByName(QStringLiteral("Valor Total Compra")).SetAsFloat(0);
    form->MainTable.Post();
    EXPECT_EQ(grid->Columns(3)->FooterText(), QStringLiteral("6.172,50"));
}

TEST_F(Grid, AFooterWithoutAFormatShowsAsItsColumnsCells) {
    grid->SetFooterVisible(true);
    TColumn* ordens = grid->AddColumn(QStringLiteral("ORDENS_COMPRA"), QStringLiteral("Ordens"), 60);
    TColumn* media = grid->AddColumn(QStringLiteral("ORDENS_COMPRA"), QStringLiteral("Média"), 60);
    TColumn* cabecas = grid->AddColumn(QStringLiteral("Valor Total Compra"), QStringLiteral("Cabeças"), 60);
    cabecas->SetDisplayFormat({});
    grid->Columns(0)->SetFooter(TFooterKind::Count);
    grid->Columns(3)->SetFooter(TFooterKind::Sum);  // the column's own format
    ordens->SetFooter(TFooterKind::Sum);              // an integer field: a whole number
    media->SetFooter(TFooterKind::Average);
    cabecas->SetFooter(TFooterKind::Sum);             // a float field without format
    form->MainTable.Edit();
    form->MainTable.FieldByName(QStringLiteral("ORDENS_COMPRA")).SetAsInteger(3);
    form->MainTable.Post();
    const struct {
        TColumn* column;
        const char* text;
    } cases[] = {
        {grid->Columns(0), "3"}, {grid->Columns(3), "7.407,00"}, {ordens, "6"}, {media, "2"}, {cabecas, "7407"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.column->FooterText(), QString::fromUtf8(c.text)) << c.column->TitleCaption().toStdString();
}

TEST_F(Grid, BandsStandOverTheirColumns) {
    const int heightWithout = grid->View()->horizontalHeader()->sizeHint().height();
    const int band = grid->AddBand(QStringLiteral("Carcaça 1"));
    grid->Columns(2)->SetBand(band);
    grid->Columns(3)->SetBand(band);
    EXPECT_EQ(grid->BandCaption(band), QStringLiteral("Carcaça 1"));
    EXPECT_GT(grid->View()->horizontalHeader()->sizeHint().height(), heightWithout);
}

TEST_F(Grid, SeveralRowsSelectedGiveTheirBookmarks) {
    grid->SetOptions(grid->Options() | dgMultiSelect | dgRowSelect);
    grid->SetFocus();
    QTest::mouseClick(grid->View()->viewport(), Qt::LeftButton, {}, cellCenter(0, 1));
    QTest::mouseClick(grid->View()->viewport(), Qt::LeftButton, Qt::ControlModifier, cellCenter(2, 1));
    const std::vector<db::Bookmark> rows = grid->SelectedRows();
    ASSERT_EQ(rows.size(), 2u);
    form->MainTable.GotoBookmark(rows[0]);
    EXPECT_EQ(form->MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).AsInteger(), 1001);
    form->MainTable.GotoBookmark(rows[1]);
    EXPECT_EQ(form->MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).AsInteger(), 1003);
}

// A loop over the marked rows with the controls switched off leaves the marks; a
// dataset reopened starts unmarked.
TEST_F(Grid, MarkedRowsSurviveAWalkWithTheControlsOffButNotAReopening) {
    grid->SetOptions(grid->Options() | dgMultiSelect | dgRowSelect);
    for (int recno : {1, 3}) {
        form->MainTable.First();
        form->MainTable.MoveBy(recno - 1);
        grid->SetCurrentRowSelected(true);
    }
    ASSERT_EQ(grid->SelectedRowsCount(), 2);
    {
        db::ControlesDesligados desligados(form->MainTable);
        for (const db::Bookmark& m : grid->SelectedRows()) form->MainTable.GotoBookmark(m);
        form->MainTable.First();
    }
    EXPECT_EQ(grid->SelectedRowsCount(), 2);
    form->MainTable.Close();
    form->MainTable.Open();
    EXPECT_EQ(grid->SelectedRowsCount(), 0);
}

// The titles' height is measured from their texts only when something it is measured
// from changed since: a list reopened with the same titles is not measured again, and a
// title of two lines, a larger font or that title hidden again give the heights they
// give a header measured afresh.
TEST_F(Grid, TheTitlesAreMeasuredAgainOnlyWhenSomethingTheyAreMeasuredFromChanged) {
    class Measures : public QProxyStyle {
    public:
        QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                               const QWidget* widget) const override {
            if (type == CT_HeaderSection) ++sections;
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        }
        mutable int sections = 0;
    } measures;
    QHeaderView* header = grid->View()->horizontalHeader();
    header->setStyle(&measures);
    // What a header of the same titles, font and hidden columns measures afresh.
    const auto afresh = [&] {
        QHeaderView plain(Qt::Horizontal);
        plain.setModel(grid->View()->model());
        plain.setFont(header->font());
        plain.setStyle(&measures);
        for (int i = 0; i < header->count(); ++i) plain.setSectionHidden(i, header->isSectionHidden(i));
        const int height = std::max(plain.sizeHint().height(), QFontMetrics(header->font()).height() + 6);
        plain.setModel(nullptr);
        return height;
    };
    const int oneLine = header->sizeHint().height();
    EXPECT_EQ(oneLine, afresh());
    QFont larger = header->font();
    if (larger.pixelSize() > 0)
        larger.setPixelSize(larger.pixelSize() * 2);
    else
        larger.setPointSizeF(larger.pointSizeF() * 2);
    const struct {
        const char* what;
        std::function<void()> change;
        bool measured;
    } cases[] = {
        {"reopened", [&] { form->MainTable.Close(); form->MainTable.Open(); }, false},
        {"scrolled", [&] { form->MainTable.Last(); }, false},
        {"two lines", [&] { grid->Columns(1)->SetTitleCaption(QStringLiteral("Data\nde abate")); }, true},
        {"reopened again", [&] { form->MainTable.Close(); form->MainTable.Open(); }, false},
        {"larger font", [&] { header->setFont(larger); }, true},
        {"hidden", [&] { grid->Columns(1)->SetVisible(false); }, true},
    };
    int previous = oneLine;
    for (const auto& c : cases) {
        measures.sections = 0;
        c.change();
        ui::ProcessMessages();
        const int height = header->sizeHint().height();
        EXPECT_EQ(measures.sections > 0, c.measured) << c.what;
        EXPECT_EQ(height, afresh()) << c.what;
        if (!c.measured) {
            EXPECT_EQ(height, previous) << c.what;
        }
        previous = height;
    }
    EXPECT_GT(previous, oneLine);  // the larger font without the title of two lines
    header->setStyle(nullptr);
}

class EditableGrid : public Grid {
protected:
    void SetUp() override {
        Grid::SetUp();
        grid->SetReadOnly(false);
        grid->Columns(0)->SetReadOnly(true);
        grid->SetFocus();
    }
};

TEST_F(EditableGrid, TypingInACellEditsTheRowAndTheCellIsWrittenOnLeaving) {
    grid->SetSelectedIndex(2);
    uitest::type(QStringLiteral("Ana"));  // the first key opens the cell's editor
    EXPECT_TRUE(grid->EditorMode());
    uitest::press(Qt::Key_Tab);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(form->MainTable.State(), db::DataSetState::Edit);
    EXPECT_EQ(form->MainTable.FieldByName(QStringLiteral("Pecuarista")).AsString(), QStringLiteral("Ana"));
}

// A column's own limit holds over the field's: typing stops at it.
TEST_F(EditableGrid, AColumnsMaxLengthLimitsTheCellsEditor) {
    grid->Columns(2)->SetMaxLength(3);
    grid->SetSelectedIndex(2);
    uitest::type(QStringLiteral("Anabela"));
    EXPECT_TRUE(grid->EditorMode());
    uitest::press(Qt::Key_Tab);
    EXPECT_EQ(form->MainTable.FieldByName(QStringLiteral("Pecuarista")).AsString(), QStringLiteral("Ana"));
}

TEST_F(EditableGrid, AReadOnlyColumnCannotBeEdited) {
    grid->SetSelectedIndex(0);
    uitest::type(QStringLiteral("9"));
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(form->MainTable.State(), db::DataSetState::Browse);
}

// Leaving a column: the handler runs before the move, reads the column being left and
// the text typed in it, may refuse the move or send the selection elsewhere.
TEST_F(EditableGrid, LeavingAColumnRunsItsExitFirstAndMayKeepOrRedirectTheSelection) {
    enum class Resposta { Segue, Recusa, Desvia };
    Resposta resposta = Resposta::Segue;
    QStringList saidas;
    int entradas = 0;
    grid->OnColEnter = [&](TObject*) { ++entradas; };
    grid->OnColExit = [&](TObject*) {
        saidas << QStringLiteral("%1:%2").arg(grid->SelectedIndex()).arg(
                      form->MainTable.FieldByName(QStringLiteral("Pecuarista")).AsString());
        if (resposta == Resposta::Recusa) db::Abort();
        if (resposta == Resposta::Desvia) grid->SetSelectedIndex(1);  // runs no second exit
    };

    // Tab after typing: the exit sees column 2 with the typed name; the move goes on.
    grid->SetSelectedIndex(2);
    saidas.clear();
    entradas = 0;
    uitest::type(QStringLiteral("Ana"));
    uitest::press(Qt::Key_Tab);
    EXPECT_EQ(grid->SelectedIndex(), 3);
    EXPECT_EQ(entradas, 1);

    // Refused by the user's Tab: no message (the silent abort), the selection stays.
    resposta = Resposta::Recusa;
    uitest::press(Qt::Key_Backtab);
    EXPECT_EQ(grid->SelectedIndex(), 3);
    // Refused to code: the refusal reaches the caller.
    EXPECT_THROW(grid->SetSelectedIndex(0), db::EAbort);
    EXPECT_EQ(grid->SelectedIndex(), 3);
    // Refused to a click on another cell of the row.
    QTest::mouseClick(grid->View()->viewport(), Qt::LeftButton, {}, cellCenter(0, 1));
    EXPECT_EQ(grid->SelectedIndex(), 3);
    EXPECT_EQ(grid->View()->selectionModel()->selectedIndexes(), QModelIndexList{grid->View()->currentIndex()});

    // A handler that selects a column itself wins over the move under way.
    resposta = Resposta::Desvia;
    grid->SetSelectedIndex(0);
    EXPECT_EQ(grid->SelectedIndex(), 1);

    // Staying in the same column runs no exit.
    resposta = Resposta::Segue;
    grid->SetSelectedIndex(1);

    EXPECT_EQ(saidas, QStringList({QStringLiteral("2:Ana"), QStringLiteral("3:Ana"), QStringLiteral("3:Ana"),
                                   QStringLiteral("3:Ana"), QStringLiteral("3:Ana")}));
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(EditableGrid, InsAddsARowAndCtrlDelDeletesAfterTheQuestion) {
    uitest::press(Qt::Key_Insert);
    EXPECT_EQ(form->MainTable.State(), db::DataSetState::Insert);
    EXPECT_EQ(grid->RowCount(), 4);
    uitest::press(Qt::Key_Escape);
    EXPECT_EQ(grid->RowCount(), 3);

    seam.AnswerMessage(mrCancel);
    uitest::press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(grid->RowCount(), 3);
    uitest::press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(seam.Texts(), QStringList({QStringLiteral("Excluir registro?"), QStringLiteral("Excluir registro?")}));
}

TEST_F(EditableGrid, TheDeleteQuestionComesThroughTheGridTextHook) {
    QStringList asked;
    SetGridTextHook([&asked](const QString& key, const QString& text) {
        asked << key + QStringLiteral(": ") + text;
        return key == QLatin1String(GridDeleteConfirmation) ? QStringLiteral("¿Borrar registro?") : text;
    });
    seam.AnswerMessage(mrCancel);
    uitest::press(Qt::Key_Delete, Qt::ControlModifier);
    SetGridTextHook({});
    seam.AnswerMessage(mrCancel);
    uitest::press(Qt::Key_Delete, Qt::ControlModifier);

    EXPECT_EQ(asked, QStringList{QStringLiteral("GridDeleteConfirmation: Excluir registro?")});
    EXPECT_EQ(seam.Texts(), QStringList({QStringLiteral("¿Borrar registro?"), QStringLiteral("Excluir registro?")}));
    EXPECT_EQ(grid->RowCount(), 3);
}

// A grid on a page the user has not opened yet: what a form sets on it meanwhile
// (columns, titles, sort arrow, the dataset's row) is all there when the page opens,
// and Tab reaches it in the same place as a grid that was on screen from the start.
struct PaginaComGrade {
    TF_Lista* form = Create<TF_Lista>();
    TPageControl* pages = new TPageControl(form, QStringLiteral("PageControl1"));
    TTabSheet* geral = new TTabSheet(pages, QStringLiteral("TabGeral"));
    TTabSheet* lotes = new TTabSheet(pages, QStringLiteral("TabLotes"));
    TEdit* before = new TEdit(lotes, QStringLiteral("Edit2"));
    TDBGrid* grid = new TDBGrid(lotes, QStringLiteral("DBGrid2"));
    TEdit* after = new TEdit(lotes, QStringLiteral("Edit3"));

    explicit PaginaComGrade(bool abertaDesdeOInicio) {
        pages->SetAlign(alClient);
        before->SetBounds(8, 8, 100, 21);
        grid->SetBounds(8, 40, 500, 150);
        after->SetBounds(8, 200, 100, 21);
        grid->AddColumn(QStringLiteral("Número Ordem Compra"), QStringLiteral("Nº OC"), 60);
        grid->SetDataSource(&form->DS_MainTable);
        pages->SetActivePage(abertaDesdeOInicio ? lotes : geral);
        uitest::showAndActivate(*form);
    }
    ~PaginaComGrade() { form->Free(); }

    // The controls Tab visits from the edit before the grid.
    std::vector<TControl*> tabs() {
        before->SetFocus();
        std::vector<TControl*> visited;
        for (int i = 0; i < 3; ++i) {
            uitest::press(Qt::Key_Tab);
            visited.push_back(uitest::focused());
        }
        return visited;
    }
};

TEST(GridOnAHiddenPage, TakesItsColumnsRowAndTabPlaceWhenThePageOpens) {
    PaginaComGrade fechada(false);
    TDBGrid* grid = fechada.grid;
    grid->AddColumn(QStringLiteral("Pecuarista"), {}, 200);
    grid->Columns(0)->SetTitleCaption(QStringLiteral("Ordem"));
    grid->SetSortColumn(grid->Columns(1), false);
    fechada.form->MainTable.Last();

    fechada.pages->SetActivePage(fechada.lotes);
    QTableView* view = grid->View();
    ASSERT_EQ(view->model()->columnCount(), 2);
    EXPECT_EQ(view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Ordem"));
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorSection(), 1);
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(view->currentIndex().row(), 2);
    EXPECT_EQ(grid->CellText(2, 1), QStringLiteral("Pedro Álvares"));

    const std::vector<TControl*> tabs = fechada.tabs();
    EXPECT_NE(std::find(tabs.begin(), tabs.end(), static_cast<TControl*>(grid)), tabs.end());
    PaginaComGrade aberta(true);
    const std::vector<TControl*> esperado = aberta.tabs();
    ASSERT_EQ(tabs.size(), esperado.size());
    for (size_t i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(tabs[i]->Name(), esperado[i]->Name()) << "Tab " << i + 1;
}

}  // namespace
