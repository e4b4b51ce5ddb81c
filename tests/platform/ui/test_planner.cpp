// The day-period planner: its model without a screen (period and window, side bar
// texts, placement by day and position, notes with named colours), its item source
// over a dataset, and the view driven by the mouse offscreen (drag to another day,
// a refused move, double click, only the items shown laid out).

#include "platform/ui/Planner.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include "platform/data/Errors.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Components.h"
#include "tests/platform/ui/UiTest.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;
using db::FieldType;

const QDate kBase(2026, 12, 18);  // a Friday

TEST(PlannerModel, TheWindowAroundABaseDateHas29DaysWithTheBaseInColumn14) {
    TPlannerModel m;
    m.SetPeriod(kBase.addDays(-14), kBase.addDays(14));
    m.SetFirstVisibleColumn(14);
    EXPECT_EQ(m.ColumnCount(), 29);
    EXPECT_EQ(m.ColumnDate(0), QDate(2026, 12, 4));
    EXPECT_EQ(m.ColumnDate(14), kBase);
    EXPECT_EQ(m.ColumnDate(28), QDate(2027, 1, 1));
    EXPECT_FALSE(m.ColumnDate(29).isValid());
    EXPECT_EQ(m.ColumnOf(QDate(2026, 12, 3)), -1);
    EXPECT_EQ(m.ColumnOf(QDate(2027, 1, 1)), 28);
    EXPECT_EQ(m.ColumnOf(QDate(2027, 1, 2)), -1);
    EXPECT_EQ(m.FirstVisibleColumn(), 14);
    m.SetFirstVisibleColumn(40);
    EXPECT_EQ(m.FirstVisibleColumn(), 28);
    m.SetFirstVisibleColumn(-3);
    EXPECT_EQ(m.FirstVisibleColumn(), 0);
}

TEST(PlannerModel, SideBarWritesTheDateInItsFormatAndTheCaptionThePortugueseDayName) {
    TPlannerModel m;
    m.SetPeriod(kBase.addDays(-14), kBase.addDays(14));
    m.SetDateFormat(QStringLiteral("DD/MM/YYYY"));
    m.ShowDayNames = false;
    struct Caso {
        int coluna;
        const char* dia;
        const char* data;
    };
    const Caso casos[] = {
        {14, "Sexta", "18/12/2026"},   {15, "Sábado", "19/12/2026"}, {16, "Domingo", "20/12/2026"},
        {17, "Segunda", "21/12/2026"}, {18, "Terça", "22/12/2026"},  {19, "Quarta", "23/12/2026"},
        {20, "Quinta", "24/12/2026"},  {28, "Sexta", "01/01/2027"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna);
        EXPECT_EQ(m.CaptionText(c.coluna), QString::fromUtf8(c.dia));
        EXPECT_EQ(m.SideBarText(c.coluna), QString::fromUtf8(c.data));
    }
    m.ShowDayNames = true;
    EXPECT_EQ(m.SideBarText(16), QStringLiteral("Domingo 20/12/2026"));
}

TPlannerItem item(int chave, const QDate& dia, int posicao) {
    TPlannerItem i;
    i.Key = chave;
    i.Day = dia;
    i.Position = posicao;
    return i;
}

TEST(PlannerModel, ItemsStandOnTheirDayAndPositionAndATakenPositionStacksBelow) {
    TPlannerModel m;
    m.SetPeriod(kBase.addDays(-14), kBase.addDays(14));
    m.SetPositions(100);
    struct Caso {
        int chave;
        QDate dia;
        int pedida;
        int coluna;    // -1: not placed
        int posicao;
    };
    const Caso casos[] = {
        {1, kBase, 0, 14, 0},
        {2, kBase, 1, 14, 1},
        {3, kBase, 1, 14, 2},                       // a second item on row 1 goes below
        {4, kBase.addDays(1), 1, 15, 1},            // another day keeps its row
        {5, kBase, 99, 14, 99},                     // the last row
        {6, kBase, 99, 14, 98},                     // nothing after it: the row above
        {7, kBase, 250, 14, 97},                    // beyond the rows: from the last one up
        {8, kBase.addDays(-15), 0, -1, -1},         // before the period
        {9, kBase.addDays(15), 0, -1, -1},          // after it
        {10, kBase.addDays(-14), 0, 0, 0},          // its first day
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        const int index = m.AddItem(item(c.chave, c.dia, c.pedida));
        if (c.coluna < 0) {
            EXPECT_EQ(index, -1);
            EXPECT_EQ(m.IndexOfKey(c.chave), -1);
            continue;
        }
        ASSERT_GE(index, 0);
        EXPECT_EQ(m.Item(index).Position, c.posicao);
        EXPECT_EQ(m.ItemAt(c.coluna, c.posicao), index);
        EXPECT_EQ(m.IndexOfKey(c.chave), index);
    }
    // What a view showing columns 14..15 and rows 0..2 lays out, by column then row.
    std::vector<QVariant> chaves;
    for (int index : m.ItemsIn(14, 15, 0, 2)) chaves.push_back(m.Item(index).Key);
    EXPECT_EQ(chaves, (std::vector<QVariant>{1, 2, 3, 4}));
    EXPECT_EQ(m.ItemAt(14, 3), -1);
}

TEST(PlannerModel, ANewPeriodMovesItemsToTheirNewColumnsAndDropsThoseOutside) {
    TPlannerModel m;
    m.SetPeriod(kBase.addDays(-14), kBase.addDays(14));
    m.SetPositions(10);
    m.AddItem(item(1, kBase, 0));
    m.AddItem(item(2, kBase.addDays(-10), 3));
    m.SetPeriod(kBase.addDays(-7), kBase.addDays(21));
    EXPECT_EQ(m.ItemAt(7, 0), m.IndexOfKey(1));
    EXPECT_EQ(m.IndexOfKey(2), -1);
}

TEST(PlannerModel, NotesTurnColourNamesIntoColoursAndParagraphBackgroundsIntoStyles) {
    struct Caso {
        const char* notas;
        const char* esperado;
    };
    // Colours are 0x00BBGGRR: clGreen 0x008000, clRed 0x0000FF, clBlue 0xFF0000,
    // clYellow 0x00FFFF, clSilver 0xC0C0C0, clBlack 0.
    const Caso casos[] = {
        {"<P align=\"center\" bgcolor=\"clSilver\"><B><FONT color=\"clGreen\">Liberado</FONT></B></P>",
         "<P align=\"center\" style=\"background-color:#c0c0c0\"><B><FONT color=\"#008000\">Liberado</FONT></B></P>"},
        {"<FONT color=\"clRed\">Bloqueado</FONT>", "<FONT color=\"#ff0000\">Bloqueado</FONT>"},
        {"<FONT color=\"clBlue\">Em Análise</FONT>", "<FONT color=\"#0000ff\">Em Análise</FONT>"},
        {"<FONT color=\"clYellow\">Não Solicitado</FONT>", "<FONT color=\"#ffff00\">Não Solicitado</FONT>"},
        // Colours already written as #rrggbb stay as they are.
        {"<P align=\"center\" bgcolor=\"#9EBD79\"><B><FONT color=\"clBlack\">Mercado Futuro</FONT></B></P>",
         "<P align=\"center\" style=\"background-color:#9EBD79\"><B><FONT color=\"#000000\">Mercado Futuro</FONT></B></P>"},
        {"<P align=\"left\">Pec: João</P>", "<P align=\"left\">Pec: João</P>"},
        // Plain text keeps its lines and shows its signs as they are.
        {"O.C: Nº 12\r\nPec: A & B\nAss: ", "O.C: Nº 12<br>Pec: A &amp; B<br>Ass: "},
        // A name that is no colour is left to the layout.
        {"<FONT color=\"clNadaDisso\">x</FONT>", "<FONT color=\"clNadaDisso\">x</FONT>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.notas);
        EXPECT_EQ(TPlannerModel::NotesHtml(QString::fromUtf8(c.notas)), QString::fromUtf8(c.esperado));
    }
}

TEST(PlannerModel, ItemColoursMapTheNamesTheScreensUse) {
    struct Caso {
        TColor cor;
        QColor esperada;
    };
    const Caso casos[] = {
        {clGreen, QColor(0, 0x80, 0)},      {clRed, QColor(0xFF, 0, 0)},      {clBlue, QColor(0, 0, 0xFF)},
        {clYellow, QColor(0xFF, 0xFF, 0)},  {clSilver, QColor(0xC0, 0xC0, 0xC0)}, {clPurple, QColor(0x80, 0, 0x80)},
        {clFuchsia, QColor(0xFF, 0, 0xFF)}, {clBlack, QColor(0, 0, 0)},
    };
    for (const Caso& c : casos) EXPECT_EQ(TPlannerModel::ItemColor(c.cor), c.esperada) << c.cor;
    EXPECT_EQ(TPlannerModel::ItemColor(clBtnFace), QApplication::palette().color(QPalette::Button));
}

// ---------------------------------------------------------------------------------------
// The source and the view over a dataset of orders.

class TF_Calendario : public TForm {
public:
    TF_Calendario() : TForm(nullptr, QStringLiteral("F_Calendario")) {
        SetClientSize(900, 500);
        MainTable.Name = QStringLiteral("MainTable");
        MainTable.AddFieldDef(QStringLiteral("Número Ordem Compra"), FieldType::Integer);
        MainTable.AddFieldDef(QStringLiteral("Data Abate"), FieldType::DateTime);
        MainTable.AddFieldDef(QStringLiteral("campo_resource"), FieldType::Integer);
        MainTable.AddFieldDef(QStringLiteral("NUMERO_DESCRICAO_OC"), FieldType::String, 400);
        MainTable.AddFieldDef(QStringLiteral("SITUACAO"), FieldType::String, 2);
        MainTable.CreateDataSet();
        auto ordem = [this](int numero, const QDate& dia, int linha, const char* situacao) {
            MainTable.Append();
            MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).SetAsInteger(numero);
            MainTable.FieldByName(QStringLiteral("Data Abate")).SetAsDateTime(QDateTime(dia, QTime(0, 0)));
            MainTable.FieldByName(QStringLiteral("campo_resource")).SetAsInteger(linha);
            MainTable.FieldByName(QStringLiteral("NUMERO_DESCRICAO_OC"))
                .SetAsString(QStringLiteral("<P align=\"left\">O.C: Nº %1</P>").arg(numero));
            MainTable.FieldByName(QStringLiteral("SITUACAO")).SetAsString(QString::fromLatin1(situacao));
            MainTable.Post();
        };
        ordem(501, kBase, 0, "PE");
        ordem(502, kBase, 1, "FE");
        ordem(503, kBase.addDays(1), 0, "CA");
        ordem(504, kBase.addDays(-20), 0, "PE");  // outside the window
        MainTable.First();
        // A day the save refuses, as the order's checks refuse a date.
        MainTable.BeforePost = [this](db::DataSet& d) {
            ++posts;
            if (d.FieldByName(QStringLiteral("Data Abate")).AsDateTime().date() == recusado) db::Abort();
        };

        DBPeriodSource1.Name = QStringLiteral("DBPeriodSource1");
        DBPeriodSource1.SetDataSource(&DS_MainTable);
        DBPeriodSource1.StartTimeField = QStringLiteral("Data Abate");
        DBPeriodSource1.EndTimeField = QStringLiteral("Data Abate");
        DBPeriodSource1.KeyField = QStringLiteral("Número Ordem Compra");
        DBPeriodSource1.ResourceField = QStringLiteral("campo_resource");
        DBPeriodSource1.NotesField = QStringLiteral("NUMERO_DESCRICAO_OC");
        DBPeriodSource1.NumberOfResources = 100;
        DBPeriodSource1.StartDate = kBase.addDays(-14);
        DBPeriodSource1.EndDate = kBase.addDays(14);
        DBPeriodSource1.OnFieldsToItem = [](TDBPeriodSource& s, TPlannerItem& i) {
            if (s.DataSet()->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("FE")) i.FontColor = clRed;
        };
        DBPlanner2 = new TDBPlanner(this, QStringLiteral("DBPlanner2"));
        DBPlanner2->SetAlign(alClient);
        DBPlanner2->SetItemSource(&DBPeriodSource1);
        DBPlanner2->Model().ShowDayNames = false;
        DBPlanner2->Model().SetFirstVisibleColumn(14);
        DBPlanner2->ApplyFirstVisibleColumn();
    }

    db::MemTable MainTable;
    db::DataSource DS_MainTable{&MainTable};
    TDBPeriodSource DBPeriodSource1;
    TDBPlanner* DBPlanner2;
    QDate recusado;
    int posts = 0;
};

class Planner : public ::testing::Test {
protected:
    void SetUp() override {
        form = Create<TF_Calendario>();
        uitest::showAndActivate(*form);
        planner = form->DBPlanner2;
        QApplication::processEvents();
    }
    void TearDown() override { form->Free(); }

    QPoint centro(int chave) {
        const int index = planner->Model().IndexOfKey(chave);
        return planner->ItemRect(index).center();
    }
    // The centre of a day's column at the height of the first row.
    QPoint colunaDoDia(const QDate& dia) {
        const int coluna = planner->Model().ColumnOf(dia) - planner->horizontalScrollBar()->value();
        return QPoint(coluna * planner->ColumnWidth + planner->ColumnWidth / 2, planner->SideBarHeight + 10);
    }
    void mouse(QEvent::Type tipo, const QPoint& ponto, Qt::MouseButtons botoes) {
        QWidget* vp = planner->viewport();
        QMouseEvent e(tipo, ponto, vp->mapToGlobal(ponto), tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      botoes, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    }
    void arrasta(const QPoint& de, const QPoint& para) {
        mouse(QEvent::MouseButtonPress, de, Qt::LeftButton);
        mouse(QEvent::MouseMove, (de + para) / 2, Qt::LeftButton);
        mouse(QEvent::MouseMove, para, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, para, Qt::NoButton);
    }
    QDate diaDaOrdem(int numero) {
        EXPECT_TRUE(form->MainTable.Locate(QStringLiteral("Número Ordem Compra"), numero));
        return form->MainTable.FieldByName(QStringLiteral("Data Abate")).AsDateTime().date();
    }

    TF_Calendario* form = nullptr;
    TDBPlanner* planner = nullptr;
};

TEST_F(Planner, TheSourcePlacesTheRowsOfTheWindowWithTheirHandlerColours) {
    TPlannerModel& m = planner->Model();
    EXPECT_EQ(m.ColumnCount(), 29);
    ASSERT_EQ(m.IndexOfKey(504), -1);
    const int a = m.IndexOfKey(501), b = m.IndexOfKey(502), c = m.IndexOfKey(503);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ASSERT_GE(c, 0);
    EXPECT_EQ(m.ItemAt(14, 0), a);
    EXPECT_EQ(m.ItemAt(14, 1), b);
    EXPECT_EQ(m.ItemAt(15, 0), c);
    EXPECT_EQ(m.Item(b).FontColor, clRed);
    EXPECT_EQ(m.Item(a).FontColor, clBlack);
    EXPECT_EQ(m.Item(c).Notes, QStringLiteral("<P align=\"left\">O.C: Nº 503</P>"));
    // The dataset's current row did not move while the items were read.
    EXPECT_EQ(form->MainTable.RecNo(), 1);
}

TEST_F(Planner, DraggingAnItemToAnotherDayWritesTheDayThroughTheDatasetAfterItsChecks) {
    const QDate destino = kBase.addDays(2);
    const int postsAntes = form->posts;
    QDate movidaDe;
    planner->OnItemMoved = [&](TObject*, const TPlannerItem&, const QDate& de) { movidaDe = de; };
    arrasta(centro(501), colunaDoDia(destino));
    EXPECT_EQ(form->posts, postsAntes + 1);
    EXPECT_EQ(movidaDe, kBase);
    EXPECT_EQ(form->MainTable.State(), db::DataSetState::Browse);
    EXPECT_EQ(diaDaOrdem(501), destino);
    TPlannerModel& m = planner->Model();
    EXPECT_EQ(m.ItemAt(m.ColumnOf(destino), 0), m.IndexOfKey(501));
    // Order 502 keeps its day.
    EXPECT_EQ(diaDaOrdem(502), kBase);
}

TEST_F(Planner, AMoveTheChecksRefuseLeavesTheRowAndTheItemOnTheirDay) {
    form->recusado = kBase.addDays(3);
    const int postsAntes = form->posts;
    bool movida = false;
    planner->OnItemMoved = [&](TObject*, const TPlannerItem&, const QDate&) { movida = true; };
    arrasta(centro(502), colunaDoDia(form->recusado));
    EXPECT_EQ(form->posts, postsAntes + 1);  // the checks ran and refused
    EXPECT_FALSE(movida);
    EXPECT_EQ(form->MainTable.State(), db::DataSetState::Browse);
    EXPECT_FALSE(form->MainTable.Modified());
    EXPECT_EQ(diaDaOrdem(502), kBase);
    TPlannerModel& m = planner->Model();
    EXPECT_EQ(m.ItemAt(14, 1), m.IndexOfKey(502));
    EXPECT_EQ(m.ItemAt(m.ColumnOf(form->recusado), 0), -1);
}

TEST_F(Planner, AShortPressOrADropOnTheSameDayMovesNothing) {
    const int postsAntes = form->posts;
    const QPoint p = centro(503);
    arrasta(p, p + QPoint(1, 1));
    arrasta(p, p + QPoint(0, 40));
    EXPECT_EQ(form->posts, postsAntes);
    EXPECT_EQ(diaDaOrdem(503), kBase.addDays(1));
}

TEST_F(Planner, ADoubleClickOnAnItemReportsThatItemAndOnAFreeCellNothing) {
    QVariant chave;
    int vezes = 0;
    planner->OnItemDblClick = [&](TObject*, const TPlannerItem& i) {
        chave = i.Key;
        ++vezes;
    };
    QTest::mouseDClick(planner->viewport(), Qt::LeftButton, {}, centro(502));
    EXPECT_EQ(chave, QVariant(502));
    QTest::mouseDClick(planner->viewport(), Qt::LeftButton, {}, colunaDoDia(kBase.addDays(2)));
    EXPECT_EQ(vezes, 1);
}

TEST_F(Planner, OnlyTheItemsOfTheColumnsShownAreLaidOut) {
    // One order on every day of the window: the view shows five or six of the columns.
    for (int d = -14; d <= 14; ++d) {
        form->MainTable.Append();
        form->MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).SetAsInteger(600 + d);
        form->MainTable.FieldByName(QStringLiteral("Data Abate")).SetAsDateTime(QDateTime(kBase.addDays(d), QTime(0, 0)));
        form->MainTable.FieldByName(QStringLiteral("campo_resource")).SetAsInteger(2);
        form->MainTable.Post();
    }
    planner->SetColumnWidth(160);
    planner->SetPositionHeight(96);
    planner->Model().SetFirstVisibleColumn(14);
    planner->ApplyFirstVisibleColumn();
    const int larguraVista = planner->viewport()->width();
    planner->viewport()->grab();
    const int colunas = (larguraVista + 159) / 160;
    // Rows 0..2 fit in the height shown: the new order of every column shown, and
    // orders 501 and 502 of the base day and 503 of the next one.
    EXPECT_EQ(planner->LaidOutCount(), colunas + 3);
    EXPECT_EQ(planner->Model().ItemCount(), 3 + 29);
}

}  // namespace
